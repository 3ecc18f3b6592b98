#pragma once

#include "song/EventoSolo.h"

// The start of a solo note, with its left-hand finger and intensity (neither takes part in
// comparisons).
class EventoSoloOn : public EventoSolo {
public:
    EventoSoloOn(int32_t casa, int32_t corda, int32_t instante, int32_t dedo, int32_t intensidade)
        : EventoSolo(casa, corda, instante), dedo_(dedo), intensidade_(intensidade) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoSoloOn>(*this); }

    int32_t getDedo() const { return dedo_; }
    void setDedo(int32_t dedo) { dedo_ = dedo; }
    int32_t getIntensidade() const { return intensidade_; }

private:
    int32_t dedo_;
    int32_t intensidade_;
};
