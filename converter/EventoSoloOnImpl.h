/*
 * A solo note start: the inherited tick, fret and string, plus the finger and intensity, all fixed
 * at construction.
 */
#pragma once

#include "converter/EventoSoloImpl.h"
#include "converter/IEventoSoloOn.h"

class EventoSoloOnImpl : public IEventoSoloOn, public EventoSoloImpl {
public:
    EventoSoloOnImpl(int instante, int casa, int corda, int dedo, int intensidade)
        : EventoSoloImpl(instante, casa, corda), dedo_(dedo), intensidade_(intensidade) {}
    int getDedo() const override { return dedo_; }
    int getIntensidade() const override { return intensidade_; }

private:
    int dedo_;
    int intensidade_;
};
