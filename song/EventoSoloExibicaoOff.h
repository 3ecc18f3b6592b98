#pragma once

#include "song/EventoSolo.h"

// The end of a solo note shown on the fretboard; like every note end it comes before the starts
// of its time, so a note that ends where the next begins is cleared before the next is shown.
class EventoSoloExibicaoOff : public EventoSolo {
public:
    EventoSoloExibicaoOff(int32_t casa, int32_t corda, int32_t instante) : EventoSolo(casa, corda, instante) {}
    ~EventoSoloExibicaoOff() override = default;

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoSoloExibicaoOff>(*this); }
    int getPrioridade() const override { return 0; }
};
