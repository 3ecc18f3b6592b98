/*
 * A MIDI note end that sorts among the note ends and moves with transposition.
 */
#pragma once

#include "song/EventoSequenciamentoMidi.h"

// The end of a note of a MIDI track.
class EventoNoteOffMidi : public EventoSequenciamentoMidi {
public:
    EventoNoteOffMidi(int32_t instante, int32_t canal, int32_t frequencia)
        : EventoSequenciamentoMidi(instante, canal), frequencia_(frequencia) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoNoteOffMidi>(*this); }
    // Priority 0 puts it before tempo changes and note starts at the same time.
    int getPrioridade() const override { return 0; }
    // Drum channel notes keep their number.
    void transpor(int32_t n) override { frequencia_ = notaTransposta(frequencia_, n); }

    int32_t getFrequencia() const { return frequencia_; }
    void setFrequencia(int32_t frequencia) { frequencia_ = frequencia; }

private:
    int32_t frequencia_;
};
