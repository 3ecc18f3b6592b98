#pragma once

#include <cstdint>

// One channel message of a Standard MIDI File track, at its absolute time from the track's start.
// The bytes are kept as the file has them (running status already resolved); a message of one data
// byte (program change, channel pressure) has dado2 = 0.
struct EventoSmf {
    uint32_t tick = 0;
    uint8_t status = 0;
    uint8_t dado1 = 0;
    uint8_t dado2 = 0;

    int canal() const { return status & 0x0F; }
    int tipo() const { return status & 0xF0; }
    bool iniciaNota() const { return tipo() == 0x90 && dado2 != 0; }
    // A note-on of velocity 0 ends a note just as a note-off does.
    bool terminaNota() const { return tipo() == 0x80 || (tipo() == 0x90 && dado2 == 0); }

    bool operator==(const EventoSmf&) const = default;
};
