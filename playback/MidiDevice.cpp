#include "playback/MidiDevice.h"

namespace {
constexpr uint8_t controlChange = 0xB0;
constexpr uint8_t resetAllControllers = 121;
constexpr uint8_t allNotesOff = 123;
} // namespace

void MidiDevice::reset() {
    if (!isOpen()) {
        return;
    }
    for (uint8_t canal = 0; canal < 16; ++canal) {
        // Controllers first: a held sustain pedal would otherwise keep the notes sounding.
        send(controlChange | canal, resetAllControllers, 0);
        send(controlChange | canal, allNotesOff, 0);
    }
}
