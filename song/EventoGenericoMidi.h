#pragma once

#include "song/EventoSequenciamentoMidi.h"

// Any other channel message of a MIDI track: its kind (the status byte's upper four bits,
// channel bits cleared) and its two data bytes.
class EventoGenericoMidi : public EventoSequenciamentoMidi {
public:
    EventoGenericoMidi(int32_t instante, int32_t status, int32_t canal, int32_t data1, int32_t data2)
        : EventoSequenciamentoMidi(instante, canal), status_(status), data1_(data1), data2_(data2) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoGenericoMidi>(*this); }

    int32_t getStatus() const { return status_; }
    int32_t getData1() const { return data1_; }
    int32_t getData2() const { return data2_; }

private:
    int32_t status_;
    int32_t data1_;
    int32_t data2_;
};
