/*
 * Measures re-aligning a song's chords after its lyrics had one chord changed. First it times the
 * bare edit script between two 5,000-name lists, then the whole re-alignment done by the
 * GerenciadorMusica singleton on a built song. Both report the process's peak resident memory,
 * because the script's table grows with the product of the two list lengths.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "BenchIdioma.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/GerenciadorMusica.h"

namespace {

constexpr int kAcordes = 5000;

// ru_maxrss is the process's peak resident size, which Linux gives in kibibytes, so dividing by
// 1024 yields MiB. It covers the whole process up to now, not this benchmark alone.
double picoMemoriaMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

std::vector<std::string> nomesMusica() {
    static const char* nomes[] = {"C", "Am", "F", "G7", "Dm7", "E7", "A7M", "Bm7(b5)"};
    std::vector<std::string> musica;
    for (int i = 0; i < kAcordes; ++i) {
        // The index (i*7 + i/3) % 8 mixes the eight names. For example, i = 0, 1, 2, 3 give 0, 7,
        // 6 and 6, because 3*7 + 1 = 22 and 22 % 8 = 6.
        musica.emplace_back(nomes[(i * 7 + i / 3) % 8]);
    }
    return musica;
}

// The edit script of a 5,000-chord song against its own names with one chord changed in the
// middle: the table is 5,001 x 5,001 cells.
void BM_ScriptUmAcordeEditado(benchmark::State& state) {
    const std::vector<std::string> musica = nomesMusica();
    std::vector<std::string> letra = musica;
    // Only index 2,500 differs between the two lists.
    letra[kAcordes / 2] = "F#m";
    for (auto _ : state) {
        SequenciaEdicao seq = GerenciadorMusica::calcularSequenciaEdicao(musica, letra);
        benchmark::DoNotOptimize(seq);
    }
    state.counters["pico_MiB"] = picoMemoriaMiB();
}
BENCHMARK(BM_ScriptUmAcordeEditado)->Unit(benchmark::kMillisecond);

// A 5,000-chord song whose lyrics had one chord changed: its chord sequence is re-aligned.
void BM_RealinharMusicaUmAcordeEditado(benchmark::State& state) {
    if (!carregarIngles(state))
        return;
    GerenciadorInstrumentos::getInstance().selecionarInstrumento(0);
    const std::vector<std::string> nomes = nomesMusica();
    Musica original;
    original.setBatidasCompasso(4);
    original.setAcordesCompasso(4);
    std::string linha;
    int par = 0;
    for (int i = 0; i < kAcordes; ++i) {
        PosicaoHarmonicaInstrumentoCordas v(nomes[static_cast<std::size_t>(i)], 0x100 + i % 64);
        original.getSequenciaAcordes().inserir(i + 1, &v);
        // The chord sequence keeps the original name, while the lyric line gets F#m at the middle
        // index. This is the single difference that the re-alignment has to find.
        const std::string nome = i == kAcordes / 2 ? std::string("F#m") : nomes[static_cast<std::size_t>(i)];
        linha += (linha.empty() ? "" : " ") + nome;
        // A line is stored once it passes 40 characters, or at the last chord so that the final
        // partial line is kept. Names are never split across lines.
        if (linha.size() > 40 || i == kAcordes - 1) {
            original.getLetra().setLinhaAcordes(par++, linha);
            linha.clear();
        }
    }
    GerenciadorMusica& gerenciador = GerenciadorMusica::getInstance();
    for (auto _ : state) {
        // Restoring the unedited song is left out of the time, so each run re-aligns from the same
        // starting state.
        state.PauseTiming();
        gerenciador.setMusica(original);
        state.ResumeTiming();
        benchmark::DoNotOptimize(gerenciador.realinharAcordes());
    }
    // Leaves the singleton holding an empty song, so the large one does not carry over into later
    // benchmarks.
    gerenciador.setMusica(Musica());
    state.counters["pico_MiB"] = picoMemoriaMiB();
}
BENCHMARK(BM_RealinharMusicaUmAcordeEditado)->Unit(benchmark::kMillisecond);

} // namespace
