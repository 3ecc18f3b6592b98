#include <gtest/gtest.h>

#include <vector>

#include "InstrumentoTeste.h"
#include "chords/Fingering.h"
#include "foundation/DException.h"

using Lista = std::vector<int>;
using Listas = std::vector<Lista>;

namespace {

class FingeringTest : public ::testing::Test {
protected:
    void SetUp() override { InstrumentoTeste::usar(InstrumentoTeste::VIOLAO); }

    static Listas dedilhados(const Lista& casas) { return Fingering(casas).getDedilhados(); }
    static Listas custos(const Lista& casas) {
        Listas resultado;
        for (const auto& d : dedilhados(casas))
            resultado.push_back({Fingering::calcularCusto(casas, d)});
        return resultado;
    }
};

} // namespace

TEST_F(FingeringTest, OpenCMajorIsFingeredIndexMiddleRingFirstThenByCostInEnumerationOrder) {
    const Lista c{-1, 3, 2, 0, 1, 0};
    EXPECT_FALSE(Fingering(c).isPestana());
    // Enumerated (1,2,3) (1,2,4) (1,3,4) (2,3,4) over strings 4, 2, 1, with costs 0 1 1 0.
    EXPECT_EQ(dedilhados(c), (Listas{{0, 3, 2, 0, 1, 0}, {0, 4, 3, 0, 2, 0}, {0, 4, 2, 0, 1, 0}, {0, 4, 3, 0, 1, 0}}));
    EXPECT_EQ(custos(c), (Listas{{0}, {0}, {1}, {1}}));
}

TEST_F(FingeringTest, TheFBarreHasOneFingeringWithTheIndexAcrossThreeStrings) {
    const Lista f{1, 3, 3, 2, 1, 1};
    EXPECT_TRUE(Fingering(f).isPestana());
    EXPECT_EQ(dedilhados(f), (Listas{{1, 3, 4, 2, 1, 1}}));
    EXPECT_EQ(custos(f), (Listas{{1}}));
}

TEST_F(FingeringTest, BarreDetection) {
    struct Caso {
        Lista casas;
        bool pestana;
    };
    const Caso casos[] = {
        {{1, 3, 3, 2, 1, 1}, true},
        {{-1, -1, 0, 2, 3, 2}, true},    // strings not played and an open string below the barre do not matter
        {{-1, 0, 2, 2, 2, 0}, false},    // an open string above the lowest fret's lowest string
        {{-1, 0, 2, 0, 2, 0}, false},
        {{-1, 3, 2, 0, 1, 0}, false},    // the lowest fret on one string only
        {{-1, -1, -1, -1, -1, -1}, false},
        {{0, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Fingering(caso.casas).isPestana(), caso.pestana) << ::testing::PrintToString(caso.casas);
}

TEST_F(FingeringTest, WithoutABarreEachStringOfTheLowestFretNeedsItsOwnFinger) {
    // A7: the open G between the two frets at 2 keeps the index off the barre.
    const Lista a7{-1, 0, 2, 0, 2, 0};
    EXPECT_EQ(dedilhados(a7), (Listas{{0, 0, 1, 0, 2, 0},
                                      {0, 0, 2, 0, 3, 0},
                                      {0, 0, 3, 0, 4, 0},
                                      {0, 0, 1, 0, 3, 0},
                                      {0, 0, 2, 0, 4, 0},
                                      {0, 0, 1, 0, 4, 0}}));
    // Five pressed strings cannot rise through four fingers.
    EXPECT_TRUE(dedilhados({1, 2, 2, 3, 3, -1}).empty());
}

TEST_F(FingeringTest, ABarreIsDroppedWhenAnotherFingerPressesItsFret) {
    const Listas d = dedilhados({-1, -1, -1, 2, 2, 2});
    EXPECT_EQ(d.front(), (Lista{0, 0, 0, 1, 1, 1}));
    for (const Lista& invalido : {Lista{0, 0, 0, 1, 1, 2}, Lista{0, 0, 0, 1, 1, 4}})
        EXPECT_EQ(std::count(d.begin(), d.end(), invalido), 0);
    // A single index with other fingers on its fret is no barre and stays.
    EXPECT_EQ(std::count(d.begin(), d.end(), Lista{0, 0, 0, 1, 2, 3}), 1);

    // Open D: the index barre over strings 3 and 5 with the middle finger a fret higher is
    // cheaper than the usual index, ring, middle.
    EXPECT_EQ(dedilhados({-1, -1, 0, 2, 3, 2}).front(), (Lista{0, 0, 0, 1, 2, 1}));
}

TEST_F(FingeringTest, FingeringsBeyondTheHandsReachAreRemoved) {
    // Three frets between neighbouring fingers is too wide; two or three fingers apart may span
    // three, index and little four.
    // (1,2), (2,3) and (3,4) go; index and little lie one fret per finger and cost nothing.
    EXPECT_EQ(dedilhados({1, 4, -1, -1, -1, -1}), (Listas{{1, 4, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0}, {2, 4, 0, 0, 0, 0}}));
    EXPECT_EQ(dedilhados({1, 5, -1, -1, -1, -1}), (Listas{{1, 4, 0, 0, 0, 0}}));
    EXPECT_TRUE(dedilhados({1, 6, -1, -1, -1, -1}).empty());
}

TEST_F(FingeringTest, AShapeWithoutPressedFretsHasOneEmptyFingering) {
    EXPECT_EQ(dedilhados({0, 0, 0, 0, 0, 0}), (Listas{Lista(6, 0)}));
    EXPECT_EQ(dedilhados({-1, -1, 0, 0, -1, 0}), (Listas{Lista(6, 0)}));
}

TEST_F(FingeringTest, TheShapeFollowsTheCurrentInstrument) {
    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    EXPECT_EQ(dedilhados({2, 0, 1, 2}).front(), (Lista{2, 0, 1, 3}));
    EXPECT_THROW(Fingering({-1, 3, 2, 0, 1, 0}), IllegalArgumentException);
    InstrumentoTeste::usar(InstrumentoTeste::VIOLAO);
    EXPECT_THROW(Fingering({2, 0, 1, 2}), IllegalArgumentException);
}
