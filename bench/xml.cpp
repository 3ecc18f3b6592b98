/*
 * Measures the XML scanner's throughput on two texts built before timing starts: a serialized song
 * tree with long lyrics and thousands of small elements, and a run of fragments that open with "<"
 * but never complete a tag. Each timed iteration reloads the same text into one reused scanner,
 * restarts it and steps with avancar until it returns false. Bytes per iteration are reported, so
 * results compare as throughput.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/UtilXML.h"
#include "foundation/XMLTree.h"
#include "foundation/XMLValue.h"
#include "platform/xml/XmlScanner.h"

namespace {

// A song-sized document: 2,000 chord items of three leaves each, and lyrics with markup-like text.
std::string documento() {
    XMLTree musica("musica");
    musica.addElement(std::make_unique<XMLValue>("letra", std::string(20000, 'a') + " <b & c> "));
    auto* acordes = musica.addElement(std::make_unique<XMLTree>("sequenciaAcordes"));
    for (int i = 0; i < 2000; ++i) {
        auto* item = acordes->addElement(std::make_unique<XMLTree>("instanteAcorde"));
        item->addElement(std::make_unique<XMLValue>("instante", std::to_string(i)));
        item->addElement(std::make_unique<XMLValue>("nome", "C7(9)/E"));
        item->addElement(std::make_unique<XMLValue>("id", "1234567890123"));
    }
    return UtilXML::xmlToStr(0, musica);
}

} // namespace

static void BM_XmlScannerSong(benchmark::State& state) {
    // Built once, outside the timed loop, so only scanning is measured.
    const std::string texto = documento();
    XmlScanner scanner;
    for (auto _ : state) {
        scanner.carregarTexto(texto);
        scanner.setNormalizar(false);
        scanner.iniciar();
        int partes = 0;
        while (scanner.avancar()) {
            ++partes;
        }
        // Keeps the part count observable, so the stepping loop is not optimised away.
        benchmark::DoNotOptimize(partes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_XmlScannerSong);

// Text full of "<" that starts no tag: each must be recognised as text without rescanning.
static void BM_XmlScannerFalseTags(benchmark::State& state) {
    // 20,000 copies of a 14-byte fragment: 280,000 bytes.
    std::string texto;
    for (int i = 0; i < 20000; ++i) {
        texto += "<a x='<!--<?p ";
    }
    XmlScanner scanner;
    for (auto _ : state) {
        scanner.carregarTexto(texto);
        scanner.iniciar();
        while (scanner.avancar()) {
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_XmlScannerFalseTags);
