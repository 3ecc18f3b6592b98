#pragma once

#include <memory>
#include <optional>
#include <string>

#include "playback/MidiDevice.h"

// The MIDI output devices of the system, by index: 0 .. count() - 1, and -1 for the system's
// default device. The program installs the real catalogue at start-up; until then none is known.
class MidiDeviceCatalog {
public:
    virtual ~MidiDeviceCatalog() = default;

    virtual int count() const = 0;
    // The device's name, or nothing when the system cannot tell it.
    virtual std::optional<std::string> name(int indice) const = 0;
    // A closed device for the index, or null when there is none.
    virtual std::unique_ptr<MidiDevice> create(int indice) = 0;

    // The installed catalogue; an empty one until the program installs its own. Shared, so that
    // an output made over an earlier catalogue keeps it.
    static std::shared_ptr<MidiDeviceCatalog> getInstalled();
    // Takes ownership; null goes back to the empty catalogue.
    static void install(std::unique_ptr<MidiDeviceCatalog> catalogo);
};
