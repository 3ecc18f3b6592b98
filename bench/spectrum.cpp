#include <benchmark/benchmark.h>

#include "playback/SyntheticWaveInput.h"
#include "playback/TFFT.h"
#include "playback/TRecorder.h"

// The tuner's analysis of one buffer: 4069 new samples shifted into a history of 16384 and a
// 16384-point transform.
static void BM_TunerAnalysis(benchmark::State& state) {
    auto entrada = std::make_unique<SyntheticWaveInput>(SyntheticWaveInput::sine(110.0, 0.8));
    auto* e = entrada.get();
    TRecorder recorder(std::move(entrada));
    recorder.setAutoStart(false);
    recorder.setBufSize(4069);
    TFFT fft;
    fft.setBufSize(16380);
    fft.setSource(&recorder);
    recorder.Open();
    recorder.Start();
    e->record(1);
    for (auto _ : state) {
        fft.Analyse(&recorder);
        benchmark::DoNotOptimize(fft.GetMagnitude(163));
    }
    state.SetLabel("N=" + std::to_string(fft.getSize()));
}
BENCHMARK(BM_TunerAnalysis)->Unit(benchmark::kMicrosecond);
