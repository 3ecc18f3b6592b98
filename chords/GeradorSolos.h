#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chords/ColunaGrafo.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/ColecaoPtr.h"
#include "song/ColecaoEventoSolo.h"
#include "song/EventoSequenciamentoMidi.h"

// Places the notes of a solo on strings, frets and left-hand fingers of the current instrument.
// The passage is cut into groups of notes that sound together, one column of a graph each; every
// position that plays a group is priced by itself and for the move from each position of the
// previous group, and the choice is made backwards from the last group, one move at a time.
//
// Notes the instrument cannot sound on any string are left out of their group, so the rest of
// the group is still placed; getNumNotasDeixadas tells how many note starts the last build left
// without a place. Every note end that is written follows its own start's string and fret, so a
// placed note always gets its end, and a note whose end never comes ends at the passage's last
// instant.
class GeradorSolos {
public:
    // Price of a position that cannot be played; the price of a move never reaches it.
    static constexpr int kImpossivel = 999999999;

    // One event of a passage as the graph reads it.
    struct Marca {
        enum class Tipo { Inicio, Fim, Outro };
        int32_t instante = 0;
        Tipo tipo = Tipo::Outro;
        int altura = -1; // the note number sounded
        int casa = -1;   // for solo events: the fret and string they stay on
        int corda = -1;
    };

    // A note start placed on a string and fret, with its finger.
    struct Colocacao {
        int indice; // the start event, as an index into the passage
        int casa;
        int corda;
        int dedo;
    };

    // One finger's record in a position's finger table.
    struct RegistroDedo {
        int corda = -1;
        int casa = -1;
        bool usado = false;
        bool pestana = false; // the index finger lies across more than one string
    };
    using TabelaDedos = std::array<RegistroDedo, 4>;

    static GeradorSolos& getInstance();

    GeradorSolos() = default;
    GeradorSolos(const GeradorSolos&) = delete;
    GeradorSolos& operator=(const GeradorSolos&) = delete;

    void limpar();

    // Moves the notes by octaves into the current instrument's range: the whole passage by the
    // octaves that suit its farther side, then each note still outside folded in.
    void ajustarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos) const;

    // The solo that plays the MIDI notes: EventoSoloOn/EventoSoloOff (intensity 120), or with
    // exibicao the display-only events. The events come group by group from the last group to
    // the first, each start followed by its end.
    ColecaoEventoSolo gerarSolo(const ColecaoPtr<EventoSequenciamentoMidi>& eventos, bool exibicao);
    // Chooses a finger for every note start of the solo, its strings and frets kept: sets the
    // fingers, or with exibicao replaces the placed notes by display-only events.
    void gerarEventosExibicao(ColecaoEventoSolo& solo, bool exibicao);

    // The placement of a passage whose groups take the positions that sound their pitches.
    std::vector<Colocacao> colocarNotas(const std::vector<Marca>& marcas);
    // The placement of a passage whose strings and frets are fixed: only fingers are chosen.
    std::vector<Colocacao> colocarForma(const std::vector<Marca>& marcas);

    // The positions of a fixed shape: every fingering of the frets of the given solo events.
    ColecaoPtr<PosicaoHarmonica> posicoesDaForma(const std::vector<Marca>& inicios) const;

    const std::vector<std::unique_ptr<ColunaGrafo>>& getColunas() const { return colunas; }
    int getNumNotasDeixadas() const { return notasDeixadas; }

    static TabelaDedos montarTabelaDedos(const PosicaoHarmonicaInstrumentoCordas& posicao);
    static int classificarCusto(int valor);
    // How awkward the hand shape is: 0, 2, or 4 when it cannot be played.
    static int custoPosicao(const PosicaoHarmonicaInstrumentoCordas& posicao);
    // The price of moving the hand from anterior to atual.
    static int custoTransicao(const PosicaoHarmonicaInstrumentoCordas& atual,
                              const PosicaoHarmonicaInstrumentoCordas& anterior, const std::vector<int>& sustentadas);

private:
    using Posicoes = std::function<ColecaoPtr<PosicaoHarmonica>(const std::vector<int>& entradas)>;

    // Builds the columns; posicoes gives the positions of a group's start events (indexes into
    // marcas) or none.
    void montar(const std::vector<Marca>& marcas, const Posicoes& posicoes);
    // The position chosen in each column.
    std::vector<int> escolherCaminho();
    // The starts that the chosen positions play: those of the same pitch, or with formaFixa of
    // the same string and fret.
    std::vector<Colocacao> colocar(const std::vector<Marca>& marcas, bool formaFixa);
    void contarDeixadas(const std::vector<Marca>& marcas, const std::vector<Colocacao>& colocacoes);

    std::vector<std::unique_ptr<ColunaGrafo>> colunas;
    int notasDeixadas = 0;
};
