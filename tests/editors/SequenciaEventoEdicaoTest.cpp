/*
 * Tests SequenciaEventoEdicao, a row of edit cells kept in start order: when a range counts as
 * free, which inserts it refuses, which cell a boundary tick belongs to and how cells are removed.
 * The last test covers the values a solo cell carries and how cells compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GradeTeste.h"
#include "editors/SequenciaEventoEdicao.h"

namespace {

// Wraps the grid helper so that a cell can also be built not playing, which decides how insertion
// tests for collisions.
EventoEdicao celula(int inicio, int fim, int intensidade = 100, bool tocando = true) {
    EventoEdicao c = GradeTeste::celula(inicio, fim, intensidade);
    c.tocando = tocando;
    return c;
}

} // namespace

TEST(SequenciaEventoEdicao, FreeRangesAgainstOneCell) {
    SequenciaEventoEdicao linha;
    linha.inserir(celula(0, 48));
    ASSERT_EQ(linha.size(), 1);
    struct Caso {
        int inicio, fim;
        bool estrito, livre;
    };
    // With the cell at 0..48, the open test (estrito true) lets a range start at 48 while the
    // closed one needs 49; empty and reversed ranges are never free.
    const std::vector<Caso> casos = {
        {48, 96, true, true},   {47, 96, true, false}, {0, 48, true, false},  {10, 20, true, false},
        {0, 96, true, false},   {48, 96, false, false}, {49, 96, false, true}, {50, 50, true, false},
        {60, 50, false, false}, {60, 50, true, false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(linha.isIntervaloLivre(c.inicio, c.fim, c.estrito), c.livre)
            << c.inicio << ".." << c.fim << " estrito " << c.estrito;
    }
}

TEST(SequenciaEventoEdicao, InsertKeepsStartOrderAndRefusesCollisions) {
    SequenciaEventoEdicao linha;
    linha.inserir(celula(96, 144));
    linha.inserir(celula(0, 48));
    linha.inserir(celula(48, 96));        // touches both: allowed under the open test
    linha.inserir(celula(24, 72));        // collides
    linha.inserir(celula(144, 192, 100, false)); // closed test: touching is a collision
    ASSERT_EQ(linha.size(), 3);
    EXPECT_EQ(linha.getEventoEdicao(0).inicio, 0);
    EXPECT_EQ(linha.getEventoEdicao(1).inicio, 48);
    EXPECT_EQ(linha.getEventoEdicao(2).inicio, 96);
    EXPECT_FALSE(linha.getEventoEdicao(1).tocando);
}

TEST(SequenciaEventoEdicao, BoundaryTicksBelongToTheEarlierOrLaterNoteByTest) {
    SequenciaEventoEdicao linha;
    linha.inserir(celula(0, 48, 80));
    linha.inserir(celula(48, 96, 90));
    // Tick 48 ends one cell and starts the next: the closed test finds the earlier cell and the
    // open one finds the later.
    EXPECT_EQ(linha.buscarEvento(48, false).informacoes.front()->getValor(), 80);
    EXPECT_EQ(linha.buscarEvento(48, true).informacoes.front()->getValor(), 90);
    EXPECT_TRUE(linha.buscarEvento(100, true).isVazio());
    // remover makes the same choice, so 48 under the open test removes the cell starting there; a
    // tick with no cell removes nothing.
    linha.remover(48, true);
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha.getEventoEdicao(0).inicio, 0);
    linha.remover(200, false);
    EXPECT_EQ(linha.size(), 1);
}

TEST(InformacaoAdicional, ASoloNoteCarriesIntensityFretAndFingerInThatOrder) {
    const InfAdicionalSolo solo(90, 3, 2);
    const InformacoesAdicionais& valores = solo.getInformacoes();
    ASSERT_EQ(valores.size(), 3u);
    const std::vector<std::pair<std::string, int>> esperados = {{"Intensidade", 90}, {"Casa", 3}, {"Dedo", 2}};
    for (size_t i = 0; i < valores.size(); ++i) {
        EXPECT_EQ(valores[i]->getNome(), esperados[i].first);
        EXPECT_EQ(valores[i]->getValor(), esperados[i].second);
    }
    // Copies of a cell share its values; equal cells hold the very same ones.
    EventoEdicao a;
    a.inicio = 0;
    a.fim = 48;
    a.informacoes = valores;
    EventoEdicao b = a;
    b.tocando = true;
    // Cells that differ only in tocando compare equal, while cells holding newly built values with
    // the same numbers compare unequal.
    EXPECT_EQ(a, b);
    b.informacoes = InfAdicionalSolo(90, 3, 2).getInformacoes();
    EXPECT_FALSE(a == b);
}
