/*
 * Times GeradorInstrumentoCordas generating the voicings of 720 chords, each of twelve roots
 * joined with each of sixty types, on three string instruments. Preparation loads the English
 * language and parses every symbol into a code, and skips the benchmark if either step fails. Each
 * run then generates every chord once and keeps the best time for each chord. The counters give
 * the mean time per chord, the slowest chord's best time and symbol, and the mean number of
 * voicings per chord.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "chords/Especialista.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

// Sixty chord types, as chord sheets write them.
const std::vector<std::string> TIPOS{
    "",         "m",         "7",          "m7",        "7M",        "m7M",        "6",         "m6",
    "9",        "m9",        "7(9)",       "m7(9)",     "7M(9)",     "add9",       "m(add9)",   "sus4",
    "sus2",     "7sus4",     "5",          "dim",       "dim7",      "m7(b5)",     "aug",       "7(#5)",
    "7(b5)",    "7(b9)",     "7(#9)",      "7(11)",     "m7(11)",    "7(#11)",     "7(13)",     "7(b13)",
    "m7(9/11)", "7(9/13)",   "7(b9/13)",   "7(#9/b13)", "7M(#11)",   "7M(13)",     "6(9)",      "m6(9)",
    "4",        "7/4",       "9(#11)",     "13",        "m13",       "11",         "m11",       "7(9/#11)",
    "7(b9/b13)", "7M(#5)",   "7(#5/#9)",   "7(b5/b9)",  "add4",      "sus9",       "7(9/11/13)", "m7(b5/9)",
    "7M(9/#11)", "m6(11)",   "7(b9/#9)",   "half-dim"};
// Roots mix sharps and flats, so both spellings reach the parser.
const std::vector<std::string> RAIZES{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// A symbol paired with its parsed code, so the timed loop does no parsing.
struct Acorde {
    std::string simbolo;
    int codigo;
};

// Fills acordes root by root, all types of one root before the next. On failure it marks the state
// skipped and returns false, and the caller must then return without running the loop.
bool preparar(benchmark::State& state, std::vector<Acorde>& acordes) {
    PastaPrograma::definir(FRETWYN_BENCH_PROGRAM_DIR);
    GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    idiomas.reiniciar();
    const auto& nomes = idiomas.getNomesIdiomas();
    bool carregado = false;
    // The search stops at the first English entry that loads; an entry that fails to load lets it
    // go on.
    for (std::size_t i = 0; i < nomes.size() && !carregado; ++i)
        if (nomes[i] == "English")
            carregado = idiomas.carregarIdioma(static_cast<int>(i)) != nullptr;
    if (!carregado) {
        state.SkipWithError("no English language in the program folder");
        return false;
    }
    for (const auto& raiz : RAIZES)
        for (const auto& tipo : TIPOS) {
            // A symbol the parser rejects throws DException. The benchmark is then abandoned
            // rather than run with a gap in the chord list.
            try {
                acordes.push_back({raiz + tipo, Especialista::getInstance().getCodigo(raiz + tipo)});
            } catch (const DException&) {
                state.SkipWithError(("not a chord: " + raiz + tipo).c_str());
                return false;
            }
        }
    return true;
}

// The chord manager generates a chord's voicings whenever the instrument is not the standard one,
// and the chord dictionary tab does it for every chord shown.
void gerarTodos(benchmark::State& state, const InstrumentoCordas& instrumento) {
    std::vector<Acorde> acordes;
    if (!preparar(state, acordes))
        return;
    // The instrument is installed before the loop, so every timed generation uses the one passed
    // in.
    GerenciadorInstrumentos::getInstance().setInstrumento(instrumento);
    GeradorInstrumentoCordas& gerador = GeradorInstrumentoCordas::getInstance();
    using Relogio = std::chrono::steady_clock;
    // Each chord's best time over the runs, so that a run interrupted by the system does not
    // make a chord look slow.
    std::vector<double> melhor(acordes.size(), std::numeric_limits<double>::infinity());
    int64_t posicoes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < acordes.size(); ++i) {
            const auto inicio = Relogio::now();
            const auto resultado = gerador.gerar(acordes[i].codigo);
            // Keeps the fastest time of chord i over all runs. The infinite start value means the
            // first run always sets it.
            melhor[i] = std::min(melhor[i], std::chrono::duration<double>(Relogio::now() - inicio).count());
            // Sums the voicings over every run and chord, and the total is later divided by the
            // same run-times-chord count.
            posicoes += resultado.size();
        }
    }
    // Finds the chord whose best time is the largest; on ties max_element returns the first. The
    // list is never empty here, since preparar succeeded with all 720 chords.
    const std::size_t pior = static_cast<std::size_t>(std::max_element(melhor.begin(), melhor.end()) - melhor.begin());
    const auto total = static_cast<double>(state.iterations()) * static_cast<double>(acordes.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(acordes.size()));
    // kIsRate divides by elapsed seconds and kInvert turns the result into seconds per chord. For
    // example, 2 runs of 720 chords in 1.44 s give 1,440 / 1.44 = 1,000 per second, which inverts
    // to 1 ms per chord.
    state.counters["chord_time"] =
        benchmark::Counter(total, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["worst_chord_time"] = melhor[pior];
    state.counters["voicings_per_chord"] = static_cast<double>(posicoes) / total;
    state.SetLabel("worst chord " + acordes[pior].simbolo);
}

// The three instruments are passed as temporaries that live until gerarTodos returns, which covers
// all of its runs.
void BM_VoicingsGuitar(benchmark::State& state) {
    gerarTodos(state, InstrumentoCordas("Guitar", "", 6, 12, 3, 24, {40, 45, 50, 55, 59, 64}, true));
}
void BM_VoicingsCavaquinho(benchmark::State& state) {
    gerarTodos(state, InstrumentoCordas("Cavaquinho", "", 4, 12, 4, 24, {50, 55, 59, 62}, false));
}
void BM_VoicingsSixStringsSpanFour(benchmark::State& state) {
    gerarTodos(state, InstrumentoCordas("Wide", "", 6, 12, 4, 24, {40, 45, 50, 55, 59, 64}, false));
}

} // namespace

BENCHMARK(BM_VoicingsGuitar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoicingsCavaquinho)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoicingsSixStringsSpanFour)->Unit(benchmark::kMillisecond);
