#pragma once

#include <functional>

#include "playback/WaveInput.h"

// The recording format: channels, samples per second and bits per sample.
class TAudioLineParameters {
public:
    int getChannels() const { return formato_.channels; }
    int getFrequency() const { return formato_.frequency; }
    int getBitsPerSample() const { return formato_.bitsPerSample; }
    // Each writer that stores a different value fires OnChange.
    void setChannels(int valor);
    void setFrequency(int valor);
    void setBitsPerSample(int valor);
    void Assign(const TAudioLineParameters& outro);

    const WaveFormat& getFormat() const { return formato_; }

    std::function<void()> OnChange;

private:
    void gravar(int& campo, int valor);

    WaveFormat formato_; // 1 channel, 11025 Hz, 8 bits
};
