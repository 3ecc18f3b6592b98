#pragma once

#include <memory>

#include "foundation/ColecaoPtr.h"
#include "song/EventoSolo.h"

// One solo: its note starts and ends, owned, times in ticks from the solo's start.
class ColecaoEventoSolo {
public:
    ColecaoEventoSolo() = default;
    ColecaoEventoSolo(const ColecaoEventoSolo& outra) = default;
    virtual ~ColecaoEventoSolo() = default;

    // A deep copy of the other's events.
    virtual ColecaoEventoSolo& operator=(const ColecaoEventoSolo& outra);
    // Same count, and at every position the same time, fret and string (finger and intensity
    // do not count).
    virtual bool operator==(const ColecaoEventoSolo& outra) const;
    virtual bool operator!=(const ColecaoEventoSolo& outra) const { return !(*this == outra); }

    // Appends the event, which the solo takes over; a null event is an IllegalArgumentException.
    void adicionarEvento(std::unique_ptr<EventoSolo> evento);
    // Takes the first event equal to *evento (time, fret and string) out of the solo;
    // NotFoundException when none is.
    void removerEvento(const EventoSolo* evento);

    ColecaoPtr<EventoSolo>& getEventos() { return eventos_; }
    const ColecaoPtr<EventoSolo>& getEventos() const { return eventos_; }
    int getNumEventos() const { return eventos_.size(); }

private:
    ColecaoPtr<EventoSolo> eventos_;
};
