#pragma once

#include <compare>

class SequenciaED;

// A run of a sequence: its start position and its length. The sequence is not owned.
struct SubSequencia {
    int inicio = 0;
    int tamanho = 0;
    const SequenciaED* sequencia = nullptr;

    auto operator<=>(const SubSequencia&) const = default;
};
