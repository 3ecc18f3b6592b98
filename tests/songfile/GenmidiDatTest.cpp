/*
 * Checks that genmidi.dat in the program folder lists the 128 General MIDI program names, one per
 * line with the line index as program number, none empty, too long or holding control characters,
 * and spot-checks several names.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestPaths.h"

namespace {

// Splits on line feeds only, read in binary mode: a missing final line feed still keeps the last
// line, a trailing one adds no empty entry, and any carriage return stays in the line.
std::vector<std::string> linhas(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> r;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) {
            fim = texto.size();
        }
        r.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return r;
}

// The line index is the General MIDI program number; a name is read a line at a time into a
// buffer of 99 characters that must also hold its line feed.
TEST(GenmidiDat, NamesAllHundredAndTwentyEightProgramsInTheirOrder) {
    std::vector<std::string> nomes = linhas(TestPaths::programa("genmidi.dat"));
    ASSERT_EQ(nomes.size(), 128u);
    for (size_t p = 0; p < nomes.size(); ++p) {
        const std::string& n = nomes[p];
        EXPECT_FALSE(n.empty()) << "program " << p;
        EXPECT_LE(n.size(), 98u) << "program " << p;
        // Carriage returns count as control characters here, so a file with CRLF line ends fails
        // this check.
        for (char c : n) {
            EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << "program " << p << ": control character";
        }
    }
    struct Caso {
        size_t programa;
        const char* nome;
    } casos[] = {{0, "Acoustic Grand Piano"},
                 {24, "Acoustic Guitar (nylon)"},
                 {25, "Acoustic Guitar (steel)"},
                 {32, "Acoustic Bass"},
                 {40, "Violin"},
                 {56, "Trumpet"},
                 {73, "Flute"},
                 {105, "Banjo"},
                 {127, "Gunshot"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(nomes[c.programa], c.nome) << "program " << c.programa;
    }
}

} // namespace
