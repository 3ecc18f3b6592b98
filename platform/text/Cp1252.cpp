/*
 * Converts between Windows-1252 bytes and UTF-8. Bytes below 0x80 and from 0xA0 up have the same
 * number as their code point; only 0x80 to 0x9F go through the table. paraUtf8 maps each byte to
 * its code point and encodes it. deUtf8 decodes one UTF-8 sequence at a time and searches for the
 * byte that has that code point.
 */
#include "platform/text/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the undefined bytes keep their own value as a C1 control.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One to three bytes are enough, because every code point codigo gives is below 0x10000; for
// example 0xE9 becomes 0xC3 0xA9.
void acrescentarUtf8(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A linear search of the 32 table entries. A C1 code point missing from the table, and any code
// point above 0xFF not in it (every four-byte sequence included), become '?'.
char byteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (size_t i = 0; i < kFaixa80.size(); ++i) {
        if (kFaixa80[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

namespace Cp1252 {

char32_t codigo(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kFaixa80[byte - 0x80];
    }
    return byte;
}

std::string paraUtf8(std::string_view cp1252) {
    std::string saida;
    // A quarter extra, since every byte from 0x80 up grows to two or three.
    saida.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) {
        acrescentarUtf8(saida, codigo(static_cast<unsigned char>(ch)));
    }
    return saida;
}

std::string deUtf8(std::string_view utf8) {
    std::string saida;
    saida.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        size_t n = 0;
        char32_t c = 0;
        if (b < 0x80) {
            n = 1;
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            n = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            n = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            n = 4;
            c = b & 0x07;
        }
        // A lone continuation byte or a byte from 0xF8 up leaves n at 0. A sequence cut off by the
        // end of the string is invalid too.
        bool valido = n > 0 && i + n <= utf8.size();
        for (size_t k = 1; valido && k < n; ++k) {
            auto cont = static_cast<unsigned char>(utf8[i + k]);
            valido = (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        // Overlong forms are not valid UTF-8.
        if (valido && ((n == 2 && c < 0x80) || (n == 3 && c < 0x800) || (n == 4 && c < 0x10000))) {
            valido = false;
        }
        // Only one byte is skipped, so what follows gets its own try: "\xC3" then "A" gives "?A".
        if (!valido) {
            saida += '?';
            ++i;
            continue;
        }
        saida += byteDe(c);
        i += n;
    }
    return saida;
}

} // namespace Cp1252
