// Reads and converts every track of a large Guitar Pro 4 song: eight tracks of 400 measures
// with chords, ties, dotted notes, triplets and a repeat, built in memory.
#include <benchmark/benchmark.h>

#include "converter/MusicaImpl.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"
#include "tests/gpreader/BytesGP.h"

namespace {
constexpr int kTracks = 8;
constexpr int kCompassos = 400;

// One measure of a track: a chord beat, a dotted quarter, an eighth tied on, a triplet of
// eighths and a quarter of two notes.
BytesGP compasso(int t, int m) {
    BytesGP b;
    const int traste = (m + t) % 12;
    b.i32(7);
    // Quarter with a chord diagram (short layout) on strings 1 and 2.
    b.bytes({0x02, 0}).u8(0).textoIntByte("C").i32(1);
    for (int f : {0, 1, 0, 2, 3, -1}) {
        b.i32(f);
    }
    b.u8(0x60).bytes({0x20, 1, traste}).bytes({0x20, 1, traste + 1});
    // Dotted quarter on string 3, then an eighth tied to it.
    b.bytes({0x01, 0, 0x10}).bytes({0x20, 1, traste});
    b.bytes({0x00, 1, 0x10}).bytes({0x20, 2, traste});
    // Eighth-note triplet on strings 4, 5, 6.
    for (int bit : {0x08, 0x04, 0x02}) {
        b.bytes({0x20, 1}).i32(3).u8(bit).bytes({0x20, 1, traste});
    }
    // The last quarter, two notes.
    b.bytes({0x00, 0, 0x42}).bytes({0x20, 1, traste}).bytes({0x20, 1, traste + 2});
    return b;
}

std::vector<uint8_t> arquivo() {
    ArquivoTeste a;
    a.compassos.push_back(BytesGP().bytes({0x07, 4, 4})); // 4/4, repeat start
    for (int m = 1; m < kCompassos; ++m) {
        a.compassos.push_back(m == 49 ? BytesGP().bytes({0x08, 1}) : BytesGP().u8(0));
    }
    for (int t = 0; t < kTracks; ++t) {
        TrackTeste track;
        track.nome = "Track " + std::to_string(t + 1);
        track.canal = t + 1;
        a.tracks.push_back(track);
    }
    for (int m = 0; m < kCompassos; ++m) {
        for (int t = 0; t < kTracks; ++t) {
            a.conteudo.mais(compasso(t, m));
        }
    }
    return a.montar();
}

void BM_LerEConverterCadaTrilha(benchmark::State& state) {
    const std::vector<uint8_t> bytes = arquivo();
    int64_t eventos = 0;
    for (auto _ : state) {
        const MusicaGP4 musica = GerenciadorPersistenciaGP4::getInstance().lerMusica(bytes);
        for (int t = 0; t < kTracks; ++t) {
            const MusicaImpl convertida(musica, 0, t);
            eventos += convertida.getQuantidadeEventosSolo();
            benchmark::DoNotOptimize(convertida.getDuracaoTicks());
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["solo events/s"] =
        benchmark::Counter(static_cast<double>(eventos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LerEConverterCadaTrilha)->Unit(benchmark::kMillisecond);

void BM_ConverterCadaTrilha(benchmark::State& state) {
    const MusicaGP4 musica = GerenciadorPersistenciaGP4::getInstance().lerMusica(arquivo());
    for (auto _ : state) {
        for (int t = 0; t < kTracks; ++t) {
            const MusicaImpl convertida(musica, 0, t);
            benchmark::DoNotOptimize(convertida.getDuracaoTicks());
        }
    }
}
BENCHMARK(BM_ConverterCadaTrilha)->Unit(benchmark::kMillisecond);
} // namespace
