/*
 * Keeps the time signature and estimates a tempo from taps, timed in hundredths of a second within
 * the hour by an injectable clock. Each tap after the first turns the interval into beats a
 * minute. That figure is blended with the previous estimate when the change is small, taken as it
 * is when the change is large, and restarts the smoothing after a pause. Every result is clamped
 * to 30..240.
 */
#include "playback/Metronomo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

int centesimosNaHora() {
    auto agora = std::chrono::system_clock::now();
    std::time_t segundos = std::chrono::system_clock::to_time_t(agora);
    std::tm local{};
    localtime_r(&segundos, &local);
    auto desdeSegundo = agora - std::chrono::system_clock::from_time_t(segundos);
    int centesimos =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(desdeSegundo).count() / 10);
    // Example: 12 minutes, 34 seconds and 56 hundredths gives 12*6000 + 34*100 + 56 = 75456. The
    // whole hour spans 0..359999.
    return local.tm_min * 6000 + local.tm_sec * 100 + std::clamp(centesimos, 0, 99);
}

} // namespace

Metronomo& Metronomo::getInstance() {
    static Metronomo instancia;
    return instancia;
}

Metronomo::Metronomo(Relogio relogio) : relogio_(relogio ? std::move(relogio) : Relogio(centesimosNaHora)) {}

void Metronomo::setCompasso(int batidas, int tipo) {
    // batidas is stored without any check.
    if (tipo == 8) {
        ticksPorTempo_ = 24;
    } else if (tipo == 4) {
        ticksPorTempo_ = 48;
    }
    batidasCompasso_ = batidas;
}

int Metronomo::baterTempo() {
    int agora = relogio_();
    // A tap read at exactly 0 leaves ultimaBatida_ at 0, so the following tap is again taken as
    // the first.
    if (ultimaBatida_ == 0) {
        ultimaBatida_ = agora;
    } else {
        int intervalo = agora - ultimaBatida_;
        // Two taps within one hundredth tell no tempo: the second is ignored rather than divided
        // by zero.
        if (intervalo == 0) {
            return andamentoEstimado_;
        }
        ultimaBatida_ = agora;
        // Example: 50 hundredths between taps gives 6000/50 = 120 a minute. A negative interval,
        // from taps across the hour, falls below 20.
        double estimado = 6000.0 / intervalo;
        // Fewer than 20 taps a minute: a pause (or a gap across the hour) starts a new estimate.
        if (estimado < 20) {
            suavizar_ = false;
        } else if (suavizar_) {
            double anterior = andamentoEstimado_;
            double diferenca = estimado - anterior;
            // The weight is twice the change relative to the larger of the two tempos. From 100 to
            // 120 it is 2*20/120 ≈ 0.33, giving 100 + 0.33*20 ≈ 106.7, rounded to 107. From 100 to
            // 200 it is 1, so the estimate jumps straight to 200.
            double peso = anterior < estimado ? std::fabs(2 * diferenca / estimado)
                                              : std::fabs(2 * diferenca / anterior);
            double novo = peso < 0.5 ? anterior + peso * diferenca : estimado;
            // Adding 0.5 before truncating rounds a positive tempo to the nearest whole number.
            andamentoEstimado_ = static_cast<int>(novo + 0.5);
        } else {
            suavizar_ = true;
            andamentoEstimado_ = static_cast<int>(estimado + 0.5);
        }
    }
    // This clamp also applies after the first tap, so a first tap on a fresh metronome returns 30,
    // not 0.
    andamentoEstimado_ = std::max(std::min(andamentoEstimado_, andamentoMaximo), andamentoMinimo);
    return andamentoEstimado_;
}
