/*
 * Wraps a clone of a solo event and picks the adapter class from the event's dynamic type, so
 * callers can dynamic_cast the result to IEventoSoloOn or IEventoSoloOff. The On accessors
 * static_cast the held clone back, relying on criar having chosen SoloOnFretwyn for an
 * EventoSoloOn.
 */
#include "converter/SoloFretwyn.h"

#include "converter/SoloOffFretwyn.h"
#include "converter/SoloOnFretwyn.h"

#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

SoloFretwyn::SoloFretwyn(const EventoSolo& solo, int deslocamento)
    : solo_(static_cast<EventoSolo*>(solo.clonar().release())), deslocamento_(deslocamento) {}

std::unique_ptr<SoloFretwyn> SoloFretwyn::criar(const EventoSolo& solo, int deslocamento) {
    if (dynamic_cast<const EventoSoloOn*>(&solo) != nullptr) {
        return std::make_unique<SoloOnFretwyn>(solo, deslocamento);
    }
    if (dynamic_cast<const EventoSoloOff*>(&solo) != nullptr) {
        return std::make_unique<SoloOffFretwyn>(solo, deslocamento);
    }
    return std::make_unique<SoloFretwyn>(solo, deslocamento);
}

int SoloOnFretwyn::getDedo() const { return static_cast<const EventoSoloOn&>(getSolo()).getDedo(); }

int SoloOnFretwyn::getIntensidade() const { return static_cast<const EventoSoloOn&>(getSolo()).getIntensidade(); }
