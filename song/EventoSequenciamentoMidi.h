#pragma once

#include "song/Evento.h"

// An event of a song's MIDI track on one channel (index 0 to 15).
class EventoSequenciamentoMidi : public Evento {
public:
    // The drum channel: its notes name instruments, not pitches, and are never transposed.
    static constexpr int32_t CANAL_PERCUSSAO = 9;

    EventoSequenciamentoMidi(int32_t instante, int32_t canal) : Evento(instante), canal_(canal) {}

    std::unique_ptr<Evento> clonar() const override {
        return std::make_unique<EventoSequenciamentoMidi>(*this);
    }
    // Moves a note by n semitones; events without a note stay as they are.
    virtual void transpor(int32_t n) { (void)n; }

    int32_t getCanal() const { return canal_; }

protected:
    // A note number moved by n semitones, unless it is on the drum channel. No range check.
    int32_t notaTransposta(int32_t frequencia, int32_t n) const {
        return canal_ == CANAL_PERCUSSAO ? frequencia : frequencia + n;
    }

private:
    int32_t canal_;
};
