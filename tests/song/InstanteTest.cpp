/*
 * Tests the Instante position value, the ordering of PeriodoInstante, and the CompassoTempo
 * conversions between a position and a bar and beat. Instante uses -1 to mean unset, and the unset
 * value sorts before every set position. The conversions read only the beats per bar and the
 * positions per bar from their song argument, so a small stub stands in for a song. With 4 and 4,
 * position 5 is bar 2 beat 1; with 4 and 8, every beat takes two positions.
 */
#include <gtest/gtest.h>

#include "song/CompassoTempo.h"
#include "song/Instante.h"
#include "song/PeriodoInstante.h"

namespace {
// The conversion functions accept this plain struct because it offers the two getters they call.
struct SongStub {
    int batidas;
    int acordes;
    int getBatidasCompasso() const { return batidas; }
    int getAcordesCompasso() const { return acordes; }
};
} // namespace

TEST(Instante, DefaultIsUnsetAndLessThanSetPositions) {
    Instante i;
    EXPECT_EQ(i.getValor(), -1);
    EXPECT_LT(i, Instante(0));
    EXPECT_LT(i, Instante(1));
    EXPECT_EQ(Instante(3) - Instante(1), 2);
    EXPECT_EQ((Instante(3) + 2).getValor(), 5);
}

// Incrementing always adds one, so -1 becomes 0 and -3 becomes -2. Decrementing 0 gives -1, but
// decrementing a value at or below -1 leaves it unchanged.
TEST(Instante, IncrementAndDecrementAtTheUnsetBoundary) {
    struct Caso {
        int antes;
        int aposMais;
        int aposMenos;
    } casos[] = {{-1, 0, -1}, {0, 1, -1}, {1, 2, 0}, {5, 6, 4}, {-3, -2, -3}};
    for (const auto& c : casos) {
        Instante a(c.antes), b(c.antes);
        EXPECT_EQ((++a).getValor(), c.aposMais) << c.antes;
        EXPECT_EQ((--b).getValor(), c.aposMenos) << c.antes;
    }
}

// Periods compare by start first, then by end. A default period has both ends at -1, and getFim
// returns a reference that can be assigned.
TEST(PeriodoInstante, OrdersByStartThenEnd) {
    EXPECT_LT(PeriodoInstante(2, 9), PeriodoInstante(3, 4));
    EXPECT_LT(PeriodoInstante(2, 4), PeriodoInstante(2, 9));
    PeriodoInstante a(2, 4), b(2, 4);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(b < a);
    PeriodoInstante vazio;
    EXPECT_EQ(vazio.getInicio().getValor(), -1);
    EXPECT_EQ(vazio.getFim().getValor(), -1);
    vazio.getFim() = Instante(8);
    EXPECT_EQ(vazio.getFim().getValor(), 8);
}

// With 4 positions per bar, bar = (pos - 1) / 4 + 1 and beat = (pos - 1) % 4 + 1; for example 45
// gives 12:01. Position 0 gives 00:00. calcularInstante both returns the position and writes it
// into saida.
TEST(CompassoTempo, BarsAndBeatsWithOneSlotPerBeat) {
    SongStub m{4, 4};
    struct Caso {
        int pos;
        int bar;
        double beat;
        const char* texto;
    } casos[] = {{1, 1, 1.0, "01:01"}, {4, 1, 4.0, "01:04"}, {5, 2, 1.0, "02:01"}, {0, 0, 0.0, "00:00"},
                 {45, 12, 1.0, "12:01"}, {48, 12, 4.0, "12:04"}};
    for (const auto& c : casos) {
        EXPECT_EQ(getCompasso(Instante(c.pos), m), c.bar) << c.pos;
        EXPECT_DOUBLE_EQ(getTempo(Instante(c.pos), m), c.beat) << c.pos;
        EXPECT_EQ(formatarCompassoTempo(Instante(c.pos), m), c.texto) << c.pos;
    }
    Instante saida;
    EXPECT_EQ(calcularInstante(saida, 2, 1, m), 5);
    EXPECT_EQ(saida.getValor(), 5);
}

// With 8 positions per bar and 4 beats, beat = (pos - 1) % 8 / 2 + 1. So position 2 is beat 1.5,
// position 8 is beat 4.5 and position 9 is bar 2 beat 1. The text shows the beat cut down to a
// whole number, as in 01:01.
TEST(CompassoTempo, BarsAndBeatsWithTwoSlotsPerBeat) {
    SongStub m{4, 8};
    EXPECT_EQ(getCompasso(Instante(2), m), 1);
    EXPECT_DOUBLE_EQ(getTempo(Instante(2), m), 1.5);
    EXPECT_EQ(formatarCompassoTempo(Instante(2), m), "01:01");
    EXPECT_EQ(getCompasso(Instante(9), m), 2);
    EXPECT_DOUBLE_EQ(getTempo(Instante(9), m), 1.0);
    EXPECT_DOUBLE_EQ(getTempo(Instante(8), m), 4.5);
    // Counts in beats, not in slots: bar 2 beat 1 is position 5 even here.
    Instante saida;
    EXPECT_EQ(calcularInstante(saida, 2, 1, m), 5);
}
