#include <vector>

#include <gtest/gtest.h>

#include "converter/EspecialistaRF.h"
#include "gpreader/NotaGP4.h"

namespace {

std::vector<int> dedilhar(const std::vector<int>& cordas, int dedoInicial = 9) {
    std::vector<NotaGP4> notas(cordas.size());
    std::vector<Nota*> ponteiros;
    for (size_t i = 0; i < cordas.size(); ++i) {
        notas[i].setCorda(cordas[i]);
        notas[i].setDedo(dedoInicial);
        ponteiros.push_back(&notas[i]);
    }
    EspecialistaRF(ponteiros).aplicarDedilhado();
    std::vector<int> dedos;
    for (const NotaGP4& nota : notas) {
        dedos.push_back(nota.getDedo());
    }
    return dedos;
}

struct Caso {
    std::vector<int> cordas;
    std::vector<int> dedos;
};

} // namespace

TEST(EspecialistaRF, DedosDasPassagens) {
    const Caso casos[] = {
        {{0}, {5}},                   // the lowest string alone: thumb
        {{5}, {3}},                   // the first string alone: ring, from the lowest row allowing it
        {{3}, {2}},                   // middle
        {{0, 2, 3, 4}, {5, 1, 2, 3}}, // one pattern covers the whole arpeggio
        {{1, 2, 3, 4}, {5, 1, 2, 3}},
        {{0, 3, 4, 5}, {5, 1, 2, 3}},
        {{4, 3, 2, 0}, {3, 2, 1, 5}},
        // Repeating string 3 is free only in a pattern with "1" there; a "1" takes the finger of
        // the note after it, here the thumb of the last note.
        {{3, 3, 0}, {5, 5, 5}},
        // A "1" on the last note has no finger after it.
        {{4, 4}, {0, 0}},
        {{}, {}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(dedilhar(caso.cordas), caso.dedos) << ::testing::PrintToString(caso.cordas);
    }
}

TEST(EspecialistaRF, NotaForaDasSeisCordasFicaComoEstava) {
    EXPECT_EQ(dedilhar({0, -1, 2}), (std::vector<int>{5, 9, 1}));
    EXPECT_EQ(dedilhar({6, 7}), (std::vector<int>{9, 9}));
}

TEST(EspecialistaRF, CustoDeMudarDePadrao) {
    struct Mudanca {
        int padraoA, cordaA, padraoB, cordaB, custo;
    };
    const Mudanca mudancas[] = {
        {0, 0, 0, 2, 0},   // same pattern, other string
        {0, 4, 0, 4, 10},  // same string twice
        {8, 4, 8, 4, 0},   // ... free when both patterns carry "1" there
        {11, 4, 17, 5, 15}, // F and 2 agree with nothing but themselves: distance 3
        {0, 0, 1, 3, 20},  // agree on T and X only: distance 4
        {0, 2, 11, 3, 10}, // A agrees with 2: distance 2
        {5, 3, 6, 3, 10},  // 1 with 1 on the same string, distance 2
        {0, 3, 5, 3, 20},  // M agrees with 1 (distance 2), plus the repeated string
    };
    for (const Mudanca& m : mudancas) {
        EXPECT_EQ(EspecialistaRF::custoMudanca(m.padraoA, m.cordaA, m.padraoB, m.cordaB), m.custo)
            << m.padraoA << "/" << m.cordaA << " -> " << m.padraoB << "/" << m.cordaB;
    }
}
