#include <benchmark/benchmark.h>

#include <memory>

#include "playback/ListaEventosExecucao.h"
#include "song/EventoAcorde.h"
#include "song/EventoDedilhado.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

constexpr int compassos = 300;
constexpr int ticksCompasso = 4 * 48;
constexpr int duracao = compassos * ticksCompasso;
constexpr int trilhas = 4;

// The events of a 300-bar song as the assembly lays them: a chord and a strummed eighth-note
// pattern on six strings in every bar, a solo of eighth notes, and four tracks of eighth notes.
void preencher(ListaEventosExecucao& lista) {
    for (int c = 0; c < compassos; ++c) {
        const int inicio = c * ticksCompasso;
        lista.adicionar(std::make_unique<EventoAcorde>(inicio, "C", 699560760129));
        for (int t = 0; t < ticksCompasso; t += 24) {
            for (int linha = 0; linha < 6; ++linha) {
                lista.adicionar(std::make_unique<EventoDedilhado>(inicio + t, linha, 100));
                lista.adicionar(std::make_unique<EventoDedilhado>(inicio + t + 20, linha));
            }
            lista.adicionar(std::make_unique<EventoSoloOn>(3, 2, inicio + t, 1, 120));
            lista.adicionar(std::make_unique<EventoSoloOff>(3, 2, inicio + t + 20));
        }
    }
    lista.ordenar();
    for (int trilha = 0; trilha < trilhas; ++trilha) {
        for (int t = 0; t < duracao; t += 24) {
            lista.adicionar(std::make_unique<EventoNoteOnMidi>(t, trilha, 60 + trilha, 90));
            lista.adicionar(std::make_unique<EventoNoteOffMidi>(t + 20, trilha, 60 + trilha));
        }
    }
}

} // namespace

// Laying out and sorting the events of the whole song, and indexing them by tick.
static void BM_ExecucaoListaMontarEIndexar(benchmark::State& state) {
    for (auto _ : state) {
        ListaEventosExecucao lista;
        preencher(lista);
        benchmark::DoNotOptimize(lista.getEventos(0).size());
    }
}
BENCHMARK(BM_ExecucaoListaMontarEIndexar)->Unit(benchmark::kMillisecond);

// What the song sequencer asks on every tick: the cost of one tick's events, every tick of the
// song in turn. It must not grow with the song's length.
static void BM_ExecucaoEventosPorTick(benchmark::State& state) {
    ListaEventosExecucao lista;
    preencher(lista);
    int tick = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lista.getEventos(tick).size());
        tick = tick == duracao ? 0 : tick + 1;
    }
    state.counters["eventos"] = lista.size();
}
BENCHMARK(BM_ExecucaoEventosPorTick);
