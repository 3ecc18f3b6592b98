#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/Sequencia.h"
#include "playback/EventHandler.h"
#include "playback/InstrumentoAtual.h"
#include "song/Instante.h"

class InstrumentoCordas;
class Musica;
class SaidaMIDI;

// Carries out the events of a tick: notes sound on the MIDI output, and the chord, the right-hand
// fingers, the syllable and the solo notes are shown through the window facade. What the
// fretboard follows is asked of the facade on every event: only when it follows the instrument's
// accompaniment (0) are the accompaniment's fingers and the song's solo notes shown.
class FretwynHandler : public EventHandler {
public:
    // A right-hand finger that plays no string.
    static constexpr int semDedo = 6;

    // What a seek reads of the song being played: its chords and tempi, and whether a chord slot
    // lies in one of its solos. The sequences stay the song's.
    struct Cancao {
        const Sequencia<PosicaoHarmonica*, Instante>* acordes = nullptr;
        const Sequencia<int, Instante>* andamentos = nullptr;
        std::function<bool(Instante)> emSolo;
    };

    // The program's MIDI output and instrument manager when none are given.
    explicit FretwynHandler(int canal, SaidaMIDI* saida = nullptr, InstrumentoAtual instrumento = nullptr);

    // The song a seek synchronises to; without one a seek only drops the voicing.
    void setCancao(Cancao cancao) { cancao_ = std::move(cancao); }
    // The song a seek synchronises to, read where it lives: the song must outlive the handler's
    // use of it (the program's current song does).
    void setMusica(const Musica& musica);

    void liberarPosicao() override;
    void executar(Evento* evento) override;
    void atualizarCompasso(int tick) override;
    // After a seek: takes the voicing of the chord in force at the tick's slot (none in a solo),
    // shows it as a chord event would, and hands the tempo in force to the transport.
    void sincronizar(int tick) override;
    void atualizarPosicao(int tick) override;

    // The right-hand finger of each of the first numeroCordas strings from the voicing's left-hand
    // fingers and frets: the lowest played string takes 5, the next played ones 1, 2, 3, 4, 0, 1, ...
    // and the others 6. On six strings or more the second string is skipped after the first took 5,
    // so that the thumb keeps the two lowest strings.
    static std::vector<int> atribuirDedosMaoDireita(const std::vector<int>& dedos,
                                                    const std::vector<int>& casas, int numeroCordas);
    // The first of the first six strings that the finger plays, or -1.
    int getCordaPorDedo(int linha) const;

    // The current chord voicing, or null.
    const PosicaoHarmonicaInstrumentoCordas* getPosicao() const { return posicao_.get(); }
    // The sounding note of each string of the voicing (-1 silent), empty without one.
    const std::vector<int>& getNotas() const { return notas_; }
    const std::vector<int>& getDedosMaoDireita() const { return dedosMaoDireita_; }

private:
    void executarDedilhado(const class EventoDedilhado& evento);
    void executarSolo(const class EventoSolo& evento);
    // The notes and right-hand fingers of the voicing on the current instrument.
    void calcularNotas();
    // Shows the voicing on the fretboard and frames its chord in the lyrics.
    void mostrarPosicao(int slot);
    // Drops the voicing and its notes and fingers.
    void limparPosicao();
    bool segueInstrumento() const;
    SaidaMIDI& saida();
    const InstrumentoCordas& instrumento() const;

    SaidaMIDI* saida_;
    InstrumentoAtual instrumento_;
    Cancao cancao_;
    std::unique_ptr<PosicaoHarmonicaInstrumentoCordas> posicao_;
    std::vector<int> notas_;
    std::vector<int> dedosMaoDireita_;
};
