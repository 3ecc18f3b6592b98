#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/Idioma.h"

// Every window fills its controls from language texts when it opens: 2,000 lookups in a language
// file of 3,000 entries (30 sections of 100 keys), spread over the whole file.
static void BM_IdiomaGetTexto(benchmark::State& state) {
    std::string texto = "[EspecificacaoIdioma]\r\nnomeIdioma=Bench\r\ncodAplicacao=Fretwyn1.0\r\n";
    std::vector<std::pair<std::string, std::string>> chaves;
    for (int s = 0; s < 30; ++s) {
        const std::string secao = "fmJanela" + std::to_string(s);
        texto += "[" + secao + "]\r\n";
        for (int k = 0; k < 100; ++k) {
            const std::string chave = "lblRotulo" + std::to_string(k);
            texto += chave + "=Texto da janela " + std::to_string(s) + " numero " + std::to_string(k) + "#linha 2\r\n";
            chaves.emplace_back(secao, chave);
        }
    }
    auto idioma = Idioma::deTexto(texto);
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            const auto& [secao, chave] = chaves[static_cast<size_t>(i * 1499) % chaves.size()];
            benchmark::DoNotOptimize(idioma->getTexto(secao, chave));
        }
    }
}
BENCHMARK(BM_IdiomaGetTexto);

// Loading the same file: a language is loaded once at start-up.
static void BM_IdiomaCarregar(benchmark::State& state) {
    std::string texto;
    for (int s = 0; s < 30; ++s) {
        texto += "[fmJanela" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 100; ++k) {
            texto += "lblRotulo" + std::to_string(k) + "=Texto da janela numero " + std::to_string(k) + "\r\n";
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Idioma::deTexto(texto));
    }
}
BENCHMARK(BM_IdiomaCarregar);
