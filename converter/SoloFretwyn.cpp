#include "converter/SoloFretwyn.h"

#include "converter/SoloOffFretwyn.h"
#include "converter/SoloOnFretwyn.h"

#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

SoloFretwyn::SoloFretwyn(const EventoSolo& solo)
    : solo_(static_cast<EventoSolo*>(solo.clonar().release())) {}

std::unique_ptr<SoloFretwyn> SoloFretwyn::criar(const EventoSolo& solo) {
    if (dynamic_cast<const EventoSoloOn*>(&solo) != nullptr) {
        return std::make_unique<SoloOnFretwyn>(solo);
    }
    if (dynamic_cast<const EventoSoloOff*>(&solo) != nullptr) {
        return std::make_unique<SoloOffFretwyn>(solo);
    }
    return std::make_unique<SoloFretwyn>(solo);
}

int SoloOnFretwyn::getDedo() const { return static_cast<const EventoSoloOn&>(getSolo()).getDedo(); }

int SoloOnFretwyn::getIntensidade() const { return static_cast<const EventoSoloOn&>(getSolo()).getIntensidade(); }
