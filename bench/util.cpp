#include <benchmark/benchmark.h>

#include "foundation/Util.h"

// Every stored number passes through these conversions on load and save.
static void BM_IntTextRoundTrip(benchmark::State& state) {
    int32_t v = 0;
    for (auto _ : state) {
        v = Util::strToInt(Util::intToStr(v + 12345));
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_IntTextRoundTrip);
