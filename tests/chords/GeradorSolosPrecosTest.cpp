/*
 * Checks the pricing functions of GeradorSolos one at a time on the test guitar. These are the
 * price of a single hand shape, the band a raw score falls into, the finger table built from one
 * position, and the price of moving from one position to the next. Each test builds positions from
 * fret and finger lists through pos, which leaves the name empty. It then compares each returned
 * number with a table of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InstrumentoTeste.h"
#include "chords/GeradorSolos.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

using Lista = std::vector<int>;

// Frets use -1 for a string not played and 0 for an open one. Fingers use 0 for none and 1 to 4
// from index to little finger, as the case descriptions below assume.
PosicaoHarmonicaInstrumentoCordas pos(const Lista& casas, const Lista& dedos) {
    return PosicaoHarmonicaInstrumentoCordas(std::string(), casas, dedos);
}

class GeradorSolosPrecosTest : public ::testing::Test {
protected:
    // Every test starts from the guitar because the current instrument is shared between tests,
    // and the last test switches it away.
    void SetUp() override { InstrumentoTeste::usar(InstrumentoTeste::VIOLAO); }
};

TEST_F(GeradorSolosPrecosTest, HandShapesArePricedByTheirStretch) {
    struct Caso {
        const char* descricao;
        Lista casas;
        Lista dedos;
        // The expected price is the band of the score named in the description, not the score
        // itself. By the bands test, scores 0 to 7 price 0, 8 to 15 price 2, and 16 or more price
        // 4. So "score 4" and "score 7" give 0, while "score 8" and "score 9" give 2.
        int preco;
    };
    const Caso casos[] = {
        {"index alone", {-1, -1, 5, -1, -1, -1}, {0, 0, 1, 0, 0, 0}, 0},
        {"open strings only", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0},
        {"nothing played", {-1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0}, 0},
        {"index 5, middle 8: score 4", {5, 8, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0}, 0},
        {"index 5, middle 7, ring 9: score 7", {5, 7, 9, -1, -1, -1}, {1, 2, 3, 0, 0, 0}, 0},
        {"span of six frets", {5, 8, 10, 11, -1, -1}, {1, 2, 3, 4, 0, 0}, 4},
        {"barre on 3 with the little finger on 7: score 4", {3, -1, -1, 7, 3, 3}, {1, 0, 0, 4, 1, 1}, 0},
        // Barre 6 with middle exactly 2 above (1), index to middle 2 (2), ring to little 2 (4),
        // span 4 (1): score 8.
        {"barre with every finger stretched: score 8", {6, 8, 8, 10, 6, -1}, {1, 2, 3, 4, 1, 0}, 2},
        // The same middle finger without the barre is only a stretch.
        {"middle 3 above a barre", {3, 6, -1, -1, 3, -1}, {1, 2, 0, 0, 1, 0}, 4},
        {"middle 3 above a single index", {3, 6, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0}, 0},
        {"index to middle 4 frets", {3, 7, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0}, 4},
        {"index to ring 4 frets", {3, -1, 7, -1, -1, -1}, {1, 0, 3, 0, 0, 0}, 4},
        {"middle to ring 3 frets", {-1, 4, 7, -1, -1, -1}, {0, 2, 3, 0, 0, 0}, 4},
        {"middle to little 4 frets", {-1, 4, -1, 8, -1, -1}, {0, 2, 0, 4, 0, 0}, 4},
        {"ring to little 3 frets", {-1, -1, 4, 7, -1, -1}, {0, 0, 3, 4, 0, 0}, 4},
        // Middle to ring 2 (4), ring to little 2 (4), span 4 (1): score 9.
        {"middle, ring and little spread", {-1, 2, 4, 6, -1, -1}, {0, 2, 3, 4, 0, 0}, 2},
    };
    // The description goes into the failure message so that a failing case can be told apart
    // inside the loop.
    for (const Caso& c : casos)
        EXPECT_EQ(GeradorSolos::custoPosicao(pos(c.casas, c.dedos)), c.preco) << c.descricao;
}

TEST_F(GeradorSolosPrecosTest, ScoresFallIntoThreeBands) {
    // Pairs of raw score and expected band. The pairs at 7/8 and 15/16 pin both band edges.
    const std::pair<int, int> casos[] = {{0, 0}, {7, 0}, {8, 2}, {15, 2}, {16, 4}, {100, 4}};
    for (const auto& [valor, classe] : casos)
        EXPECT_EQ(GeradorSolos::classificarCusto(valor), classe) << valor;
}

TEST_F(GeradorSolosPrecosTest, TheFingerTableKeepsTheFirstIndexAndMarksABarre) {
    // Finger 1 lies on strings 0, 4 and 5, so entry 0 keeps the first of them and is marked as a
    // barre. Entries 1 to 3 hold fingers 2 to 4, so table entry k is finger k+1: finger 2 sits on
    // string 3 at fret 4, finger 3 on string 1, finger 4 on string 2.
    const auto tabela = GeradorSolos::montarTabelaDedos(pos({3, 5, 5, 4, 3, 3}, {1, 3, 4, 2, 1, 1}));
    EXPECT_TRUE(tabela[0].usado);
    EXPECT_TRUE(tabela[0].pestana);
    EXPECT_EQ(tabela[0].corda, 0);
    EXPECT_EQ(tabela[1].corda, 3);
    EXPECT_EQ(tabela[1].casa, 4);
    EXPECT_EQ(tabela[2].corda, 1);
    EXPECT_EQ(tabela[3].corda, 2);
    // Finger 6 is outside 1 to 4 and no other string has a finger, so no entry may be marked used.
    const auto semDedos = GeradorSolos::montarTabelaDedos(pos({0, 2, 2, -1, -1, -1}, {0, 6, 0, 0, 0, 0}));
    for (const auto& r : semDedos)
        EXPECT_FALSE(r.usado);
}

TEST_F(GeradorSolosPrecosTest, MovesArePricedByTheHandShiftThenByFingersAndStrings) {
    struct Caso {
        const char* descricao;
        Lista casasAtual, dedosAtual, casasAnterior, dedosAnterior;
        int preco;
    };
    // The hand is priced at 10 per fret. It sits at the fret of the index finger, or else at
    // another finger's fret minus (finger - 1), and never below 0. Example: a ring finger at 9
    // puts the hand at 7, and a move to an index at 3 shifts it 4 frets, which costs 40. When the
    // hand moves, only the hand part counts: in the shift case the index also moves, yet the price
    // stays 20.
    const Caso casos[] = {
        {"index 5 to index 7", {-1, -1, 7, -1, -1, -1}, {0, 0, 1, 0, 0, 0}, {-1, -1, 5, -1, -1, -1}, {0, 0, 1, 0, 0, 0}, 20},
        {"middle finger one string over", {5, -1, 7, -1, -1, -1}, {1, 0, 2, 0, 0, 0},
         {5, 7, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0}, 12},
        {"nothing pressed on either", {0, 0, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0},
         {-1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0}, 0},
        // Middle finger at 7 places the hand at 6.
        {"hand placed by the middle finger", {-1, 7, -1, -1, -1, -1}, {0, 2, 0, 0, 0, 0},
         {-1, -1, 3, -1, -1, -1}, {0, 0, 1, 0, 0, 0}, 30},
        {"previous hand placed by the ring finger", {-1, -1, 3, -1, -1, -1}, {0, 0, 1, 0, 0, 0},
         {-1, -1, -1, 9, -1, -1}, {0, 0, 0, 3, 0, 0}, 40},
        // The little finger at 2 would put the index below the nut: the hand is at 0.
        {"hand kept on the neck", {-1, -1, -1, 2, -1, -1}, {0, 0, 0, 4, 0, 0},
         {-1, -1, 4, -1, -1, -1}, {0, 0, 1, 0, 0, 0}, 40},
        {"same hand, ring finger two frets lower", {5, 9, -1, -1, -1, -1}, {1, 3, 0, 0, 0, 0},
         {5, 7, -1, -1, -1, -1}, {1, 3, 0, 0, 0, 0}, 4},
        {"a hand shift outweighs the finger moves", {7, 9, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0},
         {5, 9, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0}, 20},
        {"open strings leave the hand where it was", {-1, -1, -1, -1, -1, 0}, {0, 0, 0, 0, 0, 0},
         {-1, -1, 9, -1, -1, -1}, {0, 0, 1, 0, 0, 0}, 0},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(GeradorSolos::custoTransicao(pos(c.casasAtual, c.dedosAtual), pos(c.casasAnterior, c.dedosAnterior), {}),
                  c.preco)
            << c.descricao;
}

TEST_F(GeradorSolosPrecosTest, TheStringPartScalesWithTheInstrument) {
    // On the cavaquinho, the same one-string move of the middle finger, with the hand still, costs
    // 24 against 12 on the guitar in the previous test.
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    // One string apart on four strings and twelve frets: (25 div 12) x 12.
    EXPECT_EQ(GeradorSolos::custoTransicao(pos({5, -1, 7, -1}, {1, 0, 2, 0}), pos({5, 7, -1, -1}, {1, 2, 0, 0}), {}), 24);
    // A made six-string instrument prices the same move as the guitar case at 15 instead of 12, so
    // the string part follows the instrument's dimensions.
    InstrumentoTeste::usar(InstrumentoTeste::criar(6, 15, 3, {40, 45, 50, 55, 59, 64}));
    EXPECT_EQ(GeradorSolos::custoTransicao(pos({5, -1, 7, -1, -1, -1}, {1, 0, 2, 0, 0, 0}),
                                           pos({5, 7, -1, -1, -1, -1}, {1, 2, 0, 0, 0, 0}), {}),
              15);
}

} // namespace
