/*
 * Times the GeradorSolos singleton placing a generated 3,000-note melody for instruments 0 and 1.
 * The melody is built once and its octaves are adjusted once, outside the timed loop. Only
 * gerarSolo runs on each iteration. Counters give the notes placed per run and the generator's
 * count of notes left out.
 */
#include <benchmark/benchmark.h>

#include "BenchIdioma.h"

#include <memory>
#include <vector>

#include "chords/GeradorSolos.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"

namespace {

constexpr int kNotas = 3000;
constexpr int kTicks = 30000;

// A melody of 3,000 notes over 30,000 ticks, wandering up and down a major scale; every eighth
// note overlaps the next, so some groups hold two notes.
ColecaoPtr<EventoSequenciamentoMidi> melodia() {
    static const int escala[] = {0, 2, 4, 5, 7, 9, 11};
    ColecaoPtr<EventoSequenciamentoMidi> eventos;
    int grau = 7;
    unsigned semente = 12345;
    // With these constants passo is 10 ticks.
    const int passo = kTicks / kNotas;
    for (int i = 0; i < kNotas; ++i) {
        // A linear congruential step from a fixed seed, so every run builds the same melody.
        semente = semente * 1103515245u + 12345u;
        // Bits 16 and up of the state, taken modulo 5 and shifted by -2, give a step of -2 to +2
        // scale degrees.
        grau += static_cast<int>((semente >> 16) % 5) - 2;
        // A degree below 0 becomes 1 and one above 17 becomes 16, which keeps the melody inside
        // three octaves of the scale.
        grau = grau < 0 ? 1 : grau > 17 ? 16 : grau;
        // For example, degree 9 gives 52 + 12*(9/7) + escala[2] = 52 + 12 + 4 = 68.
        const int nota = 52 + 12 * (grau / 7) + escala[grau % 7];
        const int inicio = i * passo;
        // Every eighth note lasts 15 ticks and so still sounds at the next onset, 10 ticks later.
        // The others last 8 ticks and leave a 2-tick gap.
        const int duracao = i % 8 == 7 ? passo + passo / 2 : passo - 2;
        eventos.addElement(std::make_unique<EventoNoteOnMidi>(inicio, 0, nota, 100));
        eventos.addElement(std::make_unique<EventoNoteOffMidi>(inicio + duracao, 0, nota));
    }
    return eventos;
}

// The playback assembly places the followed track's notes for the fretboard before each run.
void colocarTrilha(benchmark::State& state, int instrumento) {
    if (!carregarIngles(state))
        return;
    GerenciadorInstrumentos::getInstance().selecionarInstrumento(instrumento);
    GeradorSolos& gerador = GeradorSolos::getInstance();
    ColecaoPtr<EventoSequenciamentoMidi> eventos = melodia();
    // Adjusting octaves alters eventos in place before timing, so every run gets the same
    // already-adjusted input.
    gerador.ajustarOitavas(eventos);
    int64_t colocados = 0;
    for (auto _ : state) {
        const ColecaoEventoSolo solo = gerador.gerarSolo(eventos, true);
        colocados += solo.getNumEventos() / 2;
        benchmark::DoNotOptimize(solo.getNumEventos());
    }
    state.SetItemsProcessed(state.iterations() * kNotas);
    state.counters["notes_placed"] = static_cast<double>(colocados) / static_cast<double>(state.iterations());
    // This count is read once, after the last run, so it reflects the final gerarSolo call.
    state.counters["notes_left_out"] = gerador.getNumNotasDeixadas();
}

void BM_SoloTrackGuitar(benchmark::State& state) {
    colocarTrilha(state, 0);
}
void BM_SoloTrackCavaquinho(benchmark::State& state) {
    colocarTrilha(state, 1);
}

} // namespace

BENCHMARK(BM_SoloTrackGuitar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloTrackCavaquinho)->Unit(benchmark::kMillisecond);
