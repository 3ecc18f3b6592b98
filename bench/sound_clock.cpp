// How closely the program's tick clock keeps its ideal tick times: each run lasts ten seconds at
// a song tempo and reports, in microseconds, how late the ticks came against the ideal times
// (median, 99th percentile, maximum), the drift (how late the last tick came), and how many ticks
// were lost or doubled against the number of periods that elapsed. None may be lost or doubled.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/clock/TimerTickClock.h"

namespace {

using Relogio = std::chrono::steady_clock;

QCoreApplication& aplicacao() {
    static int argc = 1;
    static char nome[] = "bench_sound_clock";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

double percentil(std::vector<double> valores, double p) {
    if (valores.empty()) {
        return 0;
    }
    std::sort(valores.begin(), valores.end());
    size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(valores.size()))) - 1;
    return valores[std::min(i, valores.size() - 1)];
}

void BM_ClockJitter(benchmark::State& state) {
    const int bpm = static_cast<int>(state.range(0));
    // The period the sequencers give the clock: 1,250,000 / bpm microseconds, half up.
    const int periodo = static_cast<int>(1250000.0 / bpm + 0.5);
    const auto duracao = std::chrono::seconds(10);
    QCoreApplication& app = aplicacao();

    for (auto _ : state) {
        std::vector<Relogio::time_point> ticks;
        ticks.reserve(static_cast<size_t>(12.0e6 / periodo));
        TimerTickClock relogio;
        relogio.open();
        relogio.setPeriod(periodo);
        relogio.setTickHandler([&ticks] { ticks.push_back(Relogio::now()); });
        Relogio::time_point inicio = Relogio::now();
        relogio.start();
        QTimer::singleShot(duracao, Qt::PreciseTimer, &app, &QCoreApplication::quit);
        app.exec();
        relogio.stop();

        std::vector<double> atrasos;
        for (size_t k = 0; k < ticks.size(); ++k) {
            auto ideal = inicio + std::chrono::microseconds(static_cast<int64_t>(periodo) * static_cast<int64_t>(k + 1));
            atrasos.push_back(std::chrono::duration<double, std::micro>(ticks[k] - ideal).count());
        }
        // Every period that elapsed up to the last delivered tick must have given exactly one tick.
        int64_t decorridos = ticks.empty() ? 0
            : std::chrono::duration_cast<std::chrono::microseconds>(ticks.back() - inicio).count() / periodo;
        std::vector<double> absolutos(atrasos.size());
        std::transform(atrasos.begin(), atrasos.end(), absolutos.begin(), [](double a) { return std::abs(a); });

        state.counters["ticks"] = static_cast<double>(ticks.size());
        state.counters["jitter_median_us"] = percentil(absolutos, 0.5);
        state.counters["jitter_p99_us"] = percentil(absolutos, 0.99);
        state.counters["jitter_max_us"] = percentil(absolutos, 1.0);
        state.counters["drift_us"] = atrasos.empty() ? 0 : atrasos.back();
        double diferenca = static_cast<double>(ticks.size()) - static_cast<double>(decorridos);
        state.counters["lost"] = diferenca < 0 ? -diferenca : 0;
        state.counters["doubled"] = diferenca > 0 ? diferenca : 0;
        if (diferenca != 0) {
            state.SkipWithError("ticks were lost or doubled");
        }
    }
}

BENCHMARK(BM_ClockJitter)->Arg(60)->Arg(120)->Arg(240)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
