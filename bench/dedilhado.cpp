#include <benchmark/benchmark.h>

#include <vector>

#include "converter/AnaliseDedilhado.h"
#include "converter/ComparadorPY.h"

namespace {

// A picked accompaniment: eight eighth notes over four strings, bar after bar.
std::vector<NotaGP4> trilhaDedilhada(int quantidade) {
    const int cordas[] = {0, 3, 4, 5, 1, 3, 4, 3};
    std::vector<NotaGP4> notas(static_cast<size_t>(quantidade));
    for (int k = 0; k < quantidade; ++k) {
        NotaGP4& nota = notas[static_cast<size_t>(k)];
        nota.setCorda(cordas[k % 8]);
        nota.setPosicao(k % 8);
        nota.setDuracao(1);
    }
    return notas;
}

} // namespace

// Right-hand fingers of a whole track.
static void BM_DedilhadoMaoDireita(benchmark::State& state) {
    std::vector<NotaGP4> modelo = trilhaDedilhada(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<NotaGP4> notas = modelo;
        AnaliseDedilhado::aplicarDedilhadoMaoDireita(notas);
        benchmark::DoNotOptimize(notas.data());
    }
}
BENCHMARK(BM_DedilhadoMaoDireita)->Arg(1000)->Arg(5000);

// The repeated-run detection: its time grows with the square of the notes.
static void BM_DeteccaoPadroes(benchmark::State& state) {
    std::vector<NotaGP4> notas = trilhaDedilhada(static_cast<int>(state.range(0)));
    AnaliseDedilhado::aplicarDedilhadoMaoDireita(notas);
    std::unique_ptr<SequenciaED> sequencia = AnaliseDedilhado::criarSequenciaElementos(notas);
    for (auto _ : state) {
        ComparadorPY comparador(*sequencia, ConfiguracaoComparador(7, 3, 0, 1, 1, 5, 1.0, 0));
        benchmark::DoNotOptimize(comparador.getPrototipos().size());
    }
}
BENCHMARK(BM_DeteccaoPadroes)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
