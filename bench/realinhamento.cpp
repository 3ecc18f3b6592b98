#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "song/GerenciadorMusica.h"

namespace {

constexpr int kAcordes = 5000;

double picoMemoriaMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// The edit script of a 5,000-chord song against its own names with one chord changed in the
// middle: the table is 5,001 x 5,001 cells.
void BM_ScriptUmAcordeEditado(benchmark::State& state) {
    static const char* nomes[] = {"C", "Am", "F", "G7", "Dm7", "E7", "A7M", "Bm7(b5)"};
    std::vector<std::string> musica;
    for (int i = 0; i < kAcordes; ++i) {
        musica.emplace_back(nomes[(i * 7 + i / 3) % 8]);
    }
    std::vector<std::string> letra = musica;
    letra[kAcordes / 2] = "F#m";
    for (auto _ : state) {
        SequenciaEdicao seq = GerenciadorMusica::calcularSequenciaEdicao(musica, letra);
        benchmark::DoNotOptimize(seq);
    }
    state.counters["pico_MiB"] = picoMemoriaMiB();
}
BENCHMARK(BM_ScriptUmAcordeEditado)->Unit(benchmark::kMillisecond);

} // namespace
