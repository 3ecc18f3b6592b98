#pragma once

#include <functional>

#include "playback/ManualWaveInput.h"

// A wave input that records a computed signal: for each frame and channel the signal's value at
// that time, from -1 to 1, clipped and quantised to the opened format.
class SyntheticWaveInput : public ManualWaveInput {
public:
    // (time in seconds since the opening, channel from 0) -> value.
    using Signal = std::function<double(double, int)>;

    explicit SyntheticWaveInput(Signal sinal);

    // A sine wave of the given frequency and amplitude (of 1) on every channel.
    static Signal sine(double hertz, double amplitude);
    // A rising sawtooth of the given frequency and amplitude, from -amplitude to amplitude.
    static Signal sawtooth(double hertz, double amplitude);
    static Signal silence();

protected:
    bool accepts(const WaveFormat& format) const override { return format.isPcm(); }
    uint32_t produce(uint8_t* destino, uint32_t tamanho) override;

private:
    Signal sinal_;
    uint64_t quadro_ = 0;
};
