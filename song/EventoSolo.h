#pragma once

#include "song/Evento.h"

// A note of a solo on a fret and a string; its time counts ticks from the solo's start.
// Lists of solo notes compare them by time, fret and string (the EventoSolo overloads);
// Evento's own equality looks at the time alone.
class EventoSolo : public Evento {
public:
    EventoSolo(int32_t casa, int32_t corda, int32_t instante)
        : Evento(instante), casa_(casa), corda_(corda) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoSolo>(*this); }

    using Evento::copiar;
    using Evento::operator==;
    using Evento::operator!=;
    // Copies fret and string, not the time.
    virtual void copiar(const EventoSolo& outro) {
        casa_ = outro.casa_;
        corda_ = outro.corda_;
    }
    virtual bool operator==(const EventoSolo& outro) const {
        return getInstante() == outro.getInstante() && casa_ == outro.casa_ && corda_ == outro.corda_;
    }
    virtual bool operator!=(const EventoSolo& outro) const { return !(*this == outro); }

    int32_t getCasa() const { return casa_; }
    int32_t getCorda() const { return corda_; }

private:
    int32_t casa_;
    int32_t corda_;
};
