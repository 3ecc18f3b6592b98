#pragma once

#include <functional>

// The metronome's time signature and its tap-tempo estimate.
class Metronomo {
public:
    // The time of day in hundredths of a second within the current hour.
    using Relogio = std::function<int()>;

    static constexpr int andamentoMinimo = 30;
    static constexpr int andamentoMaximo = 240;

    static Metronomo& getInstance();

    // A relogio that is empty reads the system's local time.
    explicit Metronomo(Relogio relogio = nullptr);

    // tipo is the beat unit: 4 gives 48 ticks a beat, 8 gives 24; any other leaves the ticks as
    // they are.
    void setCompasso(int batidas, int tipo);
    int getTicksPorTempo() const { return ticksPorTempo_; }
    int getBatidasCompasso() const { return batidasCompasso_; }

    // One tap; returns the tempo estimated from the taps so far, 30 to 240.
    int baterTempo();
    int getAndamentoEstimado() const { return andamentoEstimado_; }

private:
    Relogio relogio_;
    int ticksPorTempo_ = 48;
    int batidasCompasso_ = 4;
    // 0 = no tap yet.
    int ultimaBatida_ = 0;
    int andamentoEstimado_ = 0;
    bool suavizar_ = true;
};
