/*
 * Records sound from one ALSA capture device in the manner of a wave-in API. open sets up a
 * non-blocking PCM in the asked format, with a Qt socket notifier on each of its poll descriptors.
 * addBuffer queues the caller's buffers, start runs the stream, and each notifier wake-up calls
 * ler, which fills the front buffer and returns it when full. Every receiver message (Open, Data,
 * Close) is posted through contexto_, so it arrives later on that object's thread. preenchido_
 * counts bytes filled in the front buffer; sessao_ changes on each close.
 */
#include "platform/wavein/AlsaWaveInput.h"

#include <QObject>
#include <QSocketNotifier>

#include <alsa/asoundlib.h>

#include <cerrno>
#include <poll.h>

namespace {

// Room for two seconds of sound inside ALSA, for when the GUI thread is busy and no buffer is
// queued.
constexpr unsigned kMicrossegundosNoDispositivo = 2000000;

// There is a single device; the ids -1 and 0 both name it.
bool dispositivoValido(int id) {
    return id == -1 || id == 0;
}

} // namespace

void AlsaWaveInput::installFactory() {
    WaveInput::installFactory([] { return std::make_unique<AlsaWaveInput>(); });
}

// ALSA reports failures as negative errno values; a device held by another program maps to
// Allocated.
int AlsaWaveInput::errorFromOpen(int erroAlsa) {
    switch (-erroAlsa) {
    case EBUSY:
    case EAGAIN:
        return MMResult::Allocated;
    case ENOMEM:
        return MMResult::NoMem;
    default:
        return MMResult::NoDriver;
    }
}

AlsaWaveInput::AlsaWaveInput(std::string dispositivo)
    : dispositivo_(std::move(dispositivo)), contexto_(std::make_unique<QObject>()) {}

AlsaWaveInput::~AlsaWaveInput() {
    notificadores_.clear();
    if (pcm_ != nullptr) {
        snd_pcm_close(pcm_);
        pcm_ = nullptr;
    }
}

// A busy device still counts as present.
int AlsaWaveInput::getNumDevs() const {
    snd_pcm_t* pcm = nullptr;
    const int r = snd_pcm_open(&pcm, dispositivo_.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
    if (r == 0) {
        snd_pcm_close(pcm);
        return 1;
    }
    return errorFromOpen(r) == MMResult::Allocated ? 1 : 0;
}

int AlsaWaveInput::abrirPcm(int id, const WaveFormat& format, snd_pcm_t** pcm) const {
    if (!dispositivoValido(id)) {
        return MMResult::BadDeviceId;
    }
    if (!format.isPcm()) {
        return MMResult::BadFormat;
    }
    // Non-blocking, so snd_pcm_readi returns -EAGAIN instead of waiting, which ler relies on.
    if (const int r = snd_pcm_open(pcm, dispositivo_.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK); r < 0) {
        *pcm = nullptr;
        return errorFromOpen(r);
    }
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_alloca(&hw);
    // The requested buffer time; set_buffer_time_near may change it to what the device allows.
    unsigned tempo = kMicrossegundosNoDispositivo;
    // 8-bit samples are unsigned, 16-bit ones signed little-endian, as the recorder reads them.
    const bool aceito =
        snd_pcm_hw_params_any(*pcm, hw) >= 0 &&
        snd_pcm_hw_params_set_access(*pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) == 0 &&
        snd_pcm_hw_params_set_format(*pcm, hw, format.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE) ==
            0 &&
        snd_pcm_hw_params_set_channels(*pcm, hw, static_cast<unsigned>(format.channels)) == 0 &&
        snd_pcm_hw_params_set_rate_resample(*pcm, hw, 1) == 0 &&
        snd_pcm_hw_params_set_rate(*pcm, hw, static_cast<unsigned>(format.frequency), 0) == 0 &&
        snd_pcm_hw_params_set_buffer_time_near(*pcm, hw, &tempo, nullptr) == 0 && snd_pcm_hw_params(*pcm, hw) == 0;
    // Every refused parameter is reported as BadFormat, and the handle is closed so the caller
    // sees nullptr.
    if (!aceito) {
        snd_pcm_close(*pcm);
        *pcm = nullptr;
        return MMResult::BadFormat;
    }
    return MMResult::NoError;
}

int AlsaWaveInput::queryFormat(int id, const WaveFormat& format) {
    snd_pcm_t* pcm = nullptr;
    const int r = abrirPcm(id, format, &pcm);
    // abrirPcm leaves pcm non-null only on success, so this closes the trial handle.
    if (pcm != nullptr) {
        snd_pcm_close(pcm);
    }
    return r;
}

int AlsaWaveInput::open(int id, const WaveFormat& format, Receiver receiver) {
    // One stream per object at a time.
    if (pcm_ != nullptr) {
        return MMResult::Allocated;
    }
    snd_pcm_t* pcm = nullptr;
    if (const int r = abrirPcm(id, format, &pcm); r != MMResult::NoError) {
        return r;
    }
    const int n = snd_pcm_poll_descriptors_count(pcm);
    std::vector<pollfd> descritores(static_cast<std::size_t>(n > 0 ? n : 0));
    // With no descriptor nothing could wake ler, so open fails.
    if (n <= 0 || snd_pcm_poll_descriptors(pcm, descritores.data(), static_cast<unsigned>(n)) != n) {
        snd_pcm_close(pcm);
        return MMResult::Error;
    }
    pcm_ = pcm;
    formato_ = format;
    receptor_ = std::move(receiver);
    preenchido_ = 0;
    posicao_ = 0;
    gravando_ = false;
    for (const pollfd& d : descritores) {
        const auto tipo = (d.events & POLLOUT) != 0 ? QSocketNotifier::Write : QSocketNotifier::Read;
        auto notificador = std::make_unique<QSocketNotifier>(d.fd, tipo);
        // Notifiers start off; vigiar turns them on once recording is running with a buffer
        // queued.
        notificador->setEnabled(false);
        QObject::connect(notificador.get(), &QSocketNotifier::activated, contexto_.get(), [this] { ler(); });
        notificadores_.push_back(std::move(notificador));
    }
    // A copy of the receiver is posted, so Open arrives after open has returned.
    post([receptor = receptor_] { receptor(WaveInMessage::Open, nullptr); });
    return MMResult::NoError;
}

int AlsaWaveInput::addBuffer(WaveBuffer* buffer) {
    if (pcm_ == nullptr) {
        return MMResult::InvalHandle;
    }
    // A buffer must hold at least one whole frame; 16-bit stereo needs 4 bytes.
    if (buffer == nullptr || buffer->data == nullptr || buffer->length < static_cast<uint32_t>(formato_.bytesPerFrame())) {
        return MMResult::InvalParam;
    }
    buffer->done = false;
    buffer->bytesRecorded = 0;
    fila_.push_back(buffer);
    // A buffer queued during recording turns the notifiers back on if the queue was empty.
    vigiar(gravando_);
    return MMResult::NoError;
}

int AlsaWaveInput::start() {
    if (pcm_ == nullptr) {
        return MMResult::InvalHandle;
    }
    // prepare readies a stopped or dropped stream for start; a running stream is left alone.
    if (snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING) {
        snd_pcm_prepare(pcm_);
        if (snd_pcm_start(pcm_) < 0) {
            return MMResult::Error;
        }
    }
    gravando_ = true;
    vigiar(true);
    return MMResult::NoError;
}

int AlsaWaveInput::stop() {
    if (pcm_ == nullptr) {
        return MMResult::InvalHandle;
    }
    gravando_ = false;
    vigiar(false);
    // drop discards the frames ALSA still holds.
    snd_pcm_drop(pcm_);
    // The buffer being filled comes back with what it holds.
    if (preenchido_ > 0 && !fila_.empty()) {
        WaveBuffer* b = fila_.front();
        fila_.pop_front();
        devolver(b, preenchido_);
    }
    preenchido_ = 0;
    return MMResult::NoError;
}

int AlsaWaveInput::reset() {
    if (pcm_ == nullptr) {
        return MMResult::InvalHandle;
    }
    stop();
    // stop has already returned the partly filled buffer; the rest come back empty, in queue
    // order.
    while (!fila_.empty()) {
        WaveBuffer* b = fila_.front();
        fila_.pop_front();
        devolver(b, 0);
    }
    return MMResult::NoError;
}

int AlsaWaveInput::close() {
    if (pcm_ == nullptr) {
        return MMResult::InvalHandle;
    }
    gravando_ = false;
    notificadores_.clear();
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
    fila_.clear();
    preenchido_ = 0;
    // Data already posted by devolver now skips the receiver, which is null from here on.
    ++sessao_;
    // The Close call owns the moved receiver, so it still runs after receptor_ is cleared.
    post([receptor = std::move(receptor_)] { receptor(WaveInMessage::Close, nullptr); });
    receptor_ = nullptr;
    return MMResult::NoError;
}

void AlsaWaveInput::post(std::function<void()> funcao) {
    // Queued even when called on contexto_'s own thread.
    QMetaObject::invokeMethod(contexto_.get(), std::move(funcao), Qt::QueuedConnection);
}

void AlsaWaveInput::vigiar(bool ligado) {
    // Notifiers stay on only while recording with somewhere to put the sound; otherwise a readable
    // descriptor would keep waking ler for nothing.
    const bool ativo = ligado && !fila_.empty();
    for (auto& n : notificadores_) {
        n->setEnabled(ativo);
    }
}

void AlsaWaveInput::devolver(WaveBuffer* buffer, uint32_t bytes) {
    buffer->bytesRecorded = bytes;
    buffer->done = true;
    // The session is captured when posted and compared with sessao_ when the call runs.
    post([this, sessao = sessao_, buffer] {
        if (sessao == sessao_) {
            receptor_(WaveInMessage::Data, buffer);
        }
    });
}

void AlsaWaveInput::ler() {
    const auto quadro = static_cast<uint32_t>(formato_.bytesPerFrame());
    // Reads what ALSA holds into the queued buffers; a bounded number of reads per wake-up, the
    // notifier wakes this again while more is waiting.
    for (int vez = 0; vez < 64 && pcm_ != nullptr && gravando_ && !fila_.empty(); ++vez) {
        WaveBuffer* b = fila_.front();
        // Only whole frames fit: a length of 1000 with 6-byte frames gives util 996, which is 166
        // frames.
        const uint32_t util = b->length - b->length % quadro;
        const snd_pcm_sframes_t lidos =
            snd_pcm_readi(pcm_, b->data + preenchido_, (util - preenchido_) / quadro);
        // Nothing is waiting now; the notifiers stay on for the next wake-up.
        if (lidos == -EAGAIN || lidos == 0) {
            return;
        }
        if (lidos < 0) {
            // An overrun (the GUI thread was away too long) loses that sound; recording goes on.
            if (snd_pcm_recover(pcm_, static_cast<int>(lidos), 1) < 0 || snd_pcm_start(pcm_) < 0) {
                vigiar(false);
                return;
            }
            continue;
        }
        preenchido_ += static_cast<uint32_t>(lidos) * quadro;
        // posicao_ counts frames since open.
        posicao_ += static_cast<uint32_t>(lidos);
        // A buffer goes back only when full; a partly filled one waits for more sound or for stop.
        if (preenchido_ >= util) {
            fila_.pop_front();
            devolver(b, preenchido_);
            preenchido_ = 0;
        }
    }
    // Checked again after the loop, so the notifiers go off once the queue has emptied.
    vigiar(gravando_);
}
