/*
 * Times chord symbols on their way through the Especialista singleton: each sampled symbol is
 * parsed into a code and named back, once in the international and once in the Portuguese
 * nomenclature, and a smaller sample is transposed. The samples come from a fixed seed, so every
 * run and both nomenclature benchmarks see the same symbols in the same order.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "chords/Especialista.h"

namespace {

// Symbols as they appear in chord sheets of both nomenclatures.
const std::vector<std::string> SIMBOLOS{
    "C",     "Am",    "G7",         "Dm7",    "F7M",       "Em7(b5)", "E7(b9)", "Bb",         "Eb7M",
    "Ab6",   "F#m7",  "C#m7(b5)/G", "B7(#9)", "D/F#",      "G/B",     "Am/G",   "C7(9)",      "C7/9",
    "Gsus4", "Dsus2", "A7sus4",     "Cadd9",  "E5",        "Fdim",    "B\xBA",  "Bm7(11)",    "G13",
    "C6(9)", "Dm6",   "E7(#5)",     "Abaug",  "Db7M(#11)", "F#\xF8",  "Gm7(9)", "A7(13)",     "C/E",
    "Cmaj7", "Fmin7", "Bb7(b13)",   "Eb9",    "Am7(9/11)", "D4/7",    "G7/4",   "Chalf-dim",  "Ddim7",
    "F6",    "Bbm",   "C#",         "Gb",     "E7(9)/G#",  "Am(7M)",  "Dm7M",   "G7(b9/#11)", "A4"};

// Draws n symbols uniformly and with replacement from SIMBOLOS. A symbol therefore appears many
// times in a large sample.
std::vector<std::string> amostra(std::size_t n) {
    std::mt19937 gerador(20261213);
    // The distribution's range includes both ends, hence size minus one as the upper bound.
    std::uniform_int_distribution<std::size_t> indice(0, SIMBOLOS.size() - 1);
    std::vector<std::string> simbolos(n);
    for (auto& s : simbolos)
        s = SIMBOLOS[indice(gerador)];
    return simbolos;
}

// Lyrics, chord lines and every song edit parse symbols and write them back.
void parseAndName(benchmark::State& state, Nomenclatura nomenclatura) {
    const Especialista& especialista = Especialista::getInstance();
    const auto simbolos = amostra(100000);
    for (auto _ : state) {
        for (const auto& s : simbolos) {
            // Parsing and naming use the same nomenclature, so each step measures one full round
            // trip of a symbol.
            const std::string nome =
                especialista.getNome(especialista.getCodigo(s, nomenclatura), nomenclatura);
            // Passing the name's data pointer keeps the compiler from dropping the whole round
            // trip as unused.
            benchmark::DoNotOptimize(nome.data());
        }
    }
    // Counting every symbol of every iteration makes the reported rate a per-symbol rate rather
    // than a per-run one.
    state.SetItemsProcessed(state.iterations() * int64_t(simbolos.size()));
}

void BM_ChordSymbols100kInternational(benchmark::State& state) {
    parseAndName(state, Nomenclatura::Internacional);
}
void BM_ChordSymbols100kPortuguese(benchmark::State& state) {
    parseAndName(state, Nomenclatura::Portugues);
}

void BM_TransposeSymbol(benchmark::State& state) {
    const Especialista& especialista = Especialista::getInstance();
    // Uses 1,000 symbols instead of 100,000, so each iteration stays in the microsecond range that
    // its registration reports.
    const auto simbolos = amostra(1000);
    for (auto _ : state)
        for (const auto& s : simbolos)
            benchmark::DoNotOptimize(especialista.transporAcorde(s, 5, 0, Nomenclatura::Internacional));
    state.SetItemsProcessed(state.iterations() * int64_t(simbolos.size()));
}

} // namespace

BENCHMARK(BM_ChordSymbols100kInternational)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChordSymbols100kPortuguese)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransposeSymbol)->Unit(benchmark::kMicrosecond);
