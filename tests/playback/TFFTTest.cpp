/*
 * Tests the TFFT spectrum analyser fed from a recorder. The transform keeps a history of the most
 * recent samples, as many as its size; each incoming buffer shifts that history and the transform
 * is worked out again over it. Coefficients match a plain DFT, and a magnitude is the
 * coefficient's modulus divided by the square root of the size. The size is the power of two
 * covering both its own and its source's buffer sizes. The tests also cover channel selection,
 * when tables are built, and how transform and source let go of each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "WaveTestUtil.h"
#include "foundation/DException.h"
#include "playback/SyntheticWaveInput.h"
#include "playback/TFFT.h"

using namespace TesteWave;

namespace {

// Mono, 11025 samples per second, 16 bits.
constexpr WaveFormat kMono16{1, 11025, 16};

// A direct O(n²) DFT kept as the reference; reducing k·j modulo n keeps the angle small, so large
// products lose no precision.
std::vector<std::complex<double>> dftIngenua(const std::vector<double>& x) {
    const std::size_t n = x.size();
    std::vector<std::complex<double>> X(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t j = 0; j < n; ++j) {
            X[k] += x[j] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k * j % n) / n);
        }
    }
    return X;
}

// A transform of size n over a recorder of 16-bit mono buffers of `bufSize` samples.
struct Espectro {
    // Each record(1) call on the recorder delivers one buffer of bufSize samples; setSource hooks
    // the transform to it.
    Espectro(std::vector<int16_t> amostras, int bufSize, int tamanho)
        : g(gravadorDeAmostras(kMono16, bytesDe16(amostras), bufSize)) {
        fft.setBufSize(tamanho);
        fft.setSource(&g->recorder);
    }
    std::unique_ptr<Gravador<FileWaveInput>> g;
    TFFT fft;
};

class Ouvinte : public TComponent {
public:
    void evento(TComponent*, int what) { recebidos.push_back(what); }
    std::vector<int> recebidos;
};

} // namespace

// Random full-range samples with a fixed seed; one buffer of n samples fills the whole history.
// The tolerance grows with both n and full scale.
TEST(TFFT, MatchesANaiveDftOnSmallSizes) {
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> valores(-32768, 32767);
    for (int n : {1, 2, 4, 8, 16, 64, 256}) {
        std::vector<int16_t> amostras(static_cast<std::size_t>(n));
        for (auto& a : amostras) {
            a = static_cast<int16_t>(valores(gerador));
        }
        Espectro e(amostras, n, n);
        ASSERT_EQ(e.g->entrada->record(1), 1);
        ASSERT_EQ(e.fft.getSize(), n);
        const std::vector<double> x(amostras.begin(), amostras.end());
        const auto esperado = dftIngenua(x);
        const double tolerancia = 1e-9 * 32768 * n;
        for (int k = 0; k < n; ++k) {
            const auto X = e.fft.GetCoefficient(k);
            EXPECT_NEAR(X.real(), esperado[k].real(), tolerancia) << "n=" << n << " k=" << k;
            EXPECT_NEAR(X.imag(), esperado[k].imag(), tolerancia) << "n=" << n << " k=" << k;
            EXPECT_NEAR(e.fft.GetMagnitude(k), std::abs(esperado[k]) / std::sqrt(n), tolerancia);
        }
    }
}

// A sine exactly on bin 37 has a DFT peak of A·n/2; divided by √n that gives 12000 × 32 / 2 =
// 192000, mirrored at bin n − 37. The frequency is 37 × 11025 / 1024 ≈ 398.4 Hz.
TEST(TFFT, ASineOnABinPeaksThereWithHalfItsAmplitudeTimesRootN) {
    constexpr int n = 1024;
    constexpr int bin = 37;
    constexpr double amplitude = 12000;
    std::vector<int16_t> amostras(n);
    for (int i = 0; i < n; ++i) {
        amostras[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * bin * i / n)));
    }
    Espectro e(amostras, n, n);
    e.g->entrada->record(1);
    const double pico = amplitude * std::sqrt(n) / 2;
    EXPECT_NEAR(e.fft.GetMagnitude(bin), pico, pico * 1e-4);
    EXPECT_NEAR(e.fft.GetMagnitude(n - bin), pico, pico * 1e-4);
    EXPECT_NEAR(e.fft.GetBarValue(bin), pico / 1024, pico * 1e-4 / 1024);
    for (int k = 0; k < n / 2; ++k) {
        if (k != bin) {
            EXPECT_LT(e.fft.GetMagnitude(k), pico * 1e-3) << k;
        }
    }
    EXPECT_EQ(e.fft.GetBarCount(), n / 2);
    EXPECT_DOUBLE_EQ(e.fft.GetBarFrequency(bin), bin * 11025.0 / n);
}

TEST(TFFT, TheHistoryShiftsAcrossBuffersOldestFirst) {
    // Buffers of 3 samples into a history of 8; the file's last buffer holds only 2.
    Espectro e({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, 8);
    ASSERT_EQ(e.fft.getSize(), 8);
    const std::vector<std::vector<double>> esperados = {
        {0, 0, 0, 0, 0, 1, 2, 3},
        {0, 0, 1, 2, 3, 4, 5, 6},
        {2, 3, 4, 5, 6, 7, 8, 9},
        {4, 5, 6, 7, 8, 9, 10, 11},
    };
    for (const auto& esperado : esperados) {
        ASSERT_EQ(e.g->entrada->record(1), 1);
        EXPECT_EQ(e.fft.GetHistory(), esperado);
        const auto X = dftIngenua(esperado);
        for (int k = 0; k < 8; ++k) {
            EXPECT_NEAR(std::abs(e.fft.GetCoefficient(k) - X[k]), 0.0, 1e-9);
        }
    }
}

// 16380 and 4069 give 16384, 1025 gives 2048, zero or less gives 1, and 2³⁰ is capped at kMaxSize.
TEST(TFFT, TransformSizeIsThePowerOfTwoCoveringBothBufferSizes) {
    struct Caso {
        int proprio;
        int fonte; // 0: no source
        int esperado;
    };
    const std::vector<Caso> casos = {
        {16380, 4069, 16384}, {1000, 2048, 2048}, {1024, 0, 1024}, {1025, 0, 2048},
        {1, 0, 1},           {0, 0, 1},          {-5, 0, 1},      {1 << 30, 0, TFFT::kMaxSize},
    };
    for (const auto& c : casos) {
        TFFT fft;
        TRecorder r(std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence()));
        r.setAutoStart(false);
        if (c.fonte > 0) {
            r.setBufSize(c.fonte);
            fft.setSource(&r);
        }
        fft.setBufSize(c.proprio);
        EXPECT_EQ(fft.getSize(), c.esperado) << c.proprio << " " << c.fonte;
    }
}

// An 8-bit sample b becomes (b − 128) × 64, so 255 gives 8128 and 0 gives −8192, while 16-bit
// values pass unchanged. The one frame lands in the last of the two history slots.
TEST(TFFT, SelectsOneChannelOfAStereoRecording) {
    struct Caso {
        WaveFormat formato;
        std::vector<uint8_t> bytes;
        TFFTChannel canal;
        double esperado;
    };
    const std::vector<Caso> casos = {
        {{2, 11025, 8}, {255, 0}, chLeft, 8128},
        {{2, 11025, 8}, {255, 0}, chRight, -8192},
        {{2, 11025, 8}, {255, 0}, chBoth, 255 * 128 - 32768},
        {{2, 11025, 16}, bytesDe16({-300, 500}), chLeft, -300},
        {{2, 11025, 16}, bytesDe16({-300, 500}), chRight, 500},
        {{1, 11025, 8}, {255}, chRight, 8128}, // a mono recording has no right channel
    };
    for (const auto& c : casos) {
        auto g = gravadorDeAmostras(c.formato, c.bytes, 1);
        TFFT fft;
        fft.setBufSize(2);
        fft.setChannels(c.canal);
        fft.setSource(&g->recorder);
        g->entrada->record(1);
        EXPECT_EQ(fft.GetHistory(), (std::vector<double>{0, c.esperado})) << c.canal;
    }
}

// Alternating ±100 over 4 samples peaks at bin 2. A later buffer of 8 samples is bigger than the
// 4-sample transform, so it changes neither history nor spectrum, yet the listeners are still told
// with code 0.
TEST(TFFT, ABufferLargerThanTheTransformLeavesTheLastSpectrum) {
    Espectro e({100, -100, 100, -100}, 4, 4);
    Ouvinte ouvinte;
    e.fft.AddListener(TListenerMethod::of<&Ouvinte::evento>(&ouvinte));
    e.g->entrada->record(1);
    const auto antes = e.fft.GetHistory();
    const auto pico = e.fft.GetMagnitude(2);
    ASSERT_GT(pico, 0);

    auto grande = gravadorDeAmostras(kMono16, bytesDe16(std::vector<int16_t>(8, 5)), 8);
    grande->entrada->record(1);
    e.fft.Analyse(&grande->recorder);
    EXPECT_EQ(e.fft.GetHistory(), antes);
    EXPECT_EQ(e.fft.GetMagnitude(2), pico);
    EXPECT_EQ(ouvinte.recebidos.back(), 0) << "the listeners are told all the same";
}

// Tables are built only when the source reports seOpened, and listeners are then told with code 2;
// seClosed keeps the tables and tells no one.
TEST(TFFT, BuildsItsTablesWhenTheSourceOpensAndTellsItsListeners) {
    TRecorder r(std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence()));
    r.setAutoStart(false);
    TFFT fft;
    Ouvinte ouvinte;
    fft.AddListener(TListenerMethod::of<&Ouvinte::evento>(&ouvinte));
    fft.setSource(&r);
    EXPECT_FALSE(fft.hasTables());
    EXPECT_EQ(fft.GetMagnitude(0), 0.0) << "no spectrum yet";
    EXPECT_EQ(r.getListener(5).data, &fft);
    fft.SourceEvent(&r, seOpened);
    EXPECT_TRUE(fft.hasTables());
    EXPECT_EQ(ouvinte.recebidos, std::vector<int>{2});
    fft.SourceEvent(&r, seClosed);
    EXPECT_TRUE(fft.hasTables());
    EXPECT_EQ(ouvinte.recebidos, std::vector<int>{2});
}

// With tables present, a new size rebuilds them at once and clears the history to zeros.
TEST(TFFT, ANewBufferSizeRebuildsExistingTablesAtOnce) {
    Espectro e({1, 2, 3, 4}, 4, 4);
    e.g->entrada->record(1);
    ASSERT_TRUE(e.fft.hasTables());
    e.fft.setBufSize(16);
    EXPECT_TRUE(e.fft.hasTables());
    EXPECT_EQ(e.fft.getSize(), 16);
    EXPECT_EQ(e.fft.GetHistory(), std::vector<double>(16, 0.0));
}

// The new source's 64-sample buffers raise the size to 64, and its constant 9 gives a bin-0
// magnitude of 9 × 64 / √64 = 72; the old recorder's listener slot is cleared.
TEST(TFFT, ASourceWithLargerBuffersResizesTablesThatExist) {
    Espectro e({1, 2, 3, 4}, 4, 4);
    e.g->entrada->record(1);
    std::vector<int16_t> amostras(64, 9);
    auto outro = gravadorDeAmostras(kMono16, bytesDe16(amostras), 64);
    e.fft.setSource(&outro->recorder);
    EXPECT_EQ(e.fft.getSize(), 64);
    ASSERT_EQ(outro->entrada->record(1), 1);
    EXPECT_EQ(e.fft.GetHistory(), std::vector<double>(64, 9.0));
    EXPECT_NEAR(e.fft.GetMagnitude(0), 9.0 * 64 / 8, 1e-9);
    EXPECT_EQ(e.g->recorder.getListener(5).code, nullptr) << "the old source no longer calls it";
}

// When the recorder is destroyed, the transform forgets it and drops its tables; when the
// transform is destroyed, the recorder's slot is cleared and recording goes on.
TEST(TFFT, ForgetsASourceThatGoesAwayAndTheSourceForgetsATransformThatGoes) {
    auto fft = std::make_unique<TFFT>();
    {
        auto g = gravadorDeAmostras(kMono16, bytesDe16({1, 2}), 2);
        fft->setSource(&g->recorder);
        g->entrada->record(1);
        ASSERT_TRUE(fft->hasTables());
    }
    EXPECT_EQ(fft->getSource(), nullptr);
    EXPECT_FALSE(fft->hasTables());
    EXPECT_EQ(fft->GetMagnitude(0), 0.0);

    auto g = gravadorDeAmostras(kMono16, bytesDe16({1, 2}), 2);
    fft->setSource(&g->recorder);
    EXPECT_EQ(g->recorder.getListener(5).data, fft.get());
    fft.reset();
    EXPECT_EQ(g->recorder.getListener(5).code, nullptr);
    EXPECT_EQ(g->entrada->record(1), 1) << "recording goes on without it";
}

// A transform that has never been sized has 1024 bins, so only indexes from 0 to 1023 are
// accepted.
TEST(TFFT, BinIndexesOutsideTheTransformAreRefused) {
    TFFT fft;
    EXPECT_THROW(fft.GetMagnitude(-1), OutOfBoundsException);
    EXPECT_THROW(fft.GetMagnitude(1024), OutOfBoundsException);
    EXPECT_THROW(fft.GetBarValue(1024), OutOfBoundsException);
    EXPECT_NO_THROW(fft.GetMagnitude(1023));
}
