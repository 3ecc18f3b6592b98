/*
 * Computes the spectrum of a TRecorder's sound. On the recorder's opening event it builds the
 * tables for an N-point transform. On each new buffer it shifts the samples into the history,
 * copies it bit-reversed into the work array and runs radix-2 butterflies in place, leaving
 * X[0..N-1] in natural order. Listeners are told after each table build and each buffer.
 */
#include "playback/TFFT.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/DException.h"
#include "playback/TRecorder.h"

namespace {

constexpr double kDoisPi = 6.283185307179586;

// 1000 gives 1024 and 1025 gives 2048; 1 or less gives 1, and growth stops at kMaxSize.
int potenciaDeDois(int minimo) {
    int n = 1;
    while (n < minimo && n < TFFT::kMaxSize) {
        n *= 2;
    }
    return n;
}

} // namespace

TFFT::~TFFT() {
    // Unlinked first, so the recorder stops calling SourceEvent on this object.
    unlink();
    FreeTables();
}

void TFFT::setSource(TRecorder* source) {
    if (source == source_) {
        return;
    }
    unlink();
    source_ = source;
    link();
    FitBufSize();
    if (source_ != nullptr) {
        source_->FreeNotification(this);
    }
}

void TFFT::link() {
    if (source_ != nullptr && !linked_) {
        source_->AddListener(TListenerMethod::of<&TFFT::SourceEvent>(this));
        linked_ = true;
    }
}

void TFFT::unlink() {
    if (source_ != nullptr && linked_) {
        source_->RemoveListener(TListenerMethod::of<&TFFT::SourceEvent>(this));
        source_->RemoveFreeNotification(this);
    }
    linked_ = false;
}

void TFFT::setBufSize(int valor) {
    bufSize_ = valor;
    const bool havia = hasTables();
    FreeTables();
    FitBufSize();
    if (havia) {
        BuildTables(source_);
    }
}

void TFFT::FitBufSize() {
    const int fonte = source_ != nullptr ? source_->getBufSize() : 0;
    // A BufSize of 1024 with a source buffer of 1500 gives N = 2048.
    const int n = potenciaDeDois(std::max(bufSize_, fonte));
    // Tables of another size would be read past their end: build them again for the new size.
    if (n != n_ && hasTables()) {
        FreeTables();
        n_ = n;
        BuildTables(source_);
        return;
    }
    n_ = n;
}

void TFFT::FreeTables() {
    historico_ = {};
    trabalho_ = {};
    rev_ = {};
    fatores_ = {};
}

void TFFT::BuildTables(TRecorder* recorder) {
    if (recorder == nullptr) {
        return;
    }
    FreeTables();
    FitBufSize();
    const int n = n_;
    historico_.assign(static_cast<std::size_t>(n), 0.0);
    trabalho_.assign(static_cast<std::size_t>(n), {});
    raizN_ = std::sqrt(static_cast<double>(n));
    estagios_ = 0;
    while ((1 << estagios_) < n) {
        ++estagios_;
    }
    // Index 0 is unused so that stage s reads fatores_[s]; n = 1024 gives 10 stages.
    fatores_.assign(static_cast<std::size_t>(estagios_) + 1, {});
    for (int s = 1; s <= estagios_; ++s) {
        const int tamanho = 1 << s;
        auto& f = fatores_[static_cast<std::size_t>(s)];
        f.resize(static_cast<std::size_t>(tamanho / 2));
        for (int j = 0; j < tamanho / 2; ++j) {
            const double angulo = kDoisPi * j / tamanho;
            f[static_cast<std::size_t>(j)] = {std::cos(angulo), -std::sin(angulo)};
        }
    }
    // The reversed increment: add one at the top bit and carry downwards.
    rev_.assign(static_cast<std::size_t>(n), 0);
    int r = 0;
    // For n = 8 this fills 4, 2, 6, 1, 5, 3 into entries 1 to 6; entries 0 and n - 1 reverse to
    // themselves.
    for (int i = 0; i + 1 < n - 1; ++i) {
        int c = n / 2;
        while (c > 0 && r >= c) {
            r -= c;
            c /= 2;
        }
        r += c;
        rev_[static_cast<std::size_t>(i) + 1] = r;
    }
    rev_[static_cast<std::size_t>(n) - 1] = n - 1;
    notifyListeners(seOpened);
}

void TFFT::SourceEvent(TComponent*, int what) {
    if (what == seNewData) {
        Analyse(source_);
    } else if (what == seOpened) {
        BuildTables(source_);
    }
}

void TFFT::Analyse(TRecorder* recorder) {
    if (recorder == nullptr) {
        return;
    }
    // Read on every buffer so bin frequencies follow the recorder. Listeners are told even when
    // the buffer did not fit, and then the last spectrum stays.
    sampleRate_ = recorder->getQuality().getFrequency();
    if (LoadSamples(recorder)) {
        Transform();
    }
    notifyListeners(seNewData);
}

bool TFFT::LoadSamples(TRecorder* recorder) {
    const int count = recorder->GetSampleCount();
    if (count > n_) {
        return false;
    }
    // Built here when no opening event came. This may change N, so the size is checked again
    // below.
    if (!hasTables()) {
        BuildTables(recorder);
    }
    const int n = n_;
    if (count > n || !hasTables()) {
        return false;
    }
    // With N = 1024 and 256 new samples, entries 256 to 1023 move to 0 to 767, and the new ones
    // fill 768 to 1023.
    std::copy(historico_.begin() + count, historico_.end(), historico_.begin());
    for (int i = 0; i < count; ++i) {
        historico_[static_cast<std::size_t>(n - count + i)] = amostra(*recorder, i);
    }
    for (int i = 0; i < n; ++i) {
        trabalho_[static_cast<std::size_t>(rev_[static_cast<std::size_t>(i)])] = {
            historico_[static_cast<std::size_t>(i)], 0.0};
    }
    return true;
}

int TFFT::amostra(const TRecorder& recorder, int i) const {
    const WaveFormat& f = recorder.GetDataFormat();
    const int canal = static_cast<int>(channels_);
    // chLeft is 1 and chRight 2, so asking for the right channel of a one-channel format falls
    // back to GetSample.
    if (channels_ == chBoth || f.channels < canal) {
        return recorder.GetSample(i);
    }
    const std::span<const uint8_t> d = recorder.GetData();
    const std::size_t bytesAmostra = static_cast<std::size_t>(f.bitsPerSample / 8);
    const std::size_t pos =
        static_cast<std::size_t>(i) * static_cast<std::size_t>(f.bytesPerFrame()) + (canal - 1) * bytesAmostra;
    if (f.bitsPerSample == 8) {
        // Unsigned bytes are centred and scaled: 0 gives -8192, 128 gives 0, 255 gives 8128.
        return pos < d.size() ? d[pos] * 64 - 8192 : 0;
    }
    if (f.bitsPerSample == 16) {
        if (pos + 2 > d.size()) {
            return 0;
        }
        int16_t w;
        std::memcpy(&w, &d[pos], sizeof w);
        return w;
    }
    return recorder.GetSample(i);
}

void TFFT::Transform() {
    const int n = n_;
    for (int s = 1; s <= estagios_; ++s) {
        const int h = 1 << (s - 1);
        const auto& f = fatores_[static_cast<std::size_t>(s)];
        for (int j = 0; j < h; ++j) {
            const std::complex<double> w = f[static_cast<std::size_t>(j)];
            // Stage s joins pairs of transformed blocks h = 2^(s-1) points apart: for n = 8, h is
            // 1, then 2, then 4.
            for (int b = j; b < n; b += 2 * h) {
                auto& topo = trabalho_[static_cast<std::size_t>(b)];
                auto& baixo = trabalho_[static_cast<std::size_t>(b + h)];
                const std::complex<double> t = w * baixo;
                baixo = topo - t;
                topo = topo + t;
            }
        }
    }
}

void TFFT::verificarIndice(int i, const char* metodo) const {
    if (i < 0 || i >= n_) {
        throw OutOfBoundsException("Indice inv\xE1lido", i, "TFFT", metodo);
    }
}

std::complex<double> TFFT::GetCoefficient(int i) const {
    verificarIndice(i, "GetCoefficient(int)");
    return hasTables() ? trabalho_[static_cast<std::size_t>(i)] : std::complex<double>{};
}

double TFFT::GetMagnitude(int i) const {
    verificarIndice(i, "GetMagnitude(int)");
    return hasTables() ? std::abs(trabalho_[static_cast<std::size_t>(i)]) / raizN_ : 0.0;
}

double TFFT::GetBarValue(int i) const {
    verificarIndice(i, "GetBarValue(int)");
    return hasTables() ? std::abs(trabalho_[static_cast<std::size_t>(i)]) / (raizN_ * 1024) : 0.0;
}

double TFFT::GetBarFrequency(int i) const {
    // At 11025 Hz and N = 1024, bin 10 is about 107.7 Hz; before any analysis every bin gives 0.
    return static_cast<double>(i) * sampleRate_ / n_;
}

void TFFT::Notification(TComponent* component, TOperation operation) {
    TBarAnalysis::Notification(component, operation);
    if (operation == opRemove && component == source_ && source_ != nullptr) {
        source_ = nullptr;
        // Cleared so that a later unlink does not call into the destroyed recorder.
        linked_ = false;
        FreeTables();
    }
}
