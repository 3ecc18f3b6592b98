/*
 * Checks FileWaveInput, which parses a RIFF WAVE byte image into a WaveFormat plus its sample
 * bytes and then acts as a recording device limited to that format. fromWav either returns the
 * input or throws InvalidFileException, and load throws FileNotFoundException for a missing path.
 * The last test drives a recorded tone through a recorder into a TFFT and checks the pitch it
 * finds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestPaths.h"
#include "WaveTestUtil.h"
#include "foundation/DException.h"
#include "playback/FileWaveInput.h"
#include "playback/TFFT.h"

using namespace TesteWave;

// An unknown LIST chunk between fmt and data is skipped. The format keeps channels, rate and bits,
// and the samples are the data chunk's bytes.
TEST(FileWaveInput, ReadsTheFormatAndSamplesPastOtherChunks) {
    const auto wav = riff({umChunk("fmt ", chunkFmt(1, 2, 22050, 16)), umChunk("LIST", {1, 2, 3}),
                           umChunk("data", {1, 0, 2, 0, 3, 0, 4, 0})});
    const auto e = FileWaveInput::fromWav(wav);
    EXPECT_EQ(e->getFileFormat(), (WaveFormat{2, 22050, 16}));
    EXPECT_EQ(e->getSamples(), (std::vector<uint8_t>{1, 0, 2, 0, 3, 0, 4, 0}));
}

// A mono 16-bit frame is two bytes, so of three data bytes only the first two are kept.
TEST(FileWaveInput, KeepsOnlyWholeFrames) {
    const auto e = FileWaveInput::fromWav(riff({umChunk("fmt ", chunkFmt(1, 1, 11025, 16)), umChunk("data", {1, 2, 3})}));
    EXPECT_EQ(e->getSamples(), (std::vector<uint8_t>{1, 2}));
}

TEST(FileWaveInput, RefusesBytesThatHoldNoUsableWave) {
    const auto fmt8 = umChunk("fmt ", chunkFmt(1, 1, 11025, 8));
    const auto dados = umChunk("data", {128, 128});
    auto cortado = riff({fmt8, dados});
    cortado.resize(cortado.size() - 1);
    auto alinhamentoErrado = chunkFmt(1, 2, 11025, 16);
    // Bytes 12 and 13 of a fmt body hold the block alignment. For two 16-bit channels that is 4,
    // so a value of 3 must be refused.
    alinhamentoErrado[12] = 3;
    auto semWave = riff({fmt8, dados});
    // Byte 8 of the RIFF header starts the WAVE tag, so overwriting it leaves a RIFF that is not
    // WAVE.
    semWave[8] = 'X';
    auto chunkEnorme = riff({fmt8});
    // A data chunk that claims 0xFFFFFFFF bytes while only two follow.
    chunkEnorme.insert(chunkEnorme.end(), {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2});

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> casos = {
        {"empty", {}},
        {"too short", {'R', 'I', 'F', 'F'}},
        {"not RIFF WAVE", semWave},
        {"truncated samples", cortado},
        {"chunk size past the end", chunkEnorme},
        {"short format chunk", riff({umChunk("fmt ", {1, 0, 1, 0}), dados})},
        {"floating point", riff({umChunk("fmt ", chunkFmt(3, 1, 11025, 32)), dados})},
        {"24 bits", riff({umChunk("fmt ", chunkFmt(1, 1, 11025, 24)), dados})},
        {"three channels", riff({umChunk("fmt ", chunkFmt(1, 3, 11025, 8)), dados})},
        {"no frequency", riff({umChunk("fmt ", chunkFmt(1, 1, 0, 8)), dados})},
        {"block alignment off", riff({umChunk("fmt ", alinhamentoErrado), dados})},
        {"samples before format", riff({dados, fmt8})},
        {"no samples", riff({fmt8})},
    };
    for (const auto& [nome, bytes] : casos) {
        EXPECT_THROW(FileWaveInput::fromWav(bytes), InvalidFileException) << nome;
    }
}

// Only its own format is accepted, for device ids -1 and 0. Device id 1 is refused even with that
// same format.
TEST(FileWaveInput, RecordsOnlyItsOwnFormat) {
    FileWaveInput e({1, 11025, 8}, {128});
    EXPECT_EQ(e.queryFormat(-1, {1, 11025, 8}), MMResult::NoError);
    EXPECT_EQ(e.queryFormat(0, {1, 11025, 16}), MMResult::BadFormat);
    EXPECT_EQ(e.queryFormat(0, {1, 8000, 8}), MMResult::BadFormat);
    EXPECT_EQ(e.queryFormat(1, {1, 11025, 8}), MMResult::BadDeviceId);
}

TEST(FileWaveInput, AMissingFileIsNotFound) {
    EXPECT_THROW(FileWaveInput::load(TestPaths::dados("wavein/none.wav")), FileNotFoundException);
}

// The recorder reads 1024-frame buffers, and the file's four buffers give 4096 frames, the FFT's
// size. Asking record for ten buffers therefore records only the four that exist.
TEST(FileWaveInput, ARecordedToneReachesTheSpectrumAtItsPitch) {
    auto e = FileWaveInput::load(TestPaths::dados("wavein/a440-mono8.wav"));
    ASSERT_EQ(e->getFileFormat(), (WaveFormat{1, 11025, 8}));
    Gravador<FileWaveInput> g(std::move(e));
    g.recorder.setBufSize(1024);
    TFFT fft;
    fft.setBufSize(4096);
    fft.setSource(&g.recorder);
    g.recorder.Open();
    g.recorder.Start();
    EXPECT_EQ(g.entrada->record(10), 4) << "the file holds four buffers";
    // The search starts at bin 1, so bin 0 never takes part; 8-bit samples sit around 128 and
    // would load that bin.
    int pico = 1;
    for (int k = 1; k < fft.GetBarCount(); ++k) {
        if (fft.GetMagnitude(k) > fft.GetMagnitude(pico)) {
            pico = k;
        }
    }
    // 440 * 4096 / 11025 is about 163.47, so the peak must be bin 163. Its frequency must lie
    // within one bin width, 11025 / 4096 or about 2.69 Hz, of 440.
    EXPECT_EQ(pico, std::lround(440.0 * 4096 / 11025));
    EXPECT_NEAR(fft.GetBarFrequency(pico), 440, 11025.0 / 4096);
}
