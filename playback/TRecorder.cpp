/*
 * Records through a WaveInput into one byte vector cut into kBuffers equal buffers. GetHandle
 * opens the device lazily from the quality format and bufSize_ and queues every buffer but the
 * last; a failed attempt is not retried until Stop, Reset or CloseDevice clears it. Each Data
 * message from the current window generation takes the next buffer, queues the one before it
 * again, then notifies listeners and OnSample. CloseDevice frees the ring and forgets the buffer
 * taken last.
 */
#include "playback/TRecorder.h"

#include <algorithm>
#include <cstring>

#include "foundation/DException.h"
#include "playback/EInOutError.h"
#include "playback/MMErrorText.h"

namespace {

// Larger rings are refused as a lack of memory rather than tried.
constexpr std::size_t kMaxRingBytes = 64u << 20;

// Used both for codes the device returns and for errors found here, so callers see one exception
// type carrying the call name and the code's text.
[[noreturn]] void falhar(const char* chamada, int codigo) {
    throw EInOutError(std::string(chamada) + ": " + MMErrorText(codigo), codigo);
}

int16_t palavra(const uint8_t* p) {
    int16_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

TRecorder::TRecorder() : TRecorder(WaveInput::create()) {}

TRecorder::TRecorder(std::unique_ptr<WaveInput> entrada)
    : entrada_(std::move(entrada)), device_(std::make_unique<TWaveInDeviceID>()),
      quality_(std::make_unique<TAudioLineParameters>()) {
    // A null input falls back to the program's input, so entrada_ is never null afterwards.
    if (!entrada_) {
        entrada_ = WaveInput::create();
    }
    criarJanela();
    // The auto start runs once the creator has had the chance to turn it off.
    entrada_->post([this, g = geracaoJanela_] {
        // The captured generation makes a post that runs after Close or liberarJanela do nothing.
        if (janela_ && g == geracaoJanela_) {
            autoIniciar();
        }
    });
}

TRecorder::~TRecorder() {
    if (aberto_) {
        Stop();
        CloseDevice();
    }
    liberarJanela();
}

void TRecorder::setDevice(std::unique_ptr<TWaveInDeviceID> device) {
    if (!device) {
        throw IllegalArgumentException("Device nulo", "device", "TRecorder", "setDevice(TWaveInDeviceID*)");
    }
    // Read only when the device is opened; an open device keeps its old ID until reopened.
    device_ = std::move(device);
}

void TRecorder::setQuality(std::unique_ptr<TAudioLineParameters> quality) {
    if (!quality) {
        throw IllegalArgumentException("Quality nula", "quality", "TRecorder",
                                       "setQuality(TAudioLineParameters*)");
    }
    quality_ = std::move(quality);
}

void TRecorder::setBufSize(int valor) {
    bufSize_ = valor;
    // Values below 1 are refused only when the device is next opened.
    CloseDevice();
}

uint32_t TRecorder::getSamplePos() {
    // After a failed attempt this returns 0 without trying again.
    return GetHandle() ? entrada_->getPosition() : 0;
}

void TRecorder::Open() {
    GetHandle();
}

void TRecorder::Start() {
    // GetHandle queues buffers in index order, so the first one handed back is buffer 0.
    proximo_ = 0;
    if (GetHandle()) {
        entrada_->start();
    }
    rodando_ = true;
}

void TRecorder::Stop() {
    if (aberto_) {
        entrada_->stop();
    }
    rodando_ = false;
    tentouAbrir_ = false;
    CloseDevice();
}

void TRecorder::Close() {
    if (aberto_) {
        Stop();
        CloseDevice();
    }
    liberarJanela();
}

void TRecorder::Reset() {
    if (aberto_) {
        entrada_->reset();
    }
    rodando_ = false;
    tentouAbrir_ = false;
}

bool TRecorder::GetHandle() {
    if (aberto_ || tentouAbrir_) {
        return aberto_;
    }
    // Set before any check, so an error thrown below is not raised again on each later call until
    // the attempt is cleared.
    tentouAbrir_ = true;
    const WaveFormat formato = quality_->getFormat();
    // A format without whole bytes per sample cannot be recorded by any device: refuse it as the
    // device would, before sizes are computed from it.
    if (formato.channels < 1 || formato.bitsPerSample < 8 || formato.bitsPerSample % 8 != 0 ||
        formato.frequency < 1) {
        falhar("waveInOpenQuery", MMResult::BadFormat);
    }
    if (bufSize_ < 1) {
        falhar("waveInOpen", MMResult::InvalParam);
    }
    // Example: 2 channels of 16 bits with bufSize_ 256 give 2 x 256 x 2 = 1024 bytes per buffer
    // and 8192 for the ring.
    const std::size_t bytes =
        static_cast<std::size_t>(formato.channels) * static_cast<std::size_t>(bufSize_) * (formato.bitsPerSample / 8);
    // Comparing with the limit divided by kBuffers, 8 MiB each, checks the whole ring without
    // multiplying.
    if (bytes > kMaxRingBytes / kBuffers) {
        falhar("waveInOpen", MMResult::NoMem);
    }
    bytesBuffer_ = bytes;
    memoria_.assign(bytes * kBuffers, 0);

    if (const int r = entrada_->queryFormat(device_->getId(), formato); r != MMResult::NoError) {
        falhar("waveInOpenQuery", r);
    }
    if (!janela_) {
        criarJanela();
    }
    auto receptor = [this, g = geracaoJanela_](WaveInMessage mensagem, WaveBuffer*) {
        if (janela_ && g == geracaoJanela_) {
            procedimentoJanela(mensagem);
        }
    };
    if (const int r = entrada_->open(device_->getId(), formato, receptor); r != MMResult::NoError) {
        falhar("waveInOpen", r);
    }
    aberto_ = true;
    // Kept so samples are decoded in the recorded format even if the quality changes while open.
    formatoAberto_ = formato;
    // Buffer 7 stays free: it is the one handed back first that is queued again next.
    for (int i = 0; i < kBuffers; ++i) {
        buffers_[i] = WaveBuffer{memoria_.data() + i * bytes, static_cast<uint32_t>(bytes), 0, false};
        if (i < kBuffers - 1) {
            entrada_->addBuffer(&buffers_[i]);
        }
    }
    return true;
}

void TRecorder::CloseDevice() {
    tentouAbrir_ = false;
    if (aberto_) {
        // reset before close hands the queued buffers back while the device still knows them;
        // their Data messages are ignored once aberto_ is false.
        entrada_->reset();
        entrada_->close();
        aberto_ = false;
    }
    // The memory goes with the device, and so does the buffer taken last.
    memoria_.clear();
    memoria_.shrink_to_fit();
    buffers_ = {};
    ultimo_ = -1;
    bytesGravados_ = 0;
    amostras_ = 0;
}

int TRecorder::TakeBuffer() {
    if (!aberto_) {
        return 0;
    }
    WaveBuffer& b = buffers_[proximo_];
    if (!b.done) {
        return 0;
    }
    const int tomado = proximo_;
    proximo_ = (proximo_ + 1) % kBuffers;
    // The slot before the taken one is queued again, since it was taken last time. Taking 0 queues
    // 7, the buffer GetHandle left free; taking 1 queues 0. The buffer just taken stays untouched
    // until the next take, which keeps GetData valid.
    const int livre = (tomado + kBuffers - 1) % kBuffers;
    WaveBuffer& c = buffers_[livre];
    c = WaveBuffer{memoria_.data() + livre * bytesBuffer_, static_cast<uint32_t>(bytesBuffer_), 0, false};
    entrada_->addBuffer(&c);

    ultimo_ = tomado;
    bytesGravados_ = std::min<uint32_t>(b.bytesRecorded, static_cast<uint32_t>(bytesBuffer_));
    // Bytes times 8 over bits per frame: 1024 bytes of 16-bit stereo give 8192 / 32 = 256; the
    // 64-bit product avoids overflow.
    amostras_ = static_cast<int>(static_cast<uint64_t>(bytesGravados_) * 8 /
                                 (formatoAberto_.channels * formatoAberto_.bitsPerSample));
    return amostras_;
}

int TRecorder::GetNumDevs() {
    return entrada_->getNumDevs();
}

bool TRecorder::QueryFormat(int frequency, int channels, int bits) {
    return entrada_->queryFormat(device_->getId(), WaveFormat{channels, frequency, bits}) == MMResult::NoError;
}

bool TRecorder::CanRecord() {
    return QueryFormat(quality_->getFrequency(), quality_->getChannels(), quality_->getBitsPerSample());
}

std::span<const uint8_t> TRecorder::GetData() const {
    if (ultimo_ < 0) {
        return {};
    }
    // The span covers the whole buffer, not only the recorded bytes; GetSampleCount tells how many
    // samples hold data.
    return {memoria_.data() + static_cast<std::size_t>(ultimo_) * bytesBuffer_, bytesBuffer_};
}

int TRecorder::GetSample(int i) const {
    const std::span<const uint8_t> d = GetData();
    if (i < 0 || d.empty()) {
        return 0;
    }
    const auto k = static_cast<std::size_t>(i);
    const int canais = formatoAberto_.channels;
    const int bits = formatoAberto_.bitsPerSample;
    const std::size_t quadros = d.size() / static_cast<std::size_t>(formatoAberto_.bytesPerFrame());
    const bool padrao = (canais == 1 || canais == 2) && (bits == 8 || bits == 16);
    if (!padrao) {
        return k < d.size() ? d[k] : 0;
    }
    if (k >= quadros) {
        return 0;
    }
    if (canais == 1) {
        // 8-bit mono maps 0..255 to -8192..8128 with 128 at 0; 16-bit mono is the word at 2i.
        return bits == 8 ? d[k] * 64 - 8192 : palavra(&d[2 * k]);
    }
    if (bits == 8) {
        // 8-bit stereo sums both bytes: 128 and 128 give 0, 255 and 255 give 32512.
        return (d[2 * k] + d[2 * k + 1]) * 128 - 32768;
    }
    return (palavra(&d[4 * k]) + palavra(&d[4 * k + 2])) / 2;
}

void TRecorder::criarJanela() {
    janela_ = true;
}

void TRecorder::liberarJanela() {
    if (janela_) {
        janela_ = false;
        ++geracaoJanela_;
    }
}

void TRecorder::procedimentoJanela(WaveInMessage mensagem) {
    switch (mensagem) {
    case WaveInMessage::Data:
        // A buffer handed back after the device was closed is gone with the ring.
        if (!aberto_) {
            return;
        }
        // Listeners and OnSample run after every Data message while open, even when TakeBuffer
        // returned 0 and the buffer taken last is unchanged.
        TakeBuffer();
        notifyListeners(seNewData);
        if (OnSample) {
            OnSample();
        }
        break;
    case WaveInMessage::Open:
        notifyListeners(seOpened);
        break;
    case WaveInMessage::Close:
        notifyListeners(seClosed);
        break;
    }
}

void TRecorder::autoIniciar() {
    if (!autoStart_) {
        return;
    }
    try {
        Start();
    } catch (const EInOutError& e) {
        if (OnAutoStartError) {
            OnAutoStartError("EntradaAudio auto-start", std::string("EInOutError ") + e.what());
        }
    }
}
