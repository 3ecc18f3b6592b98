/*
 * Tests TRecorder, which takes sample buffers from a wave input the test drives and hands them to
 * listener slots and to OnSample. Most tests build a Gravador: the recorder owns the input, the
 * test keeps a raw pointer to it, and auto-start is turned off. The usual order is Open, then
 * Start, then the input's record(n), which makes n buffers come back to the recorder. Auto-start
 * waits until the input's deliverMessages runs. The checks cover defaults, change events, the
 * buffer ring, sample scaling, listener slots, device errors and auto-start.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "WaveTestUtil.h"
#include "playback/EInOutError.h"
#include "playback/SyntheticWaveInput.h"
#include "playback/TRecorder.h"

using namespace TesteWave;

namespace {

// Field order is channels, frequency, bits, as the Assign check in the second test shows. kMono8
// is the recorder's default quality; kMono16 is the same at 16 bits.
constexpr WaveFormat kMono8{1, 11025, 8};
constexpr WaveFormat kMono16{1, 11025, 16};

// A listener that writes down every call it gets.
class Ouvinte : public TComponent {
public:
    // The log is not owned and must outlive the listener. The name prefixes every entry, so one
    // log can show which listener was called.
    explicit Ouvinte(std::vector<std::string>* diario, std::string nome = "")
        : diario_(diario), nome_(std::move(nome)) {}
    // Appends the name followed by the event code, e.g. "a2" for listener "a" told code 2.
    void evento(TComponent*, int what) { diario_->push_back(nome_ + std::to_string(what)); }
    // Binds evento to this object, so a slot's data pointer is this Ouvinte, which the slot tests
    // compare against.
    TListenerMethod metodo() { return TListenerMethod::of<&Ouvinte::evento>(this); }

private:
    std::vector<std::string>* diario_;
    std::string nome_;
};

// A recorder over silence, with auto-start off because Gravador's constructor turns it off.
std::unique_ptr<Gravador<SyntheticWaveInput>> gravadorSilencioso() {
    return std::make_unique<Gravador<SyntheticWaveInput>>(
        std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence()));
}

} // namespace

// Expected defaults: device id -1, mono 11025 Hz 8-bit, 256-sample buffers, auto-start on, and
// closed until Open.
TEST(TRecorder, StartsWithTheDefaultDeviceAndFormat) {
    TRecorder r(std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence()));
    EXPECT_EQ(r.getDevice().getId(), -1);
    EXPECT_EQ(r.getQuality().getChannels(), 1);
    EXPECT_EQ(r.getQuality().getFrequency(), 11025);
    EXPECT_EQ(r.getQuality().getBitsPerSample(), 8);
    EXPECT_EQ(r.getBufSize(), 256);
    EXPECT_TRUE(r.getAutoStart());
    EXPECT_FALSE(r.isOpen());
}

// Writing the value already held fires nothing, so the first three writes count 0 and the three
// differing ones count 3. Assign copies the whole format. On a device id, Assign fires OnChange
// once when the id changes.
TEST(TRecorder, ParameterWritersFireOnChangeOnlyForADifferentValue) {
    TAudioLineParameters q;
    int mudancas = 0;
    q.OnChange = [&] { ++mudancas; };
    q.setChannels(1);
    q.setFrequency(11025);
    q.setBitsPerSample(8);
    EXPECT_EQ(mudancas, 0);
    q.setChannels(2);
    q.setFrequency(22050);
    q.setBitsPerSample(16);
    EXPECT_EQ(mudancas, 3);

    TAudioLineParameters outra;
    outra.Assign(q);
    EXPECT_EQ(outra.getFormat(), (WaveFormat{2, 22050, 16}));

    TWaveInDeviceID id;
    int mudancasId = 0;
    id.OnChange = [&] { ++mudancasId; };
    id.setId(-1);
    EXPECT_EQ(mudancasId, 0);
    TWaveInDeviceID tres;
    tres.setId(3);
    id.Assign(tres);
    EXPECT_EQ(id.getId(), 3);
    EXPECT_EQ(mudancasId, 1);
}

// Open queues 7 buffers. Each buffer that comes back is handed on and queued again, so the count
// stays 7 after every record(1). The position grows by the buffer size each time: 12 buffers × 100
// samples = 1200.
TEST(TRecorder, OpenQueuesSevenBuffersAndKeepsSevenQueuedAsBuffersComeBack) {
    auto g = gravadorSilencioso();
    g->recorder.setBufSize(100);
    g->recorder.Open();
    EXPECT_TRUE(g->recorder.isOpen());
    EXPECT_EQ(g->entrada->getQueuedCount(), 7);
    g->recorder.Start();
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(g->entrada->record(1), 1);
        EXPECT_EQ(g->entrada->getQueuedCount(), 7) << "after buffer " << i;
        EXPECT_EQ(g->recorder.GetSampleCount(), 100);
    }
    EXPECT_EQ(g->recorder.getSamplePos(), 1200u);
}

TEST(TRecorder, HandsBuffersOverInRecordingOrderAroundTheRing) {
    // Sample k holds the value k, so the first sample of each buffer says which one it is.
    std::vector<int16_t> amostras(20 * 16);
    // Fills 0..319, which is 20 buffers of 16 samples, so buffer i starts with the value i × 16.
    std::iota(amostras.begin(), amostras.end(), int16_t{0});
    auto g = gravadorDeAmostras(kMono16, bytesDe16(amostras), 16);
    std::vector<int> primeiros;
    // Runs once per buffer handed over, reading that buffer's first sample. With 20 buffers over a
    // ring of 7, the ring wraps more than twice and the order must still hold.
    g->recorder.OnSample = [&] { primeiros.push_back(g->recorder.GetSample(0)); };
    EXPECT_EQ(g->entrada->record(20), 20);
    std::vector<int> esperados(20);
    for (int i = 0; i < 20; ++i) {
        esperados[i] = i * 16;
    }
    EXPECT_EQ(primeiros, esperados);
    // The last buffer's last sample is 20 × 16 − 1 = 319.
    EXPECT_EQ(g->recorder.GetSample(15), 20 * 16 - 1);
}

TEST(TRecorder, TakeBufferWithoutAReturnedBufferChangesNothing) {
    auto g = gravadorDeAmostras(kMono16, bytesDe16({5, 6, 7, 8}), 2);
    g->entrada->record(1);
    // record(1) has already handed the only returned buffer over. TakeBuffer then finds nothing,
    // returns 0, and leaves the current buffer (2 samples, first 5) as it was.
    EXPECT_EQ(g->recorder.TakeBuffer(), 0);
    EXPECT_EQ(g->recorder.GetSampleCount(), 2);
    EXPECT_EQ(g->recorder.GetSample(0), 5);
}

// Five samples in buffers of 4: the first buffer takes 1–4 and the second gets only 5. The count
// is therefore 1, not 4.
TEST(TRecorder, APartlyFilledBufferCountsOnlyItsRecordedSamples) {
    auto g = gravadorDeAmostras(kMono16, bytesDe16({1, 2, 3, 4, 5}), 4);
    g->entrada->record(2);
    EXPECT_EQ(g->recorder.GetSampleCount(), 1);
    EXPECT_EQ(g->recorder.GetSample(0), 5);
}

// Expected scaling. 8-bit mono is (byte − 128) × 64: 255 → 8128 and 0 → −8192. 8-bit stereo sums
// both channels' (byte − 128) and scales by 128: (127 + 127) × 128 = 32512, and frame 1 of the
// mixed case gives (0 + 127) × 128 = 16256. 16-bit stereo averages and truncates toward zero: (−3
// + 0) / 2 = −1. Other layouts return the raw byte at the index.
TEST(TRecorder, ScalesSamplesToTheSixteenBitRange) {
    struct Caso {
        const char* nome;
        WaveFormat formato;
        std::vector<uint8_t> bytes;
        int indice;
        int esperado;
    };
    auto w = [](std::initializer_list<int16_t> v) { return bytesDe16(v); };
    const std::vector<Caso> casos = {
        {"mono 8 silence", kMono8, {128}, 0, 0},
        {"mono 8 top", kMono8, {255}, 0, 8128},
        {"mono 8 bottom", kMono8, {0}, 0, -8192},
        {"mono 16 signed", kMono16, w({-32768, 1234}), 1, 1234},
        {"mono 16 lowest", kMono16, w({-32768}), 0, -32768},
        {"stereo 8 top", {2, 11025, 8}, {255, 255}, 0, 32512},
        {"stereo 8 bottom", {2, 11025, 8}, {0, 0}, 0, -32768},
        {"stereo 8 mixed", {2, 11025, 8}, {9, 9, 128, 255}, 1, 16256},
        {"stereo 16 mean", {2, 11025, 16}, w({1000, 3000}), 0, 2000},
        {"stereo 16 truncates toward zero", {2, 11025, 16}, w({-3, 0}), 0, -1},
        {"stereo 16 extremes", {2, 11025, 16}, w({-32768, -32768}), 0, -32768},
        {"three channels: the byte itself", {3, 11025, 8}, {10, 20, 30}, 1, 20},
        {"24 bits: the byte itself", {1, 11025, 24}, {1, 2, 250}, 2, 250},
    };
    for (const auto& c : casos) {
        // One buffer holds exactly the given bytes, e.g. two 16-bit stereo samples are 4 bytes / 4
        // bytes per frame = 1 frame.
        const int quadros = static_cast<int>(c.bytes.size()) / c.formato.bytesPerFrame();
        auto g = gravadorDeAmostras(c.formato, c.bytes, quadros);
        ASSERT_EQ(g->entrada->record(1), 1) << c.nome;
        EXPECT_EQ(g->recorder.GetSample(c.indice), c.esperado) << c.nome;
    }
}

// Before any buffer is taken, and for an index below 0 or at or past the buffer's length,
// GetSample returns 0.
TEST(TRecorder, SampleOutsideTheBufferTakenLastIsSilence) {
    auto g = gravadorDeAmostras(kMono16, bytesDe16({7, 7, 7, 7}), 4);
    EXPECT_EQ(g->recorder.GetSample(0), 0) << "no buffer taken yet";
    g->entrada->record(1);
    EXPECT_EQ(g->recorder.GetSample(3), 7);
    EXPECT_EQ(g->recorder.GetSample(4), 0);
    EXPECT_EQ(g->recorder.GetSample(-1), 0);
    EXPECT_EQ(g->recorder.GetSample(1 << 30), 0);
}

// There are six slots, and AddListener fills the highest free one. Listener 0 lands in slot 5 and
// listener 5 in slot 0, and the seventh is dropped. Destroying listener 2 empties slot 3, which
// the next AddListener then fills.
TEST(TRecorder, ListenersFillTheHighestFreeSlotAndASeventhIsIgnored) {
    TRecorder r(std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence()));
    std::vector<std::string> diario;
    std::vector<std::unique_ptr<Ouvinte>> ouvintes;
    for (int i = 0; i < 7; ++i) {
        ouvintes.push_back(std::make_unique<Ouvinte>(&diario, std::string(1, static_cast<char>('a' + i))));
        r.AddListener(ouvintes.back()->metodo());
    }
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(r.getListener(slot).data, ouvintes[5 - slot].get()) << slot;
    }
    ouvintes[2].reset();
    EXPECT_EQ(r.getListener(3).code, nullptr) << "a destroyed listener frees its slot";
    r.AddListener(ouvintes[6]->metodo());
    EXPECT_EQ(r.getListener(3).data, ouvintes[6].get());
}

// Adding a, b, a puts a in slots 5 and 3 and b in slot 4. Removing a must clear both of a's slots
// and leave b alone.
TEST(TRecorder, RemoveListenerClearsEverySlotHoldingThatMethod) {
    TRecorder r(std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence()));
    std::vector<std::string> diario;
    Ouvinte a(&diario, "a");
    Ouvinte b(&diario, "b");
    r.AddListener(a.metodo());
    r.AddListener(b.metodo());
    r.AddListener(a.metodo());
    r.RemoveListener(a.metodo());
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_NE(r.getListener(slot).data, &a);
    }
    EXPECT_EQ(r.getListener(4).data, &b);
}

// a sits in slot 5 and b in slot 4. Lower slots are told first, so b comes before a. The codes 2,
// 0 and 1 go with opening, data and closing, and OnSample runs after the listeners' data call.
TEST(TRecorder, TellsListenersInSlotOrderOfOpeningDataAndClosingThenOnSample) {
    auto g = gravadorSilencioso();
    std::vector<std::string> diario;
    Ouvinte a(&diario, "a");
    Ouvinte b(&diario, "b");
    g->recorder.AddListener(a.metodo()); // slot 5
    g->recorder.AddListener(b.metodo()); // slot 4
    g->recorder.OnSample = [&] { diario.push_back("sample"); };
    g->recorder.Open();
    g->recorder.Start();
    g->entrada->record(1);
    g->recorder.Stop();
    g->entrada->deliverMessages();
    EXPECT_EQ(diario, (std::vector<std::string>{"b2", "a2", "b0", "a0", "sample", "b1", "a1"}));

    // Close frees what the device reports to: its closing message is no longer heard.
    diario.clear();
    // Close followed by deliverMessages must log nothing.
    g->recorder.Open();
    g->recorder.Close();
    g->entrada->deliverMessages();
    EXPECT_EQ(diario, std::vector<std::string>{});

    // Opening again after Close reports to a new one.
    g->recorder.Open();
    g->recorder.Start();
    g->entrada->record(1);
    // Only the open and data entries appear here, because no Stop or delivery follows.
    EXPECT_EQ(diario, (std::vector<std::string>{"b2", "a2", "b0", "a0", "sample"}));
}

// OnSample calls Stop on the first buffer. The input still reports 3 recorded, but the later two
// are not handed on, and afterwards the recorder shows 0 samples and sample 0 reads 0.
TEST(TRecorder, BuffersStillOnTheWayWhenTheDeviceClosesAreNotHandedOn) {
    auto g = gravadorSilencioso();
    int amostras = 0;
    g->recorder.OnSample = [&] {
        ++amostras;
        g->recorder.Stop();
    };
    g->recorder.Open();
    g->recorder.Start();
    EXPECT_EQ(g->entrada->record(3), 3);
    EXPECT_EQ(amostras, 1);
    EXPECT_EQ(g->recorder.GetSampleCount(), 0);
    EXPECT_EQ(g->recorder.GetSample(0), 0);
}

TEST(TRecorder, DeviceErrorsRaiseEInOutErrorWithTheCallAndTheErrorText) {
    struct Caso {
        const char* nome;
        int dispositivos;
        int erroConsulta;
        int erroAbertura;
        WaveFormat formato;
        int bufSize;
        std::string mensagem;
        int codigo;
    };
    const std::vector<Caso> casos = {
        {"no device", 0, 0, 0, kMono8, 256, "waveInOpenQuery: No driver present", 6},
        {"format refused", 1, 32, 0, kMono8, 256, "waveInOpenQuery: The device cannot record in this format", 32},
        {"device busy", 1, 0, 4, kMono8, 256, "waveInOpen: The device is already in use by another program", 4},
        {"no memory", 1, 0, 7, kMono8, 256, "waveInOpen: Unable to allocate or lock memory", 7},
        {"error number without a text", 1, 0, 9, kMono8, 256, "waveInOpen: MMERR_???", 9},
        {"unknown error number", 1, 0, 99, kMono8, 256, "waveInOpen: MMERR_???", 99},
        {"no whole bytes per sample", 1, 0, 0, {1, 11025, 12}, 256,
         "waveInOpenQuery: The device cannot record in this format", 32},
        {"no channels", 1, 0, 0, {0, 11025, 8}, 256, "waveInOpenQuery: The device cannot record in this format", 32},
        {"empty buffers", 1, 0, 0, kMono8, 0, "waveInOpen: An invalid parameter was passed", 11},
        {"ring too large", 1, 0, 0, {2, 11025, 16}, 1 << 30, "waveInOpen: Unable to allocate or lock memory", 7},
    };
    for (const auto& c : casos) {
        auto g = gravadorSilencioso();
        g->entrada->setNumDevs(c.dispositivos);
        g->entrada->setQueryResult(c.erroConsulta);
        g->entrada->setOpenResult(c.erroAbertura);
        // Frequency is not set, so it stays at 11025.
        g->recorder.getQuality().setChannels(c.formato.channels);
        g->recorder.getQuality().setBitsPerSample(c.formato.bitsPerSample);
        g->recorder.setBufSize(c.bufSize);
        try {
            g->recorder.Start();
            ADD_FAILURE() << c.nome << ": no error";
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem) << c.nome;
            EXPECT_EQ(e.ErrorCode, c.codigo) << c.nome;
        }
        EXPECT_FALSE(g->recorder.isOpen()) << c.nome;
    }
}

// After a failed open, Open, Start and getSamplePos neither throw nor try again, so the open count
// stays 1. Only Stop, Reset or a new buffer size allow the next Open to reach the input, which
// raises the count to 2.
TEST(TRecorder, AFailedOpenIsNotTriedAgainUntilStopResetOrANewBufferSize) {
    struct Caso {
        const char* nome;
        void (*liberar)(TRecorder&);
    };
    const std::vector<Caso> casos = {
        {"Stop", [](TRecorder& r) { r.Stop(); }},
        {"Reset", [](TRecorder& r) { r.Reset(); }},
        {"BufSize", [](TRecorder& r) { r.setBufSize(128); }},
    };
    for (const auto& c : casos) {
        auto g = gravadorSilencioso();
        g->entrada->setOpenResult(MMResult::Allocated);
        EXPECT_THROW(g->recorder.Open(), EInOutError) << c.nome;
        EXPECT_EQ(g->entrada->getOpenCount(), 1);
        EXPECT_NO_THROW(g->recorder.Open()) << c.nome;
        EXPECT_NO_THROW(g->recorder.Start()) << c.nome;
        EXPECT_NO_THROW(g->recorder.getSamplePos()) << c.nome;
        EXPECT_EQ(g->entrada->getOpenCount(), 1) << c.nome;
        EXPECT_FALSE(g->recorder.isOpen());

        c.liberar(g->recorder);
        g->entrada->setOpenResult(0);
        g->recorder.Open();
        EXPECT_EQ(g->entrada->getOpenCount(), 2) << c.nome;
        EXPECT_TRUE(g->recorder.isOpen()) << c.nome;
    }
}

// Setting the buffer size on an open recorder closes both the recorder and the input. The next
// opening uses 40-sample buffers.
TEST(TRecorder, ANewBufferSizeClosesTheDeviceAndTheNextOpeningUsesIt) {
    auto g = gravadorSilencioso();
    g->recorder.Open();
    g->recorder.Start();
    g->recorder.setBufSize(40);
    EXPECT_FALSE(g->recorder.isOpen());
    EXPECT_FALSE(g->entrada->isOpen());
    g->recorder.Open();
    g->recorder.Start();
    g->entrada->record(1);
    EXPECT_EQ(g->recorder.GetSampleCount(), 40);
    EXPECT_EQ(g->recorder.GetData().size(), 40u);
}

// getSamplePos opens a closed recorder and reports 0. After three 10-sample buffers it reports 30.
TEST(TRecorder, SamplePositionOpensTheDeviceWhenNeeded) {
    auto g = gravadorSilencioso();
    g->recorder.setBufSize(10);
    EXPECT_EQ(g->recorder.getSamplePos(), 0u);
    EXPECT_TRUE(g->recorder.isOpen());
    g->recorder.Start();
    g->entrada->record(3);
    EXPECT_EQ(g->recorder.getSamplePos(), 30u);
}

// The file input offers one device, id 0. CanRecord tests the current quality and device against
// it, and QueryFormat also tests the frequency.
TEST(TRecorder, AsksTheDeviceAboutFormatsAndDevices) {
    Gravador<FileWaveInput> g(std::make_unique<FileWaveInput>(kMono16, bytesDe16({1})));
    EXPECT_EQ(g.recorder.GetNumDevs(), 1);
    EXPECT_FALSE(g.recorder.CanRecord()) << "the file holds 16-bit samples, the default is 8";
    EXPECT_TRUE(g.recorder.QueryFormat(11025, 1, 16));
    EXPECT_FALSE(g.recorder.QueryFormat(22050, 1, 16));
    g.recorder.getQuality().setBitsPerSample(16);
    EXPECT_TRUE(g.recorder.CanRecord());
    g.recorder.getDevice().setId(1);
    EXPECT_FALSE(g.recorder.CanRecord()) << "there is only device 0";
}

// Auto-start runs only once deliverMessages does. setAutoStart(false) right after construction
// therefore still cancels it. On failure the title and "EInOutError " plus the message go to
// OnAutoStartError.
TEST(TRecorder, AutoStartRunsOnceTheCreatorHadItsSay) {
    {
        auto e = std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence());
        auto* entrada = e.get();
        TRecorder r(std::move(e));
        EXPECT_FALSE(r.isRunning());
        entrada->deliverMessages();
        EXPECT_TRUE(r.isRunning());
        EXPECT_TRUE(r.isOpen());
    }
    {
        auto e = std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence());
        auto* entrada = e.get();
        TRecorder r(std::move(e));
        r.setAutoStart(false);
        entrada->deliverMessages();
        EXPECT_FALSE(r.isRunning());
        EXPECT_FALSE(r.isOpen());
    }
    {
        auto e = std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::silence());
        auto* entrada = e.get();
        entrada->setNumDevs(0);
        TRecorder r(std::move(e));
        std::string titulo, texto;
        r.OnAutoStartError = [&](const std::string& t, const std::string& m) {
            titulo = t;
            texto = m;
        };
        entrada->deliverMessages();
        EXPECT_EQ(titulo, "EntradaAudio auto-start");
        EXPECT_EQ(texto, "EInOutError waveInOpenQuery: No driver present");
    }
}

// With no input given, there are zero devices and Open throws with the NoDriver code.
TEST(TRecorder, WithoutAnInstalledCaptureThereIsNoDevice) {
    TRecorder r;
    r.setAutoStart(false);
    EXPECT_EQ(r.GetNumDevs(), 0);
    try {
        r.Open();
        FAIL() << "opened without a device";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, MMResult::NoDriver);
    }
}
