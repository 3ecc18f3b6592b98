/*
 * A solo note end whose priority 0 sorts it before the tempo changes and starts of its time.
 */
#pragma once

#include "song/EventoSolo.h"

// The end of a solo note.
class EventoSoloOff : public EventoSolo {
public:
    EventoSoloOff(int32_t casa, int32_t corda, int32_t instante) : EventoSolo(casa, corda, instante) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoSoloOff>(*this); }
    int getPrioridade() const override { return 0; }
};
