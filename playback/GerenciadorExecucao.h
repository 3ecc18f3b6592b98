#pragma once

#include <functional>
#include <vector>

#include "foundation/ColecaoPtr.h"
#include "foundation/Sequencia.h"
#include "playback/FonteEventosExecucao.h"
#include "playback/InstrumentoAtual.h"
#include "playback/ListaEventosExecucao.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/EventoSequenciamentoMidi.h"
#include "song/EventoSolo.h"
#include "song/Instante.h"
#include "song/PeriodoInstante.h"

class Musica;
class Padrao;
class PosicaoHarmonica;
class SaidaMIDI;

// Turns the current song into one list of events in ticks before playback, and tells the song
// sequencer which events fall on each tick.
class GerenciadorExecucao : public FonteEventosExecucao {
public:
    static constexpr int ticksPorSlot = 48;
    // The accompaniment's channel.
    static constexpr int canalAcompanhamento = 15;

    // One solo of the song: the slots it covers and its notes, in ticks from its first slot.
    struct Solo {
        PeriodoInstante periodo;
        const ColecaoPtr<EventoSolo>* eventos = nullptr;
    };
    // One MIDI track of the song: its channel and volume, the slot it starts on and its events, in
    // ticks of 48 a quarter note from its start.
    struct TrilhaExecucao {
        int canal = 0;
        int volume = 127;
        Instante inicio = Instante(1);
        const ColecaoPtr<EventoSequenciamentoMidi>* eventos = nullptr;
    };
    // Makes the fretboard's solo of the track the player follows (given its index) from a copy of
    // its events folded into the instrument's range.
    using GeradorSoloExibicao = std::function<ColecaoPtr<EventoSolo>(
        int trilha, const ColecaoPtr<EventoSequenciamentoMidi>& dobrada)>;

    // What the assembly reads of a song. The sequences stay the caller's; a missing one is empty.
    struct Partes {
        const Sequencia<Padrao, Instante>* padroes = nullptr;
        const Sequencia<PosicaoHarmonica*, Instante>* acordes = nullptr;
        const Sequencia<int, Instante>* andamentos = nullptr;
        // In the order of their periods.
        std::vector<Solo> solos;
        // Every lyric mark, lines in order; the instant is the tick its syllable is sung at.
        std::vector<EventoMarcacaoLetra> marcacoes;
        std::vector<TrilhaExecucao> trilhas;
        // Without one, the followed track shows no solo.
        GeradorSoloExibicao gerarSoloExibicao;
        // The last chord slot.
        Instante fim = Instante(0);
        int volume = 100;
    };

    // Folding gives up after this many passes: in a range narrower than an octave some runs of
    // notes fit nowhere and would be moved up and down for ever.
    static constexpr int maximoPassadasOitavas = 16;

    static GerenciadorExecucao& getInstance();

    // The program's MIDI output and the instrument manager's current instrument when none are
    // given.
    explicit GerenciadorExecucao(SaidaMIDI* saida = nullptr, InstrumentoAtual instrumento = nullptr);

    // Rebuilds the list from the song, from slot inicio (the program passes 1) to its last slot.
    // The followed track's display solo, when a generator is set, is stored in the track too.
    void montarEventos(Musica& musica, int inicio);
    // Makes the display solo of a track from its events folded into the instrument's range; until
    // one is set no track shows a solo.
    using GeradorSolo = std::function<ColecaoPtr<EventoSolo>(const ColecaoPtr<EventoSequenciamentoMidi>& dobrada)>;
    void setGeradorSolo(GeradorSolo gerador) { geradorSolo_ = std::move(gerador); }

    // Rebuilds the list from the slots inicio .. fim of a song's parts: for each slot its tempo, the
    // pattern that starts there, the solo that starts there, its chord and the strokes of the
    // pattern in force on the chord; all sorted by tick, then the lyric marks, then the tracks' events
    // track by track, the display solo of the track the fretboard follows just before that track's
    // own events. Slot s starts at tick (s - 1) x 48. Each track's channel takes the track's volume
    // and the accompaniment's channel the song's.
    void montar(const Partes& partes, int inicio);

    const std::vector<Evento*>& getEventos(int tick) override;
    int getDuracao() const override { return duracao_; }

    // Moves the notes of a track by whole octaves into the current instrument's range, from its
    // lowest open string to the top string's last fret. Runs of consecutive notes outside the
    // range move together, so that a phrase keeps its shape. Returns false when some run could
    // not be brought into the range; the notes then stay where the last pass left them, each
    // note end still matching its start.
    bool ajustarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos) const;
    // Moves the note starts between list positions primeiro and ultimo, which lie below the range
    // when abaixo and above it otherwise, by the octaves that bring the farthest into it, with
    // the first matching note end after each. False when a moved note passed the range's other
    // end.
    bool deslocarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo,
                         bool abaixo) const;

private:
    void adicionarTrilhas(const Partes& partes);

    struct Faixa {
        int grave;
        int aguda;
    };
    // False when the instrument has no strings.
    bool faixa(Faixa& resultado) const;
    bool deslocar(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo, bool abaixo,
                  const Faixa& faixa) const;

    SaidaMIDI& saida();
    int64_t chavePosicaoMuda() const;

    SaidaMIDI* saida_;
    InstrumentoAtual instrumento_;
    GeradorSolo geradorSolo_;
    ListaEventosExecucao eventos_;
    int duracao_ = 0;
};
