#pragma once

#include <array>
#include <vector>

#include "gpreader/Nota.h"

// Gives every note of a picked passage a right-hand finger (5 thumb, 1 index, 2 middle, 3 ring).
// Note by note it picks one of twenty hand patterns, each saying which finger may pluck which
// string, so that the pattern changes as little as possible and one string is not plucked twice in
// a row; the cheapest way through the passage decides.
class EspecialistaRF {
public:
    static constexpr int kPadroes = 20;
    static constexpr int kCordas = 6;
    // The cost of a pattern that cannot be reached.
    static constexpr int kInalcancavel = 200000;

    // Row r, the lowest string first. T thumb, I index, M middle, A ring, X string not plucked,
    // 1 index or middle, 2 middle or ring, R and F markers that match only themselves.
    static const std::array<const char*, kPadroes> padroes;

    // The notes in playing order; they are not owned.
    explicit EspecialistaRF(std::vector<Nota*> notas);

    // Writes the finger of every note. A note on a string outside the six is left as it is and
    // does not take part in the passage.
    void aplicarDedilhado();

    // 6 minus the number of strings on which the two patterns agree.
    static int distancia(int padraoA, int padraoB);
    // The cost of moving from pattern a (previous note on string cordaA) to pattern b (this note
    // on string cordaB).
    static int custoMudanca(int padraoA, int cordaA, int padraoB, int cordaB);

private:
    std::vector<Nota*> notas_;
};
