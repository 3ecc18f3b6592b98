#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/smf/EventoSmf.h"

// One track of a Standard MIDI File: its name and its channel messages in file order.
struct TrilhaSmf {
    // The text of the track's first name event up to its first zero byte, in the file's own bytes
    // (Windows-1252 in practice); empty when the track names itself nowhere.
    std::string nome;
    std::vector<EventoSmf> eventos;
    // The time of the track's end event, or of its last event when it has none.
    uint32_t tickFinal = 0;
};
