#include <benchmark/benchmark.h>

#include "foundation/Sequencia.h"
#include "song/Instante.h"

namespace {

constexpr int SLOTS = 5000;

// A song's tempo sequence with an item at every chord slot.
Sequencia<int, Instante> cheia() {
    Sequencia<int, Instante> s;
    for (int i = 1; i <= SLOTS; ++i) {
        s.inserir(i, 60 + i % 120);
    }
    return s;
}

} // namespace

// Building a long sequence slot after slot, as a song file reader does.
static void BM_SequenciaInsercaoAscendente(benchmark::State& state) {
    for (auto _ : state) {
        Sequencia<int, Instante> s = cheia();
        benchmark::DoNotOptimize(s.getTamanho());
    }
    state.SetItemsProcessed(state.iterations() * SLOTS);
}
BENCHMARK(BM_SequenciaInsercaoAscendente);

// Playback and display ask at every slot which item is in force.
static void BM_SequenciaVigenteEmCadaSlot(benchmark::State& state) {
    const Sequencia<int, Instante> s = cheia();
    for (auto _ : state) {
        int64_t soma = 0;
        for (int i = 0; i <= SLOTS; ++i) {
            soma += s.getIndiceVigente(i);
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * (SLOTS + 1));
}
BENCHMARK(BM_SequenciaVigenteEmCadaSlot);
