#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"

// Loads the English language from the built program folder; a run without it is skipped.
inline bool carregarIngles(benchmark::State& state) {
    PastaPrograma::definir(FRETWYN_BENCH_PROGRAM_DIR);
    GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    idiomas.reiniciar();
    const auto& nomes = idiomas.getNomesIdiomas();
    for (std::size_t i = 0; i < nomes.size(); ++i)
        if (nomes[i] == "English" && idiomas.carregarIdioma(static_cast<int>(i)) != nullptr)
            return true;
    state.SkipWithError("no English language in the program folder");
    return false;
}
