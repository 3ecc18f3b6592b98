#pragma once

class Evento;

// What a sequencer calls on every tick and seek: it carries out the tick's events on a MIDI channel
// and keeps the display in step with the position.
class EventHandler {
public:
    explicit EventHandler(int canal);
    virtual ~EventHandler() = default;

    // Drops the current chord voicing.
    virtual void liberarPosicao() = 0;
    // Carries out one event; the event stays the caller's.
    virtual void executar(Evento* evento) = 0;
    // The sequencer reached the start of a chord slot.
    virtual void atualizarCompasso(int tick) = 0;
    // The sequencer jumped to tick.
    virtual void sincronizar(int tick) = 0;
    // The sequencer jumped back to the start of its loop.
    virtual void atualizarPosicao(int tick) = 0;

    // Channels 0..15 except 9, the percussion channel; anything else is ignored.
    void setCanal(int canal);
    int getCanal() const { return canal_; }

private:
    int canal_ = 0;
};
