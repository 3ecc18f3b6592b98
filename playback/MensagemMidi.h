#pragma once

#include <cstdint>

// One short MIDI message as it reached a device.
struct MensagemMidi {
    uint8_t status = 0;
    uint8_t dado1 = 0;
    uint8_t dado2 = 0;

    bool operator==(const MensagemMidi&) const = default;
};
