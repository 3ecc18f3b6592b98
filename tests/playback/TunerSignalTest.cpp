#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "WaveTestUtil.h"
#include "playback/SyntheticWaveInput.h"
#include "playback/TFFT.h"

using namespace TesteWave;

// The tuner's set-up: 8-bit mono at 11025 Hz, buffers of 4069 samples, a transform asked for
// 16380 points (16384).
namespace {

constexpr double kTaxa = 11025;
constexpr int kN = 16384;
// An 8-bit sample of full amplitude 1 is 127 steps of 64.
constexpr double kEscala = 127 * 64;

struct Afinador {
    explicit Afinador(SyntheticWaveInput::Signal sinal)
        : g(std::make_unique<SyntheticWaveInput>(std::move(sinal))) {
        g.recorder.setBufSize(4069);
        fft.setBufSize(16380);
        fft.setSource(&g.recorder);
        g.recorder.Open();
        g.recorder.Start();
        // Five buffers fill the whole history of 16384 samples.
        g.entrada->record(5);
    }
    Gravador<SyntheticWaveInput> g;
    TFFT fft;
};

int maiorBin(const TFFT& fft, int de, int ate) {
    int melhor = de;
    for (int k = de; k <= ate; ++k) {
        if (fft.GetMagnitude(k) > fft.GetMagnitude(melhor)) {
            melhor = k;
        }
    }
    return melhor;
}

// A sine of `amplitude` (in sample units) at `hertz` peaks at its nearest bin, with magnitude
// amplitude x sqrt(N) / 2, lowered by how far the frequency lies from the bin's centre.
double picoPrevisto(double hertz, double amplitude) {
    const double posicao = hertz * kN / kTaxa;
    const double d = posicao - std::round(posicao);
    const double atenuacao = d == 0 ? 1.0 : std::sin(std::numbers::pi * d) / (std::numbers::pi * d);
    return amplitude * std::sqrt(kN) / 2 * std::abs(atenuacao);
}

int binPrevisto(double hertz) {
    return static_cast<int>(std::lround(hertz * kN / kTaxa));
}

} // namespace

TEST(TunerSignal, EachOpenGuitarStringPeaksAtItsBinWithThePredictedMagnitude) {
    constexpr double E2 = 82.41, A2 = 110.00, D3 = 146.83, G3 = 196.00, B3 = 246.94, E4 = 329.63;
    for (double hertz : {E2, A2, D3, G3, B3, E4}) {
        Afinador a(SyntheticWaveInput::sine(hertz, 0.8));
        ASSERT_EQ(a.fft.getSize(), kN);
        ASSERT_EQ(a.g.recorder.GetSampleCount(), 4069);
        const int bin = binPrevisto(hertz);
        EXPECT_EQ(maiorBin(a.fft, 1, kN / 2 - 1), bin) << hertz << " Hz";
        const double previsto = picoPrevisto(hertz, 0.8 * kEscala);
        EXPECT_NEAR(a.fft.GetMagnitude(bin), previsto, previsto * 0.03) << hertz << " Hz";
        EXPECT_NEAR(a.fft.GetBarFrequency(bin), hertz, kTaxa / kN) << hertz << " Hz";
    }
}

TEST(TunerSignal, ASawtoothShowsItsHarmonicsFallingAsOneOverK) {
    constexpr double A2 = 110.00;
    constexpr double amplitude = 0.8;
    Afinador a(SyntheticWaveInput::sawtooth(A2, amplitude));
    // A sawtooth from -a to a holds every harmonic k with amplitude 2a / (pi k).
    for (int k = 1; k <= 6; ++k) {
        const double hertz = k * A2;
        const int bin = binPrevisto(hertz);
        EXPECT_EQ(maiorBin(a.fft, bin - 20, bin + 20), bin) << "harmonic " << k;
        const double previsto = picoPrevisto(hertz, 2 * amplitude * kEscala / (std::numbers::pi * k));
        EXPECT_NEAR(a.fft.GetMagnitude(bin), previsto, previsto * 0.05) << "harmonic " << k;
    }
    // Between the harmonics there is little.
    const int meio = binPrevisto(1.5 * A2);
    EXPECT_LT(a.fft.GetMagnitude(meio), a.fft.GetMagnitude(binPrevisto(A2)) * 0.02);
}

TEST(TunerSignal, SilenceGivesAnEmptySpectrum) {
    Afinador a(SyntheticWaveInput::silence());
    for (int k = 0; k < kN; ++k) {
        ASSERT_EQ(a.fft.GetMagnitude(k), 0.0) << k;
    }
}
