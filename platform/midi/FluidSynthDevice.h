#pragma once

#include <string>

#include <fluidsynth/types.h>

#include "playback/MidiDevice.h"

// The synthesizer inside the program, playing a General MIDI SoundFont. It plays through the
// desktop's audio; where there is none it still opens and plays into nothing, so the program runs
// on any machine. Tests open it without audio and render its sound themselves.
class FluidSynthDevice : public MidiDevice {
public:
    enum class Audio { desktop, nenhum };

    static constexpr const char* nomeSintetizador = "Built-in synthesizer";
    static constexpr const char* variavelSoundFont = "FRETWYN_SOUNDFONT";
    // The SoundFont named by FRETWYN_SOUNDFONT, else the system's General MIDI SoundFont.
    static std::string soundFontPadrao();

    explicit FluidSynthDevice(std::string soundFont = soundFontPadrao(), Audio audio = Audio::desktop);
    ~FluidSynthDevice() override;
    FluidSynthDevice(const FluidSynthDevice&) = delete;
    FluidSynthDevice& operator=(const FluidSynthDevice&) = delete;

    // Fails when the SoundFont cannot be loaded: a synthesizer without one makes no sound at all.
    bool open() override;
    void close() override;
    bool isOpen() const override { return synth_ != nullptr; }
    void send(uint8_t status, uint8_t dado1, uint8_t dado2) override;
    std::string name() const override { return nomeSintetizador; }

    // Whether the sound goes to the desktop's audio.
    bool temAudio() const { return driver_ != nullptr; }
    double taxaAmostragem() const;
    // Renders the next frames into the two channels; only for a device opened without audio.
    void renderizar(float* esquerdo, float* direito, int quadros);

private:
    std::string soundFont_;
    Audio audio_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
};
