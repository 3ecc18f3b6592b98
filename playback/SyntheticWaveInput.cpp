/*
 * Fills wave-input buffers from a signal function. A frame's time is its number since the start
 * divided by the format's frequency. Each channel's value is clipped to -1..1 and written as an
 * unsigned 8-bit or signed 16-bit sample.
 */
#include "playback/SyntheticWaveInput.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

SyntheticWaveInput::SyntheticWaveInput(Signal sinal) : sinal_(std::move(sinal)) {}

SyntheticWaveInput::Signal SyntheticWaveInput::sine(double hertz, double amplitude) {
    return [hertz, amplitude](double t, int) { return amplitude * std::sin(2 * std::numbers::pi * hertz * t); };
}

SyntheticWaveInput::Signal SyntheticWaveInput::sawtooth(double hertz, double amplitude) {
    return [hertz, amplitude](double t, int) {
        // At 1 Hz and t = 0.25 the phase is 0.25, giving -0.5 times the amplitude.
        const double fase = hertz * t - std::floor(hertz * t);
        return amplitude * (2 * fase - 1);
    };
}

SyntheticWaveInput::Signal SyntheticWaveInput::silence() {
    return [](double, int) { return 0.0; };
}

uint32_t SyntheticWaveInput::produce(uint8_t* destino, uint32_t tamanho) {
    const WaveFormat& f = getFormat();
    // Only whole frames are written; the returned byte count leaves out any remainder of the
    // buffer.
    const uint32_t quadros = tamanho / static_cast<uint32_t>(f.bytesPerFrame());
    uint8_t* p = destino;
    // quadro_ carries on across calls, so the signal has no jump between buffers.
    for (uint32_t q = 0; q < quadros; ++q, ++quadro_) {
        const double t = static_cast<double>(quadro_) / f.frequency;
        for (int c = 0; c < f.channels; ++c) {
            const double v = std::clamp(sinal_(t, c), -1.0, 1.0);
            // -1, 0 and 1 become 1, 128 and 255.
            if (f.bitsPerSample == 8) {
                *p++ = static_cast<uint8_t>(128 + std::lround(v * 127));
            } else {
                const auto s = static_cast<int16_t>(std::lround(v * 32767));
                std::memcpy(p, &s, 2);
                p += 2;
            }
        }
    }
    return static_cast<uint32_t>(p - destino);
}
