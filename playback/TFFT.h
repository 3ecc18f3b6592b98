#pragma once

#include <complex>
#include <vector>

#include "playback/TBarAnalysis.h"

class TRecorder;

enum TFFTChannel { chBoth, chLeft, chRight };

// The spectrum of the last N recorded samples (N a power of two): listens to a TRecorder and,
// after every buffer, appends its samples to a history of N and takes the discrete Fourier
// transform of the history, oldest sample first, without a window.
class TFFT : public TBarAnalysis {
public:
    // N never grows beyond this; larger buffers are then left out of the spectrum.
    static constexpr int kMaxSize = 1 << 20;

    TFFT() = default;
    ~TFFT() override;

    TRecorder* getSource() const { return source_; }
    // Listens to `source` (not owned) in place of the current one; null listens to none.
    void setSource(TRecorder* source);
    int getBufSize() const { return bufSize_; }
    void setBufSize(int valor);
    TFFTChannel getChannels() const { return channels_; }
    void setChannels(TFFTChannel valor) { channels_ = valor; }

    // The transform size: the smallest power of two at least as large as this BufSize and the
    // source's.
    int getSize() const { return n_; }
    double getSampleRate() const { return sampleRate_; }
    bool hasTables() const { return !rev_.empty(); }

    virtual void Analyse(TRecorder* recorder);
    virtual void SourceEvent(TComponent* sender, int what);

    // |X[i]| / sqrt(N), what the tuner reads; 0 before any tables exist.
    double GetMagnitude(int i) const;
    // X[i] itself.
    std::complex<double> GetCoefficient(int i) const;
    // The last N samples, oldest first.
    const std::vector<double>& GetHistory() const { return historico_; }

    int GetBarCount() const override { return n_ / 2; }
    // |X[i]| / (sqrt(N) x 1024).
    double GetBarValue(int i) const override;
    // The frequency at the centre of bin i: i x sample rate / N.
    double GetBarFrequency(int i) const override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void link();
    void unlink();
    void FitBufSize();
    void BuildTables(TRecorder* recorder);
    void FreeTables();
    bool LoadSamples(TRecorder* recorder);
    void Transform();
    int amostra(const TRecorder& recorder, int i) const;
    void verificarIndice(int i, const char* metodo) const;

    TRecorder* source_ = nullptr;
    int bufSize_ = 1024;
    TFFTChannel channels_ = chBoth;
    bool linked_ = false;

    int n_ = 1024;
    double sampleRate_ = 0;
    double raizN_ = 0;
    int estagios_ = 0;
    std::vector<double> historico_;
    std::vector<std::complex<double>> trabalho_;
    std::vector<int> rev_;
    // Stage s (from 1) uses its first 2^(s-1) factors, e^(-2 pi i j / 2^s); only those are kept.
    std::vector<std::vector<std::complex<double>>> fatores_;
};
