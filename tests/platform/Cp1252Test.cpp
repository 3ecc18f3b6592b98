/*
 * Checks Cp1252 conversions between Windows-1252 bytes and UTF-8. paraUtf8 maps each byte to a
 * code point, which codigo gives for a single byte, and deUtf8 maps code points back. deUtf8
 * writes '?' for anything with no byte or any malformed UTF-8. Each of the 256 byte values must
 * round-trip, alone and in one string.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/text/Cp1252.h"

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    // Single bytes start at 1, because the zero byte is covered by the whole-range string below
    // and by ZeroBytesAreKept.
    for (int b = 1; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252::deUtf8(Cp1252::paraUtf8(byte)), byte) << "byte " << b;
    }
    std::string todos;
    for (int b = 0; b < 256; ++b) {
        todos += static_cast<char>(b);
    }
    EXPECT_EQ(Cp1252::deUtf8(Cp1252::paraUtf8(todos)), todos);
}

TEST(Cp1252, KnownCharactersMapToTheirCodePoints) {
    struct Caso {
        unsigned char byte;
        const char* utf8;
    } casos[] = {{0x41, "A"},          {0x80, "\u20AC"}, {0x99, "\u2122"}, {0xBA, "\u00BA"},
                 {0xB0, "\u00B0"},     {0xF8, "\u00F8"}, {0xE7, "\u00E7"}, {0x9F, "\u0178"},
                 {0x8A, "\u0160"},     {0xFF, "\u00FF"}, {0xA0, "\u00A0"}};
    for (const auto& c : casos) {
        EXPECT_EQ(Cp1252::paraUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    }
}

TEST(Cp1252, UndefinedBytesBecomeC1ControlsOfTheSameNumber) {
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        // For example 0x81 becomes U+0081, which UTF-8 writes as the two bytes C2 81. That is why
        // these undefined bytes still pass the round trip above.
        EXPECT_EQ(Cp1252::codigo(b), static_cast<char32_t>(b));
        std::string utf8 = Cp1252::paraUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_EQ(utf8.size(), 2u);
    }
}

TEST(Cp1252, UnrepresentableAndInvalidInputBecomesQuestionMarks) {
    EXPECT_EQ(Cp1252::deUtf8("\u4E2D"), "?");             // CJK has no 1252 byte
    EXPECT_EQ(Cp1252::deUtf8("\U0001F3B8"), "?");         // neither has a guitar emoji
    EXPECT_EQ(Cp1252::deUtf8("a\xC3"), "a?");             // cut short
    EXPECT_EQ(Cp1252::deUtf8("\xC0\x80"), "??");          // overlong NUL
    EXPECT_EQ(Cp1252::deUtf8("\x80x"), "?x");             // stray continuation byte
    EXPECT_EQ(Cp1252::deUtf8("Portugu\u00EAs (Brasil)"), "Portugu\xEAs (Brasil)");
}

TEST(Cp1252, ZeroBytesAreKept) {
    // The length argument keeps the embedded zero that the C-string constructor would stop at, so
    // both conversions see three bytes.
    std::string comZero("a\0b", 3);
    EXPECT_EQ(Cp1252::paraUtf8(comZero), comZero);
    EXPECT_EQ(Cp1252::deUtf8(comZero), comZero);
}
