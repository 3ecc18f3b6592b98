/*
 * Emulates a wave input device that is driven by hand. The expected order is open, then addBuffer,
 * then start, then record. Open checks the device id and the format, and addBuffer queues buffers.
 * record fills queued buffers with bytes from the subclass's produce and posts a Data message for
 * each one. Every message waits in mensagens_ until deliverMessages runs it. Each Data message
 * carries the session number, and close raises that number, so buffers of an earlier opening are
 * never handed back.
 */
#include "playback/ManualWaveInput.h"

int ManualWaveInput::queryFormat(int id, const WaveFormat& format) {
    // Device -1 is accepted as well as 0..numDevs_-1. With no devices at all, every id reports
    // NoDriver rather than BadDeviceId.
    if (id < -1 || id >= numDevs_ || numDevs_ == 0) {
        return numDevs_ == 0 ? MMResult::NoDriver : MMResult::BadDeviceId;
    }
    // A forced error overrides the format check, but an invalid device id still wins over it.
    if (erroConsulta_ != 0) {
        return erroConsulta_;
    }
    return accepts(format) ? MMResult::NoError : MMResult::BadFormat;
}

int ManualWaveInput::open(int id, const WaveFormat& format, Receiver receiver) {
    // The count goes up before any check, so refused attempts count too.
    ++aberturas_;
    if (aberto_) {
        return MMResult::Allocated;
    }
    // Going through queryFormat means a forced query error also makes open fail.
    if (const int r = queryFormat(id, format); r != MMResult::NoError) {
        return r;
    }
    if (erroAbertura_ != 0) {
        return erroAbertura_;
    }
    aberto_ = true;
    gravando_ = false;
    posicao_ = 0;
    formato_ = format;
    receptor_ = std::move(receiver);
    // The Open message holds its own copy of the receiver and runs at the next deliverMessages,
    // not inside open.
    post([receptor = receptor_] { receptor(WaveInMessage::Open, nullptr); });
    return MMResult::NoError;
}

int ManualWaveInput::addBuffer(WaveBuffer* buffer) {
    if (!aberto_) {
        return MMResult::InvalHandle;
    }
    if (buffer == nullptr || buffer->data == nullptr) {
        return MMResult::InvalParam;
    }
    // A requeued buffer starts empty, so reset or record report only what this round wrote.
    buffer->done = false;
    buffer->bytesRecorded = 0;
    fila_.push_back(buffer);
    return MMResult::NoError;
}

int ManualWaveInput::start() {
    if (!aberto_) {
        return MMResult::InvalHandle;
    }
    gravando_ = true;
    return MMResult::NoError;
}

int ManualWaveInput::stop() {
    if (!aberto_) {
        return MMResult::InvalHandle;
    }
    gravando_ = false;
    return MMResult::NoError;
}

int ManualWaveInput::reset() {
    if (!aberto_) {
        return MMResult::InvalHandle;
    }
    gravando_ = false;
    // Every queued buffer comes back marked done, with the bytesRecorded that addBuffer set (0),
    // through ordinary Data messages.
    while (!fila_.empty()) {
        WaveBuffer* b = fila_.front();
        fila_.pop_front();
        b->done = true;
        postarDados(b);
    }
    return MMResult::NoError;
}

int ManualWaveInput::close() {
    if (!aberto_) {
        return MMResult::InvalHandle;
    }
    aberto_ = false;
    gravando_ = false;
    fila_.clear();
    // Data messages already posted now carry an older session and are skipped when they run.
    ++sessao_;
    post([receptor = std::move(receptor_)] { receptor(WaveInMessage::Close, nullptr); });
    // A moved-from std::function is left in an unspecified state, so clearing it makes the closed
    // device hold no receiver.
    receptor_ = nullptr;
    return MMResult::NoError;
}

void ManualWaveInput::post(std::function<void()> funcao) {
    mensagens_.push_back(std::move(funcao));
}

int ManualWaveInput::record(int buffers) {
    int cheios = 0;
    int lote;
    // The device fills what it holds, then the GUI thread catches up and queues buffers again.
    do {
        // Example: with buffers = 3 and two queued, the first pass fills 2. If the receiver
        // requeues one, the second pass fills 1, giving 3. If the receiver requeues none, the next
        // pass fills 0 and the loop ends.
        lote = preencherFila(buffers - cheios);
        cheios += lote;
        deliverMessages();
    } while (lote > 0 && cheios < buffers);
    return cheios;
}

int ManualWaveInput::preencherFila(int maximo) {
    int cheios = 0;
    const auto quadro = static_cast<uint32_t>(formato_.bytesPerFrame());
    while (gravando_ && cheios < maximo && !fila_.empty()) {
        WaveBuffer* b = fila_.front();
        // Only whole frames are asked for. With 4-byte frames, a 1026-byte buffer offers 1024
        // bytes.
        const uint32_t bytes = produce(b->data, b->length - b->length % quadro);
        // An ended source leaves this buffer at the front of the queue and stops the filling.
        if (bytes == 0) {
            break;
        }
        fila_.pop_front();
        b->bytesRecorded = bytes;
        b->done = true;
        // The position counts frames, not bytes. For example, 1024 bytes in 4-byte frames adds
        // 256.
        posicao_ += bytes / quadro;
        ++cheios;
        postarDados(b);
    }
    return cheios;
}

int ManualWaveInput::deliverMessages() {
    int n = 0;
    while (!mensagens_.empty()) {
        // Each function leaves the queue before it runs. Anything it posts, such as a Close or the
        // Data of a requeued buffer, therefore runs in this same call.
        auto funcao = std::move(mensagens_.front());
        mensagens_.pop_front();
        funcao();
        ++n;
    }
    return n;
}

void ManualWaveInput::postarDados(WaveBuffer* buffer) {
    // A buffer of an earlier opening may be gone by the time its message would run.
    post([this, sessao = sessao_, buffer] {
        // Only a message posted in the current session reaches the receiver.
        if (sessao == sessao_) {
            receptor_(WaveInMessage::Data, buffer);
        }
    });
}
