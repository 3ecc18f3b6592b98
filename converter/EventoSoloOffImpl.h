/*
 * A solo note end, adding nothing to the tick, fret and string it inherits.
 */
#pragma once

#include "converter/EventoSoloImpl.h"
#include "converter/IEventoSoloOff.h"

class EventoSoloOffImpl : public IEventoSoloOff, public EventoSoloImpl {
public:
    EventoSoloOffImpl(int instante, int casa, int corda) : EventoSoloImpl(instante, casa, corda) {}
};
