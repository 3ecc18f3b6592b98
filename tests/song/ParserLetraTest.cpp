/*
 * Checks how ParserLetra reads pasted text into a Letra whose even indexes hold chord lines and
 * odd indexes hold lyric lines, with an empty line put in wherever two lines of one kind meet. The
 * tests start with single lines and build up. They cover splitting on any line ending, deciding
 * whether a line has chords or only common words, and blanking rejected tokens without moving the
 * chords. The last test reads whole sheets and compares their chord columns pair by pair. The
 * helpers linhas and acordes read the result back as texts and as column/name positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LetraTeste.h"
#include "TestSupport.h"
#include "song/LinhaAcordes.h"
#include "song/ParserLetra.h"

namespace {

using namespace LetraTeste;

class ParserLetraTest : public ::testing::Test {
protected:
    // Runs before every test, so every expectation in this file holds under the English setting.
    void SetUp() override { TestSupport::usarIdioma("English"); }

    ParserLetra parser;
};

TEST_F(ParserLetraTest, PlacesChordLinesOnEvenAndLyricLinesOnOddIndexes) {
    struct Caso {
        std::string texto;
        Textos esperado;
    };
    // In "G\nD" two chord lines meet, so an empty lyric goes to index 1 between them, giving three
    // lines with no padding after the last; input made only of line endings yields no lines at
    // all.
    const std::vector<Caso> casos = {
        {"G\nla la\nD\nlo lo", {"G", "la la", "D", "lo lo"}},
        {"la la\nlo lo", {"", "la la", "", "lo lo"}},
        {"G\nD", {"G", "", "D"}},
        {"la la\nD\nlo lo", {"", "la la", "D", "lo lo"}},
        {"", {}},
        {"\r\n\n\r\r\n", {}},
        // A line of blanks is a chord line without chords: the lyric after it goes to index 1.
        {"   \nla la", {"   ", "la la"}},
        {"la la\n   \nlo lo", {"", "la la", "   ", "lo lo"}},
    };
    for (const Caso& caso : casos) {
        const Letra letra = parser.lerTexto(caso.texto);
        EXPECT_EQ(linhas(letra), caso.esperado) << caso.texto;
        // The object at each index must be a LinhaAcordes exactly when Letra::isLinhaAcordes says
        // that index is a chord line.
        for (int i = 0; i < letra.getNumLinhas(); ++i) {
            EXPECT_EQ(dynamic_cast<const LinhaAcordes*>(letra.getLinha(i)) != nullptr, Letra::isLinhaAcordes(i))
                << caso.texto << " line " << i;
        }
    }
}

TEST_F(ParserLetraTest, BareLineFeedsAndCarriageReturnsEndLinesLikeCrLf) {
    const Textos esperado = {"G     D", "la la lo", "", "le li"};
    EXPECT_EQ(linhas(parser.lerTexto("G     D\r\nla la lo\r\nle li")), esperado);
    EXPECT_EQ(linhas(parser.lerTexto("G     D\nla la lo\nle li")), esperado);
    // Here "\n\n\n" collapses to one break, so "le li" follows the lyric "la la lo" and gets an
    // empty chord line at index 2 in front of it; the trailing "\n" adds nothing.
    EXPECT_EQ(linhas(parser.lerTexto("G     D\rla la lo\n\n\nle li\n")), esperado);
}

TEST_F(ParserLetraTest, ClassifiesLinesByChordsAndCommonWords) {
    struct Caso {
        std::string linha;
        bool temAcorde;
        bool soPalavrasComuns;
    };
    // temAcorde and isSoPalavrasComuns are judged separately on each line, and a line can fail
    // both, as "hello world" does.
    const std::vector<Caso> casos = {
        {"G   D7   Em", true, false},     // Em is a common word, the others are chords
        {"Am  E  Em", false, true},       // chords that all read as common words
        {"e a", false, true},             // ordinary words, all common
        {"Dm hello", true, false},        // one real chord among words
        {"Am hello", false, false},       // a common word is never parsed by the chord test
        {"hello world", false, false},
        {"", false, true},
        {"    ", false, true},
        {"G\tD", false, false},           // a tab does not separate tokens
        {"E, A. DO, Go", false, true},    // common words ignore case
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(parser.temAcorde(caso.linha), caso.temAcorde) << caso.linha;
        EXPECT_EQ(parser.isSoPalavrasComuns(caso.linha), caso.soPalavrasComuns) << caso.linha;
    }
    // A trailing comma is accepted and case is ignored, while a semicolon or an extra letter makes
    // the token a different word.
    EXPECT_TRUE(parser.isPalavraComum("AM,"));
    EXPECT_FALSE(parser.isPalavraComum("am;"));
    EXPECT_FALSE(parser.isPalavraComum("ame"));
}

TEST_F(ParserLetraTest, CleaningBlanksRejectedTokensWhereTheyStand) {
    struct Caso {
        std::string linha;
        std::string limpa;
    };
    // Each rejected token is replaced by as many blanks as it has characters: in "G  hello  D7"
    // the five letters of hello become five blanks, so D7 stays at column 10.
    const std::vector<Caso> casos = {
        {"G  hello  D7", "G         D7"},
        {"intro", "     "},                    // a rejected word alone on its line
        {"  intro", "       "},
        {"intro G", "      G"},
        {"G x x D x", "G     D  "},             // every copy of a rejected word goes, at its column
        {"xD D", "   D"},
        {"Am  hey  e,", "Am       e,"},        // common words are parsed too: these are chords
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(parser.limparLinhaAcordes(caso.linha), caso.limpa) << caso.linha;
    }
}

TEST_F(ParserLetraTest, ALineOfCommonWordsIsReadAsAChordLineWithoutRaising) {
    Letra letra;
    // The line "e," follows a lyric, so it takes chord index 2 and is parsed even though it holds
    // only common words; ASSERT_NO_THROW makes that parse part of the test.
    ASSERT_NO_THROW(letra = parser.lerTexto("la la\ne,\nlo lo\nE  a\nli li"));
    EXPECT_EQ(linhas(letra), (Textos{"", "la la", "e,", "lo lo", "E  a", "li li"}));
    EXPECT_EQ(acordes(letra, 1), (Posicoes{{0, "e,"}}));
    EXPECT_EQ(acordes(letra, 2), (Posicoes{{0, "E"}, {3, "a"}}));
}

TEST_F(ParserLetraTest, ChordLineKeepsItsChordsAtTheirColumnsAfterCleaning) {
    // "(riff)" starts at column 4 and has six characters, so blanking it leaves D7 at column 12.
    const Letra letra = parser.lerTexto("G   (riff)  D7\nla la la la la la");
    EXPECT_EQ(linhas(letra)[0], "G           D7");
    EXPECT_EQ(acordes(letra, 0), (Posicoes{{0, "G"}, {12, "D7"}}));
}

TEST_F(ParserLetraTest, SavedLyricsReadBackLoseTheirEmptyLines) {
    Letra original;
    original.setLinha(1, "la la");
    original.setLinha(2, "G");
    original.setLinha(3, "lo lo");
    EXPECT_EQ(linhas(parser.lerTexto(original.getTexto())), (Textos{"", "la la", "G", "lo lo"}));
}

// Three typed-in sheets of public-domain songs, as people paste them.
TEST_F(ParserLetraTest, ReadsWholeChordSheetsWithEveryChordAtItsColumn) {
    struct Folha {
        std::string nome;
        std::string texto;
        std::vector<Posicoes> pares;
    };
    const std::vector<Folha> folhas = {
        {"a hymn in 3/4",
         "G           G7      C       G\n"
         "Amazing grace how sweet the sound\n"
         "G                      D\n"
         "That saved a wretch like me\n"
         "G              G7        C        G\n"
         "I once was lost but now am found\n"
         "     Em       D        G\n"
         "Was blind but now I see\n",
         {{{0, "G"}, {12, "G7"}, {20, "C"}, {28, "G"}},
          {{0, "G"}, {23, "D"}},
          {{0, "G"}, {15, "G7"}, {25, "C"}, {34, "G"}},
          {{5, "Em"}, {14, "D"}, {23, "G"}}}},
        {"slash chords and sevenths",
         "C                        G7\r\n"
         "I come from Alabama with my banjo on my knee\r\n"
         "C              C/E      F     G7       C\r\n"
         "I'm going to Louisiana, my true love for to see\r\n"
         "F              C                 D7      G7\r\n"
         "Oh, Susanna, oh don't you cry for me\r\n"
         "C                  C/E   F      G7     C\r\n"
         "For I come from Alabama with my banjo on my knee",
         {{{0, "C"}, {25, "G7"}},
          {{0, "C"}, {15, "C/E"}, {24, "F"}, {30, "G7"}, {39, "C"}},
          {{0, "F"}, {15, "C"}, {33, "D7"}, {41, "G7"}},
          {{0, "C"}, {19, "C/E"}, {25, "F"}, {32, "G7"}, {39, "C"}}}},
        {"chord lines longer than fifty characters",
         "G                        C                    G           A7         D7\n"
         "Oh give me a home where the buffalo roam, where the deer and the antelope play\n"
         "\n"
         "G                          C                      G          D7          G\n"
         "Where seldom is heard a discouraging word, and the skies are not cloudy all day\n",
         {{{0, "G"}, {25, "C"}, {46, "G"}, {58, "A7"}, {69, "D7"}},
          {{0, "G"}, {27, "C"}, {50, "G"}, {61, "D7"}, {73, "G"}}}},
    };
    for (const Folha& folha : folhas) {
        SCOPED_TRACE(folha.nome);
        const Letra letra = parser.lerTexto(folha.texto);
        // Exactly two lines per expected pair, so the blank line in the third sheet adds nothing;
        // ASSERT stops the sheet before the pair loop could index past the end.
        ASSERT_EQ(letra.getNumLinhas(), static_cast<int>(2 * folha.pares.size()));
        for (size_t k = 0; k < folha.pares.size(); ++k) {
            EXPECT_EQ(acordes(letra, static_cast<int>(k)), folha.pares[k]) << "pair " << k;
            // Every lyric must land on the odd index of its own pair rather than be pushed aside
            // by an inserted empty line.
            EXPECT_FALSE(letra.getLinha(static_cast<int>(2 * k + 1))->getTexto().empty()) << "pair " << k;
        }
    }
}

} // namespace
