/*
 * Maps catalogue indices to devices: -1 and 0 give the built-in synthesizer, and index i from 1 up
 * gives port i-1 of a fresh ALSA listing. Because each call lists the ports again, the same index
 * can name a different port between count and create if ports come and go.
 */
#include "platform/midi/SystemMidiCatalog.h"

#include "platform/midi/AlsaSeqDevice.h"
#include "platform/midi/FluidSynthDevice.h"
#include "platform/text/Cp1252.h"

void SystemMidiCatalog::install() { MidiDeviceCatalog::install(std::make_unique<SystemMidiCatalog>()); }

int SystemMidiCatalog::count() const { return 1 + static_cast<int>(AlsaSeqDevice::listarPortas().size()); }

std::optional<std::string> SystemMidiCatalog::name(int indice) const {
    if (indice == -1 || indice == 0) {
        return std::string(FluidSynthDevice::nomeSintetizador);
    }
    std::vector<AlsaSeqDevice::Porta> portas = AlsaSeqDevice::listarPortas();
    if (indice < 1 || indice > static_cast<int>(portas.size())) {
        return std::nullopt;
    }
    // Port names arrive in UTF-8; the catalogue hands them out as Windows-1252 bytes.
    return Cp1252::deUtf8(portas[indice - 1].nome);
}

std::unique_ptr<MidiDevice> SystemMidiCatalog::create(int indice) {
    if (indice == -1 || indice == 0) {
        return std::make_unique<FluidSynthDevice>();
    }
    std::vector<AlsaSeqDevice::Porta> portas = AlsaSeqDevice::listarPortas();
    if (indice < 1 || indice > static_cast<int>(portas.size())) {
        return nullptr;
    }
    return std::make_unique<AlsaSeqDevice>(portas[indice - 1]);
}
