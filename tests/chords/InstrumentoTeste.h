#pragma once

#include <utility>
#include <vector>

#include "TestSupport.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/InstrumentoCordas.h"

// The current instrument of the program's instrument manager, set up for a chord test.
namespace InstrumentoTeste {

constexpr int VIOLAO = 0;
constexpr int CAVAQUINHO = 1;

// Loads the English texts (the manager reads its base through them) and makes built-in
// instrument indice current.
inline void usar(int indice) {
    TestSupport::usarIdioma("English");
    GerenciadorInstrumentos::getInstance().selecionarInstrumento(indice);
}

inline void usar(const InstrumentoCordas& instrumento) {
    TestSupport::usarIdioma("English");
    GerenciadorInstrumentos::getInstance().setInstrumento(instrumento);
}

inline InstrumentoCordas criar(int cordas, int casas, int distancia, std::vector<int32_t> afinacao) {
    return InstrumentoCordas("Test", "", cordas, casas, distancia, 24, std::move(afinacao), false);
}

} // namespace InstrumentoTeste
