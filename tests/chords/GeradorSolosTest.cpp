#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "InstrumentoTeste.h"
#include "chords/GeradorSolos.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

using Marca = GeradorSolos::Marca;
using Tipo = GeradorSolos::Marca::Tipo;

struct Nota {
    int altura;
    int32_t inicio;
    int32_t fim;
};

Marca marca(Tipo tipo, int32_t instante, int altura) {
    Marca m;
    m.tipo = tipo;
    m.instante = instante;
    m.altura = altura;
    return m;
}

// Every start and end of the notes, in time order; at one instant ends come before starts.
std::vector<Marca> passagem(const std::vector<Nota>& notas) {
    std::vector<Marca> marcas;
    for (const Nota& n : notas) {
        marcas.push_back(marca(Tipo::Inicio, n.inicio, n.altura));
        marcas.push_back(marca(Tipo::Fim, n.fim, n.altura));
    }
    std::stable_sort(marcas.begin(), marcas.end(), [](const Marca& a, const Marca& b) {
        return a.instante != b.instante ? a.instante < b.instante : (a.tipo == Tipo::Fim && b.tipo == Tipo::Inicio);
    });
    return marcas;
}

const PosicaoHarmonicaInstrumentoCordas& posicao(const ColunaGrafo& c, int i) {
    return static_cast<const PosicaoHarmonicaInstrumentoCordas&>(*c.posicoes.getElement(i));
}

bool toca(const PosicaoHarmonicaInstrumentoCordas& p, int altura) {
    const auto& afinacao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
    for (std::size_t k = 0; k < p.getCasas().size(); ++k)
        if (p.getCasas()[k] >= 0 && afinacao[k] + p.getCasas()[k] == altura)
            return true;
    return false;
}

// (string, fret, finger) of each placement, in placement order.
std::vector<std::tuple<int, int, int>> lugares(const std::vector<GeradorSolos::Colocacao>& cs) {
    std::vector<std::tuple<int, int, int>> r;
    for (const auto& c : cs)
        r.emplace_back(c.corda, c.casa, c.dedo);
    return r;
}

class GeradorSolosTest : public ::testing::Test {
protected:
    void SetUp() override { InstrumentoTeste::usar(InstrumentoTeste::VIOLAO); }
    GeradorSolos& gerador = GeradorSolos::getInstance();
};

TEST_F(GeradorSolosTest, ASingleNoteTakesTheLowestStringThatReachesIt) {
    const auto marcas = passagem({{64, 0, 48}});
    const auto cs = gerador.colocarNotas(marcas);
    ASSERT_EQ(gerador.getColunas().size(), 1u);
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].indice, 0);
    EXPECT_EQ(lugares(cs)[0], std::make_tuple(3, 9, 1));
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 0);
}

TEST_F(GeradorSolosTest, TheTopStringsLastFretIsPlaced) {
    const auto cs = gerador.colocarNotas(passagem({{76, 0, 48}}));
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].corda, 5);
    EXPECT_EQ(cs[0].casa, 12);
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 0);

    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    const auto& cavaquinho = GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
    const int topo = cavaquinho.getAfinacao().back() + cavaquinho.getNumeroCasas();
    const auto noCavaquinho = gerador.colocarNotas(passagem({{topo, 0, 48}}));
    ASSERT_EQ(noCavaquinho.size(), 1u);
    EXPECT_EQ(noCavaquinho[0].corda, cavaquinho.getNumeroCordas() - 1);
    EXPECT_EQ(noCavaquinho[0].casa, cavaquinho.getNumeroCasas());
}

TEST_F(GeradorSolosTest, GroupsFollowWhichNotesSoundTogether) {
    struct Caso {
        const char* descricao;
        std::vector<Nota> notas;
        std::vector<std::vector<int>> eventosPorColuna; // the input events each column places
    };
    const Caso casos[] = {
        {"notes apart", {{60, 0, 10}, {64, 20, 30}, {67, 40, 50}}, {{0, 1}, {2, 3}, {4, 5}}},
        // The next start comes at the instant of the end: its column is the next one.
        {"legato", {{60, 0, 10}, {64, 10, 20}, {67, 20, 30}}, {{0, 1}, {2, 3}, {4, 5}}},
        {"overlapping", {{60, 0, 20}, {64, 10, 30}}, {{0, 1, 2, 3}}},
        // The first note ends while the second sounds, as the third starts: the first two form
        // a column, the third joins the second's end.
        {"a chain of overlaps", {{60, 0, 20}, {64, 10, 30}, {67, 20, 40}}, {{0, 1, 2}, {3, 4, 5}}},
    };
    for (const Caso& c : casos) {
        gerador.colocarNotas(passagem(c.notas));
        const auto& colunas = gerador.getColunas();
        ASSERT_EQ(colunas.size(), c.eventosPorColuna.size()) << c.descricao;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            EXPECT_EQ(colunas[i]->eventos, c.eventosPorColuna[i]) << c.descricao << ", column " << i;
        EXPECT_EQ(gerador.getNumNotasDeixadas(), 0) << c.descricao;
    }
}

TEST_F(GeradorSolosTest, AGroupsPositionsPlayAllItsNotes) {
    const auto cs = gerador.colocarNotas(passagem({{60, 0, 20}, {64, 10, 30}}));
    ASSERT_EQ(gerador.getColunas().size(), 1u);
    const ColunaGrafo& coluna = *gerador.getColunas()[0];
    ASSERT_GT(coluna.posicoes.size(), 0);
    for (int i = 0; i < coluna.posicoes.size(); ++i) {
        EXPECT_TRUE(toca(posicao(coluna, i), 60));
        EXPECT_TRUE(toca(posicao(coluna, i), 64));
    }
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_NE(cs[0].corda, cs[1].corda);
}

TEST_F(GeradorSolosTest, AnEndWithoutItsStartClosesAColumnAtEveryLaterStart) {
    // Without the stray end the two overlapping notes form one column; with it, the second
    // start closes a column holding the first note alone.
    gerador.colocarNotas(passagem({{60, 10, 30}, {64, 20, 40}}));
    EXPECT_EQ(gerador.getColunas().size(), 1u);

    auto marcas = passagem({{60, 10, 30}, {64, 20, 40}});
    marcas.insert(marcas.begin(), marca(Tipo::Fim, 5, 50));
    gerador.colocarNotas(marcas);
    ASSERT_EQ(gerador.getColunas().size(), 2u);
    EXPECT_EQ(gerador.getColunas()[0]->posicoes.size() > 0, true);
    EXPECT_EQ(gerador.getColunas()[0]->notasSustentadas, std::vector<int>{60});
}

TEST_F(GeradorSolosTest, NotesOutOfReachAreLeftOutAndCounted) {
    // 30 is below the guitar's lowest string; 64 sounds with it and must still be placed.
    const auto marcas = passagem({{60, 0, 10}, {30, 20, 40}, {64, 25, 40}, {67, 50, 60}});
    const auto cs = gerador.colocarNotas(marcas);
    std::vector<int> alturas;
    for (const auto& c : cs)
        alturas.push_back(marcas[static_cast<std::size_t>(c.indice)].altura);
    std::sort(alturas.begin(), alturas.end());
    EXPECT_EQ(alturas, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);

    gerador.colocarNotas(passagem({{30, 0, 10}, {100, 20, 30}}));
    EXPECT_TRUE(gerador.getColunas().empty());
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 2);
}

TEST_F(GeradorSolosTest, AnOpenStringLetsTheNextNoteGoAnywhereWithoutCost) {
    // E4 then F4. Every position of F4 can follow the open top string at no cost, so the first
    // F4 position wins and E4 is played open.
    const auto cs = gerador.colocarNotas(passagem({{64, 0, 10}, {65, 10, 20}}));
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_EQ(lugares(cs)[0], std::make_tuple(3, 10, 1));
    EXPECT_EQ(lugares(cs)[1], std::make_tuple(5, 0, 0));
}

TEST_F(GeradorSolosTest, TheHandStaysWhereItWas) {
    // A3 is first listed at string 2 fret 7; the notes after it are chosen by the moves into
    // them, so the whole line stays under one hand position.
    const auto cs = gerador.colocarNotas(passagem({{57, 0, 10}, {59, 10, 20}, {60, 20, 30}, {62, 30, 40}}));
    ASSERT_EQ(cs.size(), 4u);
    int menor = 99, maior = -1;
    for (const auto& c : cs) {
        menor = std::min(menor, c.casa);
        maior = std::max(maior, c.casa);
    }
    EXPECT_EQ(lugares(cs).back(), std::make_tuple(2, 7, 1));
    EXPECT_LE(maior - menor, 3);
}

TEST_F(GeradorSolosTest, AFixedShapeKeepsItsStringsAndFretsAndGetsFingers) {
    std::vector<Marca> marcas;
    const auto solo = [&](Tipo tipo, int32_t instante, int corda, int casa) {
        const auto& afinacao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
        Marca m = marca(tipo, instante, corda < static_cast<int>(afinacao.size()) ? afinacao[corda] + casa : -1);
        m.corda = corda;
        m.casa = casa;
        marcas.push_back(m);
    };
    solo(Tipo::Inicio, 0, 2, 5);
    solo(Tipo::Inicio, 0, 3, 7);
    solo(Tipo::Fim, 10, 2, 5);
    solo(Tipo::Fim, 10, 3, 7);
    solo(Tipo::Inicio, 10, 5, 0);
    solo(Tipo::Fim, 20, 5, 0);
    // A string the guitar does not have is left out, not read past the shape.
    solo(Tipo::Inicio, 20, 9, 1);
    solo(Tipo::Fim, 30, 9, 1);
    const auto cs = gerador.colocarForma(marcas);
    ASSERT_EQ(cs.size(), 3u);
    EXPECT_EQ(lugares(cs)[0], std::make_tuple(5, 0, 0));
    EXPECT_EQ(lugares(cs)[1], std::make_tuple(2, 5, 1));
    EXPECT_EQ(lugares(cs)[2], std::make_tuple(3, 7, 3));
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);
}

TEST_F(GeradorSolosTest, ShapePositionsAreEveryFingeringOfTheFrets) {
    Marca a = marca(Tipo::Inicio, 0, 0);
    a.corda = 1, a.casa = 3;
    Marca b = a;
    b.corda = 2, b.casa = 5;
    const auto posicoes = gerador.posicoesDaForma({a, b});
    ASSERT_GT(posicoes.size(), 1);
    for (int i = 0; i < posicoes.size(); ++i) {
        const auto& p = static_cast<const PosicaoHarmonicaInstrumentoCordas&>(*posicoes.getElement(i));
        EXPECT_EQ(p.getCasas(), (std::vector<int>{-1, 3, 5, -1, -1, -1}));
    }
    EXPECT_EQ(gerador.posicoesDaForma({}).size(), 0);
}

} // namespace
