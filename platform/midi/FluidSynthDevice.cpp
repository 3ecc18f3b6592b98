/*
 * Wraps a FluidSynth synthesizer as a MIDI output device. open creates the settings, then the
 * synth, loads the SoundFont and, in desktop mode, tries the audio drivers in turn. send turns
 * each channel message into the matching synth call. When no driver started, renderizar pulls the
 * samples instead. close frees everything in reverse order of creation, and open also uses it to
 * undo a partial start. isOpen rests on synth_ alone, so a synth with no audio driver still counts
 * as open.
 */
#include "platform/midi/FluidSynthDevice.h"

#include <fluidsynth.h>

#include <cstdlib>

namespace {

// The path used when the environment names no SoundFont.
constexpr const char* soundFontSistema = "/usr/share/sounds/sf2/default-GM.sf2";

// The desktop's sound servers first, then the sound card itself. JACK is left out: asking for it
// may start a sound server of its own.
constexpr const char* driversAudio[] = {"pipewire", "pulseaudio", "alsa"};

} // namespace

// An unset variable and an empty one both give the system path.
std::string FluidSynthDevice::soundFontPadrao() {
    const char* caminho = std::getenv(variavelSoundFont);
    return caminho && *caminho ? std::string(caminho) : std::string(soundFontSistema);
}

FluidSynthDevice::FluidSynthDevice(std::string soundFont, Audio audio)
    : soundFont_(std::move(soundFont)), audio_(audio) {}

FluidSynthDevice::~FluidSynthDevice() { close(); }

bool FluidSynthDevice::open() {
    // A second open keeps the synth already running.
    if (isOpen()) {
        return true;
    }
    settings_ = new_fluid_settings();
    if (!settings_) {
        return false;
    }
    synth_ = new_fluid_synth(settings_);
    // The last argument asks FluidSynth to reset the presets of every channel to the new
    // SoundFont.
    if (!synth_ || fluid_synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED) {
        // close frees whatever was created, so a failed open leaves all three pointers null.
        close();
        return false;
    }
    if (audio_ == Audio::desktop) {
        // A missing sound server is normal here and the synthesizer works without one, so
        // FluidSynth's complaints about it are kept quiet.
        constexpr int niveis[] = {FLUID_ERR, FLUID_WARN, FLUID_INFO};
        // The handler that was in place for each level is kept, so the program's own logging comes
        // back once the drivers have been tried.
        fluid_log_function_t anteriores[3];
        for (int i = 0; i < 3; ++i) {
            anteriores[i] = fluid_set_log_function(niveis[i], nullptr, nullptr);
        }
        for (const char* driver : driversAudio) {
            // A driver name that this FluidSynth cannot take fails here and is skipped.
            if (fluid_settings_setstr(settings_, "audio.driver", driver) == FLUID_OK) {
                driver_ = new_fluid_audio_driver(settings_, synth_);
            }
            // The first driver that starts wins; when none does, driver_ stays null, open still
            // succeeds, and sound comes only through renderizar.
            if (driver_) {
                break;
            }
        }
        for (int i = 0; i < 3; ++i) {
            fluid_set_log_function(niveis[i], anteriores[i], nullptr);
        }
    }
    return true;
}

// The driver goes first because it pulls from the synth, and the synth before the settings it was
// built from.
void FluidSynthDevice::close() {
    if (driver_) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
    if (synth_) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
    }
    if (settings_) {
        delete_fluid_settings(settings_);
        settings_ = nullptr;
    }
}

void FluidSynthDevice::send(uint8_t status, uint8_t dado1, uint8_t dado2) {
    // Only channel statuses 0x80 to 0xEF with 7-bit data pass; system messages and stray data
    // bytes are dropped.
    if (!synth_ || status < 0x80 || status > 0xEF || dado1 > 127 || dado2 > 127) {
        return;
    }
    int canal = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth_, canal, dado1);
        break;
    case 0x90:
        // A note on with velocity 0 ends the note.
        if (dado2 == 0) {
            fluid_synth_noteoff(synth_, canal, dado1);
        } else {
            fluid_synth_noteon(synth_, canal, dado1, dado2);
        }
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth_, canal, dado1, dado2);
        break;
    case 0xB0:
        fluid_synth_cc(synth_, canal, dado1, dado2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth_, canal, dado1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth_, canal, dado1);
        break;
    default:
        // The remaining type is 0xE0, pitch bend: 14 bits, low part first; dado1 0x00 with dado2
        // 0x40 gives 0x2000 = 8192, the centre.
        fluid_synth_pitch_bend(synth_, canal, dado1 | (dado2 << 7));
        break;
    }
}

// 44100 before open; afterwards the settings' rate, with 44100 kept if the query fails.
double FluidSynthDevice::taxaAmostragem() const {
    double taxa = 44100.0;
    if (settings_) {
        fluid_settings_getnum(settings_, "synth.sample-rate", &taxa);
    }
    return taxa;
}

void FluidSynthDevice::renderizar(float* esquerdo, float* direito, int quadros) {
    // Skipped while an audio driver is reading the same synth. The two buffers are separate and
    // non-interleaved, each written from offset 0 with a stride of 1.
    if (synth_ && !driver_ && quadros > 0) {
        fluid_synth_write_float(synth_, quadros, esquerdo, 0, 1, direito, 0, 1);
    }
}
