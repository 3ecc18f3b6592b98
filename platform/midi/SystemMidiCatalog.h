#pragma once

#include <memory>
#include <optional>
#include <string>

#include "playback/MidiDeviceCatalog.h"

// The program's MIDI output devices: -1 and 0 are the synthesizer inside the program, 1 and up the
// writable ports of the ALSA sequencer, listed afresh on every question so that a device plugged
// in later shows up.
class SystemMidiCatalog : public MidiDeviceCatalog {
public:
    // Makes this the catalogue of the MIDI output; called once at start-up.
    static void install();

    int count() const override;
    std::optional<std::string> name(int indice) const override;
    std::unique_ptr<MidiDevice> create(int indice) override;
};
