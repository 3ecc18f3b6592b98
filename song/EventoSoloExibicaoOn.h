#pragma once

#include "song/EventoSolo.h"

// The start of a solo note shown on the fretboard during playback, never sounded, with the
// left-hand finger to show.
class EventoSoloExibicaoOn : public EventoSolo {
public:
    EventoSoloExibicaoOn(int32_t casa, int32_t corda, int32_t instante, int32_t dedo)
        : EventoSolo(casa, corda, instante), dedo_(dedo) {}
    ~EventoSoloExibicaoOn() override = default;

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoSoloExibicaoOn>(*this); }

    int32_t getDedo() const { return dedo_; }

private:
    int32_t dedo_;
};
