#pragma once

#include <memory>

#include "playback/Metronomo.h"
#include "playback/Sequenciador.h"

class SaidaMIDI;

// The metronome's clock: clicks every beat on the percussion channel, an accent on each bar,
// lights the beat and bar lamps and swings the pendulum.
class SequenciadorMetronomo : public Sequenciador {
public:
    static constexpr int canalPercussao = 9;
    static constexpr int notaAcento = 36;
    static constexpr int notaBatida = 42;
    static constexpr int velocidadeClique = 127;
    // Ticks after a click at which both lamps go off.
    static constexpr int duracaoLampadas = 20;

    static SequenciadorMetronomo& getInstance();

    // A clock from the installed factory when none is given; the program's metronome and MIDI
    // output when none are given.
    explicit SequenciadorMetronomo(std::unique_ptr<TickClock> relogio = nullptr,
                                   Metronomo* metronomo = nullptr, SaidaMIDI* saida = nullptr);

    // Restarts the bar: the next accent is the bar's last click.
    void zerar();
    void tocar() override;
    void atualizarPendulo();

    int getContadorTicks() const { return contadorTicks_; }
    int getContadorBatidas() const { return contadorBatidas_; }

private:
    SaidaMIDI& saida();

    Metronomo* metronomo_;
    SaidaMIDI* saida_;
    int contadorTicks_ = 0;
    int contadorBatidas_ = 0;
    int deslocamento_ = 0;
    int angulo_ = 0;
    bool sentido_ = true;
};
