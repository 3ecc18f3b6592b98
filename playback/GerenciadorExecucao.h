#pragma once

#include <vector>

#include "foundation/ColecaoPtr.h"
#include "playback/FonteEventosExecucao.h"
#include "playback/InstrumentoAtual.h"
#include "playback/ListaEventosExecucao.h"
#include "song/EventoSequenciamentoMidi.h"

// Turns the current song into one list of events in ticks before playback, and tells the song
// sequencer which events fall on each tick.
class GerenciadorExecucao : public FonteEventosExecucao {
public:
    // Folding gives up after this many passes: in a range narrower than an octave some runs of
    // notes fit nowhere and would be moved up and down for ever.
    static constexpr int maximoPassadasOitavas = 16;

    static GerenciadorExecucao& getInstance();

    // The instrument manager's current instrument when none is given.
    explicit GerenciadorExecucao(InstrumentoAtual instrumento = nullptr);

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
    bool deslocarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo, bool abaixo) const;

private:
    struct Faixa {
        int grave;
        int aguda;
    };
    // False when the instrument has no strings.
    bool faixa(Faixa& resultado) const;
    bool deslocar(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo, bool abaixo,
                  const Faixa& faixa) const;

    InstrumentoAtual instrumento_;
    ListaEventosExecucao eventos_;
    int duracao_ = 0;
};
