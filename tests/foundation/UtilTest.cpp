/*
 * Checks the note, interval, frequency, guitar and number-text helpers of Util against fixed
 * expected values. Each test is independent and feeds plain integers or strings, covering the edge
 * values around each table or range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "foundation/Util.h"

namespace {
constexpr int C4 = 60;
constexpr int A4 = 69;
constexpr int A3 = 57;
constexpr int CSharp4 = 61;
} // namespace

TEST(Util, NoteNamesBySharpAndFlat) {
    EXPECT_EQ(Util::getNomeNotaSustenido(CSharp4), "C#");
    EXPECT_EQ(Util::getNomeNotaBemol(CSharp4), "Db");
    // Note numbers 0, 12 and 120 all name C, so the name depends only on the number modulo 12.
    for (int n : {0, 12, 120}) {
        EXPECT_EQ(Util::getNomeNotaSustenido(n), "C");
        EXPECT_EQ(Util::getNomeNotaBemol(n), "C");
    }
    // 70 mod 12 is 10, which the flat table names Bb and the sharp table A#.
    EXPECT_EQ(Util::getNomeNotaBemol(70), "Bb");
    EXPECT_EQ(Util::getNomeNotaSustenido(70), "A#");
}

TEST(Util, IntervalNames) {
    EXPECT_EQ(Util::getNomeIntervalo(14), "9");
    EXPECT_EQ(Util::getNomeIntervalo(7), "5");
    EXPECT_EQ(Util::getNomeIntervalo(0), "T");
    EXPECT_EQ(Util::getNomeIntervalo(11), "7M");
}

TEST(Util, NoteWithOctave) {
    // The octave shown is the note number divided by 12: 60 / 12 and 69 / 12 both give 5, so these
    // octave numbers run one above those in the constants' names.
    EXPECT_EQ(Util::getNomeNotaOitava(C4), "C 5");
    EXPECT_EQ(Util::getNomeNotaOitava(A4), "A 5");
    EXPECT_EQ(Util::getNomeNotaOitava(0), "C 0");
}

TEST(Util, FrequencyOfNoteNumbers) {
    EXPECT_DOUBLE_EQ(Util::getFrequencia(A4), 440.0);
    EXPECT_DOUBLE_EQ(Util::getFrequencia(A3), 220.0);
    // Each 12 notes halve the frequency from 440 at note 69: note 9 is five octaves down, 440 / 32
    // = 13.75.
    EXPECT_DOUBLE_EQ(Util::getFrequencia(9), 13.75);
    EXPECT_NEAR(Util::getFrequencia(40), 82.4069, 1e-3);
}

TEST(Util, OpenStringsAndKeys) {
    const int esperadas[] = {40, 45, 50, 55, 59, 64};
    for (int corda = 0; corda < 6; ++corda) {
        EXPECT_EQ(Util::getNotaCordaSolta(corda), esperadas[corda]);
    }
    // Strings are indexed 0 to 5 from the lowest open note, and index 6 has no open string, so it
    // gives -1.
    EXPECT_EQ(Util::getNotaCordaSolta(6), -1);
    auto tons = Util::getNomesTonalidades();
    // The list alternates major and minor names, so index 1 is Cm and the last index, 33, is Bm.
    ASSERT_EQ(tons.size(), 34u);
    EXPECT_EQ(tons[0], "C");
    EXPECT_EQ(tons[1], "Cm");
    EXPECT_EQ(tons[4], "Db");
    EXPECT_EQ(tons[33], "Bm");
}

TEST(Util, FingerLabels) {
    struct Caso {
        int dedo;
        uint8_t estilo;
        char rotulo;
    } casos[] = {{5, 0, 'P'}, {2, 1, 'M'}, {4, 0, ' '}, {1, 7, ' '}, {1, 0, '1'}, {3, 1, 'A'}, {9, 0, ' '}};
    for (const auto& c : casos) {
        // int() makes the uint8_t style print as a number rather than as a character.
        EXPECT_EQ(Util::getRotuloDedo(c.dedo, c.estilo), c.rotulo) << c.dedo << "/" << int(c.estilo);
    }
}

TEST(Util, IntegerTextConversions) {
    EXPECT_EQ(Util::intToStr(-42), "-42");
    EXPECT_EQ(Util::intToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(Util::intToStr(INT32_MAX), "2147483647");
    struct Caso {
        const char* texto;
        int32_t valor;
    } casos[] = {{" 17abc", 17},     {"", 0},          {"abc", 0},          {"-", 0},
                 {"+5", 5},          {"\t\n-8x", -8},  {"007", 7},          {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN}, {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}};
    // Parsing skips leading whitespace, takes an optional sign and stops at the first non-digit.
    // It gives 0 when no digit follows and clamps values beyond 32 bits to INT32_MIN or INT32_MAX.
    for (const auto& c : casos) {
        EXPECT_EQ(Util::strToInt(c.texto), c.valor) << '"' << c.texto << '"';
    }
}

TEST(Util, Integer64TextConversions) {
    const int64_t grande = (int64_t{1} << 32) + 12345;
    // 2^32 + 12345 = 4294967296 + 12345 = 4294979641, a value that needs more than 32 bits.
    EXPECT_EQ(Util::int64ToStr(grande), "4294979641");
    EXPECT_EQ(Util::strToInt64(Util::int64ToStr(grande)), grande);
    EXPECT_EQ(Util::strToInt64(Util::int64ToStr(INT64_MIN)), INT64_MIN);
    EXPECT_EQ(Util::strToInt64(Util::int64ToStr(INT64_MAX)), INT64_MAX);
    // Reading stops at the space, so only -12 is taken.
    EXPECT_EQ(Util::strToInt64("  -12 34"), -12);
}
