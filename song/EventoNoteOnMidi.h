/*
 * A MIDI note start whose pitch follows transposition while its velocity stays.
 */
#pragma once

#include "song/EventoSequenciamentoMidi.h"

// The start of a note of a MIDI track, with its velocity.
class EventoNoteOnMidi : public EventoSequenciamentoMidi {
public:
    EventoNoteOnMidi(int32_t instante, int32_t canal, int32_t frequencia, int32_t volume)
        : EventoSequenciamentoMidi(instante, canal), frequencia_(frequencia), volume_(volume) {}

    // Keeps the default priority 1, so at one time it follows every note end and tempo change.
    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoNoteOnMidi>(*this); }
    // Drum channel notes are left as they are.
    void transpor(int32_t n) override { frequencia_ = notaTransposta(frequencia_, n); }

    int32_t getFrequencia() const { return frequencia_; }
    void setFrequencia(int32_t frequencia) { frequencia_ = frequencia; }
    int32_t getVolume() const { return volume_; }

private:
    int32_t frequencia_;
    int32_t volume_;
};
