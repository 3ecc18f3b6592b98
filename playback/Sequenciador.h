#pragma once

#include <memory>

#include "playback/TickClock.h"

// A tick clock at a tempo in beats per minute, 48 ticks to a beat; each sequencer decides what a
// tick does. Ticks arrive on the GUI thread between the program's other events.
class Sequenciador {
public:
    static constexpr int ticksPorBatida = 48;

    virtual ~Sequenciador();
    Sequenciador(const Sequenciador&) = delete;
    Sequenciador& operator=(const Sequenciador&) = delete;

    // Stops the clock; sequencers with a position also go back to its start.
    virtual void parar();
    // One tick.
    virtual void tocar() = 0;

    // The clock's tick.
    void onMidiBeat() { tocar(); }
    // The length of one tick in microseconds at tempo beats per minute.
    double calcularPeriodo(int tempo) const;
    // Gives the clock the period of the current tempo, rounded half up; a running clock is
    // stopped and started again with it.
    void aplicarAndamento();
    // Tempos of 0 or less are ignored.
    void setAndamento(int bpm);
    int getAndamento() const { return andamento_; }
    void abrir();
    void iniciar();
    // Stops the clock; positions stay.
    void pausar();
    void setPausado(bool pausado);
    bool isExecutando() const { return relogio_->isRunning(); }
    TickClock& getRelogio() { return *relogio_; }

protected:
    // Takes the clock (a new one from the installed factory when null) and opens it; a clock that
    // cannot be had or opened is a FatalException.
    explicit Sequenciador(std::unique_ptr<TickClock> relogio);

private:
    int valorPeriodo() const;

    int andamento_ = 120;
    std::unique_ptr<TickClock> relogio_;
    int resolucao_ = 120;
};
