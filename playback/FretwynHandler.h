#pragma once

#include <vector>

#include "playback/EventHandler.h"
#include "playback/InstrumentoAtual.h"

class InstrumentoCordas;
class SaidaMIDI;

// Carries out the events of a tick: notes sound on the MIDI output, and the chord, the right-hand
// fingers, the syllable and the solo notes are shown through the window facade. What the
// fretboard follows is asked of the facade on every event: only when it follows the instrument's
// accompaniment (0) are the accompaniment's fingers and the song's solo notes shown.
class FretwynHandler : public EventHandler {
public:
    // A right-hand finger that plays no string.
    static constexpr int semDedo = 6;

    // The program's MIDI output and instrument manager when none are given.
    explicit FretwynHandler(int canal, SaidaMIDI* saida = nullptr, InstrumentoAtual instrumento = nullptr);

    void liberarPosicao() override;
    void executar(Evento* evento) override;
    void atualizarCompasso(int tick) override;
    void sincronizar(int tick) override;
    void atualizarPosicao(int tick) override;

    // The right-hand finger of each of the first numeroCordas strings from the voicing's left-hand
    // fingers and frets: the lowest played string takes 5, the next played ones 1, 2, 3, 4, 0, 1, ...
    // and the others 6. On six strings or more the second string is skipped after the first took 5,
    // so that the thumb keeps the two lowest strings.
    static std::vector<int> atribuirDedosMaoDireita(const std::vector<int>& dedos, const std::vector<int>& casas,
                                                    int numeroCordas);
    // The first of the first six strings that the finger plays, or -1.
    int getCordaPorDedo(int linha) const;

    bool temPosicao() const { return temPosicao_; }
    const std::vector<int>& getNotas() const { return notas_; }
    const std::vector<int>& getDedosMaoDireita() const { return dedosMaoDireita_; }

protected:
    // Makes current a voicing that sounds notas (one per string, -1 where the string is silent),
    // fingered with dedos on casas by the left hand.
    void definirPosicao(std::vector<int> notas, const std::vector<int>& dedos, const std::vector<int>& casas);
    // Drops the voicing and its notes and fingers.
    void limparPosicao();

private:
    void executarDedilhado(const class EventoDedilhado& evento);
    void executarSolo(const class EventoSolo& evento);
    // Frames the chord of the slot in the lyrics and, when the fretboard follows the instrument,
    // shows the voicing.
    void exibirAcorde(int slot);
    bool segueInstrumento() const;
    SaidaMIDI& saida();
    const InstrumentoCordas& instrumento() const;

    SaidaMIDI* saida_;
    InstrumentoAtual instrumento_;
    bool temPosicao_ = false;
    std::vector<int> notas_;
    std::vector<int> dedosMaoDireita_;
};
