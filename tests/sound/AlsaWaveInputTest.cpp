/*
 * Tests ALSA capture through TRecorder: how negative open errors map to device error numbers, the
 * failure path when no capture device exists or the device name is unknown, and recording from
 * ALSA's null device. Buffers reach TRecorder's OnSample, its listeners and a TFFT only while the
 * Qt event loop runs, so the tests pump it with processarAte and processEvents. The Qt application
 * must exist first, which garantirAplicacao ensures. Tests whose hardware condition does not hold
 * on the machine skip themselves.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cerrno>
#include <string>
#include <vector>

#include "AplicacaoQt.h"
#include "playback/EInOutError.h"
#include "playback/TFFT.h"
#include "playback/TRecorder.h"
#include "platform/wavein/AlsaWaveInput.h"

namespace {

// Runs the event loop until `feito` holds or ten seconds pass (only a guard against hanging).
template <class F> bool processarAte(F feito) {
    // Polls in slices of up to 20 ms and checks feito once more at the end, so a condition that
    // turns true on the last pass still counts.
    QElapsedTimer relogio;
    relogio.start();
    while (!feito() && relogio.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return feito();
}

// Counts the devices of a default-constructed input; zero means there is nothing to record from.
bool haCaptura() {
    return AlsaWaveInput().getNumDevs() > 0;
}

// Keeps, in arrival order, each event code the recorder sends to its listeners.
class Ouvinte : public TComponent {
public:
    void evento(TComponent*, int what) { recebidos.push_back(what); }
    std::vector<int> recebidos;
};

} // namespace

TEST(AlsaWaveInput, OpeningErrorsBecomeTheDeviceErrorNumbers) {
    // Busy and try-again both map to Allocated; the three missing-device errors all map to
    // NoDriver.
    const std::vector<std::pair<int, int>> casos = {
        {-EBUSY, MMResult::Allocated}, {-EAGAIN, MMResult::Allocated}, {-ENOMEM, MMResult::NoMem},
        {-ENOENT, MMResult::NoDriver}, {-ENODEV, MMResult::NoDriver},  {-ENXIO, MMResult::NoDriver},
    };
    for (const auto& [erro, codigo] : casos) {
        EXPECT_EQ(AlsaWaveInput::errorFromOpen(erro), codigo) << erro;
    }
}

TEST(AlsaWaveInput, WithoutACaptureDeviceOpeningFailsAtOnceWithNoDriver) {
    if (haCaptura()) {
        GTEST_SKIP() << "this machine has a capture device";
    }
    garantirAplicacao();
    // The factory is installed only while the recorder is built, so it gets an AlsaWaveInput. It
    // is cleared right after so no later test inherits it.
    AlsaWaveInput::installFactory();
    TRecorder recorder;
    WaveInput::installFactory(nullptr);
    recorder.setAutoStart(false);
    recorder.setBufSize(4069);
    EXPECT_EQ(recorder.GetNumDevs(), 0);
    EXPECT_FALSE(recorder.CanRecord());
    try {
        recorder.Open();
        FAIL() << "opened without a device";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, MMResult::NoDriver);
        EXPECT_EQ(std::string(e.what()), "waveInOpenQuery: No driver present");
    }
    EXPECT_NO_THROW(recorder.Start()) << "a failed open is not tried again";
    // Stop and Close then run on a recorder that never opened; the last processEvents lets
    // anything they queued run before isOpen is checked.
    recorder.Stop();
    recorder.Close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(recorder.isOpen());
}

TEST(AlsaWaveInput, AnUnknownDeviceHasNoDriver) {
    // A device name ALSA does not know yields no devices, NoDriver from both queryFormat and open,
    // and a closed input.
    AlsaWaveInput entrada("fretwyn_no_such_device");
    EXPECT_EQ(entrada.getNumDevs(), 0);
    EXPECT_EQ(entrada.queryFormat(-1, WaveFormat{}), MMResult::NoDriver);
    EXPECT_EQ(entrada.open(-1, WaveFormat{}, [](WaveInMessage, WaveBuffer*) {}), MMResult::NoDriver);
    EXPECT_FALSE(entrada.isOpen());
}

// ALSA's null device records without a sound card, so the capture path runs here too.
TEST(AlsaWaveInput, RecordsBuffersFromADeviceOnTheEventLoop) {
    garantirAplicacao();
    AlsaWaveInput sonda("null");
    // Device -1 with a default WaveFormat must be accepted. The null device rejects the format 1,
    // 11025, 12 and device index 3.
    ASSERT_EQ(sonda.queryFormat(-1, WaveFormat{}), MMResult::NoError);
    EXPECT_EQ(sonda.queryFormat(-1, WaveFormat{1, 11025, 12}), MMResult::BadFormat);
    EXPECT_EQ(sonda.queryFormat(3, WaveFormat{}), MMResult::BadDeviceId);

    TRecorder recorder(std::make_unique<AlsaWaveInput>("null"));
    recorder.setAutoStart(false);
    // OnSample checks that each buffer holds 256 samples; after 20 buffers the sample position is
    // at least 20 × 256 = 5120.
    recorder.setBufSize(256);
    TFFT fft;
    fft.setBufSize(1024);
    fft.setSource(&recorder);
    Ouvinte ouvinte;
    recorder.AddListener(TListenerMethod::of<&Ouvinte::evento>(&ouvinte));
    int amostras = 0;
    recorder.OnSample = [&] {
        ++amostras;
        EXPECT_EQ(recorder.GetSampleCount(), 256);
    };
    recorder.Open();
    recorder.Start();
    EXPECT_EQ(amostras, 0) << "buffers arrive through the event loop, not inside Start";
    ASSERT_TRUE(processarAte([&] { return amostras >= 20; }));
    EXPECT_TRUE(fft.hasTables());
    EXPECT_GE(recorder.getSamplePos(), 20u * 256);
    ASSERT_FALSE(ouvinte.recebidos.empty());
    EXPECT_EQ(ouvinte.recebidos.front(), 2);

    // Waits until the listener's last code is 1, then the count taken at Stop must not grow, so
    // buffers still queued at Stop are not delivered.
    recorder.Stop();
    const int aoParar = amostras;
    ASSERT_TRUE(processarAte([&] { return ouvinte.recebidos.back() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(amostras, aoParar) << "nothing recorded after Stop reaches the listeners";

    // It opens again after Stop, and Close ends it without anything left running.
    recorder.Start();
    ASSERT_TRUE(processarAte([&] { return amostras >= aoParar + 5; }));
    // Close is called while recording; one more pass of the loop must deliver nothing further.
    recorder.Close();
    const int aoFechar = amostras;
    QCoreApplication::processEvents();
    EXPECT_EQ(amostras, aoFechar);
}
