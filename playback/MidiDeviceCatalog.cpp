/*
 * Holds the process-wide catalogue in a function-local shared pointer, which starts as a catalogue
 * with no devices. install replaces it, and getInstalled hands out shared copies.
 */
#include "playback/MidiDeviceCatalog.h"

namespace {

// Reports no devices: no names, and no device for any index.
class EmptyCatalog : public MidiDeviceCatalog {
public:
    int count() const override { return 0; }
    std::optional<std::string> name(int) const override { return std::nullopt; }
    std::unique_ptr<MidiDevice> create(int) override { return nullptr; }
};

std::shared_ptr<MidiDeviceCatalog>& installed() {
    static std::shared_ptr<MidiDeviceCatalog> catalogo = std::make_shared<EmptyCatalog>();
    return catalogo;
}

} // namespace

std::shared_ptr<MidiDeviceCatalog> MidiDeviceCatalog::getInstalled() { return installed(); }

void MidiDeviceCatalog::install(std::unique_ptr<MidiDeviceCatalog> catalogo) {
    // Reassigning the pointer keeps any catalogue that earlier holders still share alive for them.
    installed() = catalogo ? std::shared_ptr<MidiDeviceCatalog>(std::move(catalogo)) : std::make_shared<EmptyCatalog>();
}
