#pragma once

#include <string>
#include <utility>
#include <vector>

#include "song/Letra.h"
#include "song/LinhaAcordes.h"

// Small views of lyrics shared by the lyrics tests.
namespace LetraTeste {

using Textos = std::vector<std::string>;
// A chord and the column it starts at.
using Posicoes = std::vector<std::pair<int, std::string>>;

inline Textos linhas(const Letra& letra) {
    Textos t;
    for (const LinhaLetra* linha : letra.getLinhas()) {
        t.push_back(linha->getTexto());
    }
    return t;
}

inline Letra letraDe(const Textos& textos) {
    Letra l;
    for (size_t i = 0; i < textos.size(); ++i) {
        l.setLinha(static_cast<int>(i), textos[i]);
    }
    return l;
}

// The chords of pair k's chord line; empty when that line is missing.
inline Posicoes acordes(const Letra& letra, int par) {
    Posicoes p;
    const auto* linha = dynamic_cast<const LinhaAcordes*>(letra.getLinhaPar(par));
    for (int i = 0; linha != nullptr && i < linha->getNumAcordes(); ++i) {
        p.emplace_back(linha->getColunaPosicao(i), linha->getAcordePosicao(i));
    }
    return p;
}

} // namespace LetraTeste
