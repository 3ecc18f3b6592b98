/*
 * Supplies SaidaMIDI with a one-entry catalog whose device is a FluidSynth synthesizer on the
 * default SoundFont with no audio output, so tests render its sound themselves.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/midi/FluidSynthDevice.h"
#include "playback/MidiDeviceCatalog.h"

// Hands SaidaMIDI one synthesizer without audio, kept at hand for rendering.
class CatalogoRenderizacao : public MidiDeviceCatalog {
public:
    int count() const override { return 1; }
    std::optional<std::string> name(int) const override {
        return std::string(FluidSynthDevice::nomeSintetizador);
    }
    std::unique_ptr<MidiDevice> create(int) override {
        auto dispositivo = std::make_unique<FluidSynthDevice>(FluidSynthDevice::soundFontPadrao(),
                                                              FluidSynthDevice::Audio::nenhum);
        // sintetizador points at the last device created, which the caller owns, and is null
        // before any create.
        sintetizador = dispositivo.get();
        return dispositivo;
    }
    FluidSynthDevice* sintetizador = nullptr;
};
