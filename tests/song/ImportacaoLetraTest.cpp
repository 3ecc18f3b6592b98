/*
 * Tests that import text into a song's lyrics, split lines longer than 50 characters, and paste
 * text into an existing Letra. Most tests call the ImportacaoLetra functions directly on a Musica
 * or a Letra; one goes through the GerenciadorMusica singleton. Each test then compares the
 * resulting texts with an expected list, using the helpers linhas, letraDe and acordes. Texts
 * alternate between a chord line and a lyric line, so an expected list holds an empty string
 * wherever half of a pair is blank. A seeded random test checks that splitting ends, that no line
 * passes 50 characters, and that lyric characters and chord names keep their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "OuvinteGravador.h"
#include "LetraTeste.h"
#include "TestSupport.h"
#include "foundation/Notificador.h"
#include "song/GerenciadorMusica.h"
#include "song/ImportacaoLetra.h"
#include "song/Letra.h"
#include "song/LinhaAcordes.h"
#include "song/Musica.h"

namespace {

using namespace LetraTeste;

// Drops only the ' ' character, not tabs or line breaks. For example "ab c " gives "abc", so
// lyrics can be compared after splitting has moved or dropped blanks.
std::string semBrancos(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c != ' ') {
            r += c;
        }
    }
    return r;
}

// Each test runs with the language set to English through TestSupport.
class ImportacaoLetraTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::usarIdioma("English"); }
};

TEST_F(ImportacaoLetraTest, ImportReplacesTheSongsLyricsAndKeepsShortLinesAsRead) {
    Musica musica;
    musica.getLetra().setLinha(5, "old words");
    OuvinteGravador ouvinte;
    musica.getNotificador()->addListener(&ouvinte);
    const std::string cheia(50, 'x');
    ImportacaoLetra::importarLetra(musica, "G     D\nla la la\n" + cheia);
    EXPECT_EQ(linhas(musica.getLetra()), (Textos{"G     D", "la la la", "", cheia}));
    // The whole import reaches the listener as a single notification of type 3, not one
    // notification per line.
    EXPECT_EQ(ouvinte.tipos, std::vector<int>{3});
    // The listener is declared after musica and so is destroyed first; it is detached here so the
    // notifier keeps no pointer to it.
    musica.getNotificador()->removeListener(&ouvinte);
}

TEST_F(ImportacaoLetraTest, TheSongManagerImportsAndPastesIntoTheCurrentSong) {
    // The singleton outlives the test, so it is given an empty Musica here and again at the end to
    // keep its state from reaching other tests.
    GerenciadorMusica& gerenciador = GerenciadorMusica::getInstance();
    gerenciador.setMusica(Musica());
    // This line has 61 characters with a blank at column 30, which is also the middle (61 / 2).
    // The split happens there, the blank disappears, and the 30 b's go into a new pair with an
    // empty chord line.
    const std::string longa = std::string(30, 'a') + " " + std::string(30, 'b');
    gerenciador.importarLetra("G     D\nla la la\n\n" + longa);
    EXPECT_EQ(linhas(gerenciador.getMusica().getLetra()),
              (Textos{"G     D", "la la la", "", std::string(30, 'a'), "", std::string(30, 'b')}));
    gerenciador.substituirLinhasLetra("Em\nnew words", 0);
    EXPECT_EQ(linhas(gerenciador.getMusica().getLetra()).at(0), "Em");
    EXPECT_EQ(linhas(gerenciador.getMusica().getLetra()).at(1), "new words");
    gerenciador.setMusica(Musica());
}

TEST_F(ImportacaoLetraTest, SplitsALongPairAtAColumnBlankInBothLines) {
    struct Caso {
        std::string nome;
        Textos antes;
        Textos depois;
    };
    // 60 characters, blanks at 28 and 33: the first blank from the middle (30) on is 33.
    const std::string letra60 = std::string(28, 'a') + " bbbb " + std::string(26, 'c');
    // Both lines past 50 without a common blank: the chord line's last blank at or before the middle.
    const std::string acordes56 = "G" + std::string(20, ' ') + "D7" + std::string(25, ' ') + "Em" + std::string(6, ' ') + "C";
    // The 56 z's have no blank, so the pair is cut at column 28. The chord head is 1 + 20 + 2 + 5
    // = 28 characters, and the chord tail keeps its 20 leading blanks.
    const std::string letra56 = std::string(56, 'z');
    // In the third case, 120 characters become two halves of 60, and each of those becomes two
    // halves of 30: four lyric lines, each with an empty chord line. In the fourth case both lines
    // are cut at column 27, and each tail drops exactly one leading blank.
    const std::vector<Caso> casos = {
        {"lyric line under a short chord line",
         {"G  D", letra60},
         {"G  D", std::string(28, 'a') + " bbbb", "", std::string(26, 'c')}},
        {"chord line under which only the middle is left",
         {acordes56, letra56},
         {"G" + std::string(20, ' ') + "D7" + std::string(5, ' '), std::string(28, 'z'),
          std::string(20, ' ') + "Em" + std::string(6, ' ') + "C", std::string(28, 'z')}},
        {"lyric line without blanks is halved until it fits",
         {"", std::string(120, 'q')},
         {"", std::string(30, 'q'), "", std::string(30, 'q'), "", std::string(30, 'q'), "", std::string(30, 'q')}},
        {"both lines break at the same blank and the tails lose their leading blanks together",
         {"C" + std::string(30, ' ') + "G" + std::string(24, ' ') + "F", std::string(25, 'w') + "   " + std::string(30, 'v')},
         {"C" + std::string(26, ' '), std::string(25, 'w') + "  ", "   G" + std::string(24, ' ') + "F",
          std::string(30, 'v')}},
    };
    // Each case splits its own fresh Letra, and its name is printed when the check fails.
    for (const Caso& caso : casos) {
        Letra letra = letraDe(caso.antes);
        ImportacaoLetra::dividirLinhasLongas(letra);
        EXPECT_EQ(linhas(letra), caso.depois) << caso.nome;
    }
}

TEST_F(ImportacaoLetraTest, SplitLeavesTheFollowingPairsAfterTheNewOne) {
    Letra letra = letraDe({"G", std::string(30, 'a') + " " + std::string(30, 'b'), "D", "next"});
    EXPECT_EQ(ImportacaoLetra::dividirLinhaLonga(letra, 1), 0);
    EXPECT_EQ(linhas(letra), (Textos{"G", std::string(30, 'a'), "", std::string(30, 'b'), "D", "next"}));
    // The chord line is 53 characters long, against a short lyric. Its head keeps 26 characters,
    // its tail loses its leading blanks and starts at G, and "la" stays under the head. The call
    // returns 3, and it returns 0 when the line already fits or the index is out of range.
    Letra acordes = letraDe({"C" + std::string(30, ' ') + "G" + std::string(20, ' ') + "F", "la", "D", "next"});
    EXPECT_EQ(ImportacaoLetra::dividirLinhaLonga(acordes, 0), 3);
    EXPECT_EQ(linhas(acordes), (Textos{"C" + std::string(25, ' '), "la", "G" + std::string(20, ' ') + "F", "", "D", "next"}));
    EXPECT_EQ(ImportacaoLetra::dividirLinhaLonga(acordes, 0), 0);   // short now: nothing
    EXPECT_EQ(ImportacaoLetra::dividirLinhaLonga(acordes, 40), 0);
}

TEST_F(ImportacaoLetraTest, VeryLongChordLineIsNotCutThroughAChordName) {
    // 109 characters: the middle (54) falls inside Am7 (53..55), and a line this long is cut at
    // its middle without looking for a blank.
    const std::string acordesLinha = "G" + std::string(52, ' ') + "Am7" + std::string(52, ' ') + "C";
    Letra letra = letraDe({acordesLinha, "la"});
    // The call must not throw, even though the cut column falls inside a chord name. All three
    // names survive in order, and G stays at column 0.
    ASSERT_NO_THROW(ImportacaoLetra::dividirLinhasLongas(letra));
    EXPECT_EQ(letra.getNomesAcordes(), (std::vector<std::string>{"G", "Am7", "C"}));
    for (const std::string& t : linhas(letra)) {
        EXPECT_LE(t.size(), 50u) << t;
    }
    EXPECT_EQ(acordes(letra, 0), (Posicoes{{0, "G"}}));
    EXPECT_EQ(linhas(letra)[1], "la");
}

TEST_F(ImportacaoLetraTest, ImportedSheetWithLongLinesEndsWithEveryLineFitting) {
    Musica musica;
    ImportacaoLetra::importarLetra(
        musica,
        "G                        C                    G           A7         D7\n"
        "Oh give me a home where the buffalo roam, where the deer and the antelope play\n"
        "G                          C                      G          D7          G\n"
        "Where seldom is heard a discouraging word, and the skies are not cloudy all day\n");
    const LetraNotify& letra = musica.getLetra();
    // Each pair breaks at the first blank the two lines share from the middle on; every chord
    // stays over the syllable it stood over.
    EXPECT_EQ(linhas(letra),
              (Textos{"G" + std::string(24, ' ') + "C" + std::string(9, ' '),
                      "Oh give me a home where the buffalo",
                      "          G           A7         D7",
                      "roam, where the deer and the antelope play",
                      "G" + std::string(26, ' ') + "C" + std::string(14, ' '),
                      "Where seldom is heard a discouraging word,",
                      "       G          D7          G",
                      "and the skies are not cloudy all day"}));
    // Chord positions are columns within the split chord line, counted from the start of the tail
    // after the cut.
    EXPECT_EQ(acordes(letra, 1), (Posicoes{{10, "G"}, {22, "A7"}, {33, "D7"}}));
    EXPECT_EQ(acordes(letra, 3), (Posicoes{{7, "G"}, {18, "D7"}, {30, "G"}}));
}

TEST_F(ImportacaoLetraTest, PastedLinesGoInAtTheirKindsPlaces) {
    struct Caso {
        std::string nome;
        std::string texto;
        int linha;
        Textos depois;
    };
    const Textos antes = {"A", "one", "B", "two"};
    // Here "\r\n" counts as nothing to paste, and a negative line leaves the text unchanged. A
    // line past the end appends the pasted lines. Unlike import, pasting does not split long
    // lines.
    const std::vector<Caso> casos = {
        {"chords first at a chord line", "G\nla", 2, {"A", "one", "G", "la", "B", "two"}},
        {"lyric first at a chord line", "la\nD\nlo", 2, {"A", "one", "", "la", "D", "lo", "", "", "B", "two"}},
        {"chords first at a lyric line", "G\nla", 1, {"A", "", "G", "la", "", "one", "B", "two"}},
        {"lyric first at a lyric line", "la", 1, {"A", "la", "", "one", "B", "two"}},
        {"past the end", "G\nla", 4, {"A", "one", "B", "two", "G", "la"}},
        {"nothing to paste", "\r\n", 2, antes},
        {"negative line", "G\nla", -3, antes},
        {"long lines stay whole", "la " + std::string(60, 'x'), 3, {"A", "one", "B", "la " + std::string(60, 'x'), "", "two"}},
    };
    // Each case pastes into a fresh copy of antes, so the cases do not affect each other.
    for (const Caso& caso : casos) {
        Letra letra = letraDe(antes);
        ImportacaoLetra::substituirLinhasLetra(letra, caso.texto, caso.linha);
        EXPECT_EQ(linhas(letra), caso.depois) << caso.nome;
    }
}

// Random sheets of words and chord lines: splitting always ends, every line fits, and neither a
// character of the lyrics nor a chord is lost or reordered.
TEST_F(ImportacaoLetraTest, RandomSheetsAlwaysEndWithEveryLineFitting) {
    // The fixed seed makes every generated sheet the same on each run; SCOPED_TRACE prints the
    // sheet of any case that fails.
    std::mt19937 gerador(20261213);
    const std::vector<std::string> nomes = {"C", "G7", "Am", "D/F#", "Em7", "Bb", "F#m7(b5)", "E"};
    auto sorteio = [&gerador](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gerador); };
    for (int caso = 0; caso < 300; ++caso) {
        std::string texto;
        std::string letraEsperada;
        std::vector<std::string> acordesEsperados;
        const int numLinhas = 1 + sorteio(8);
        for (int l = 0; l < numLinhas; ++l) {
            std::string linha;
            // One line in four aims for fewer than 20 characters and the rest for fewer than 200,
            // so many lines must be split, some of them several times.
            const int alvo = sorteio(4) == 0 ? sorteio(20) : sorteio(200);
            if (sorteio(2) == 0) {
                while (static_cast<int>(linha.size()) < alvo) {
                    // One gap in three is 1 to 30 blanks wide and the others 1 to 8, so chord
                    // lines mix wide gaps with close names.
                    linha += std::string(static_cast<size_t>(1 + sorteio(sorteio(3) == 0 ? 30 : 8)), ' ');
                    const std::string& nome = nomes[static_cast<size_t>(sorteio(static_cast<int>(nomes.size())))];
                    linha += nome;
                    acordesEsperados.push_back(nome);
                }
                texto += linha;
            } else {
                while (static_cast<int>(linha.size()) < alvo) {
                    // One word in five is 1 to 70 letters long, which can be longer than a line
                    // holds, so some cuts must fall where there is no blank.
                    const int tamanhoPalavra = sorteio(5) == 0 ? 1 + sorteio(70) : 1 + sorteio(9);
                    for (int k = 0; k < tamanhoPalavra; ++k) {
                        linha += static_cast<char>('h' + sorteio(4));   // never a chord
                    }
                    linha += std::string(static_cast<size_t>(1 + sorteio(3)), ' ');
                }
                // The "zz " prefix gives every lyric line text even when alvo is 0, and its two
                // letters are counted in the expected lyric.
                texto += "zz " + linha;
                letraEsperada += "zz" + semBrancos(linha);
            }
            // Line endings mix "\n" and "\r\n", and the import must read both the same way.
            texto += sorteio(2) == 0 ? "\n" : "\r\n";
        }
        SCOPED_TRACE(texto);
        Musica musica;
        ASSERT_NO_THROW(ImportacaoLetra::importarLetra(musica, texto));
        const LetraNotify& letra = musica.getLetra();
        std::string letraLida;
        for (const LinhaLetra* linha : letra.getLinhas()) {
            // ASSERT ends this case at the first line over 50 characters, before the content
            // checks run.
            ASSERT_LE(linha->getTexto().size(), 50u) << linha->getTexto();
        }
        for (const LinhaLetra* linha : letra.getLinhasLetra()) {
            letraLida += semBrancos(linha->getTexto());
        }
        // The check ignores blanks, because splitting moves and drops them while every other
        // character must stay in order.
        EXPECT_EQ(letraLida, letraEsperada);
        EXPECT_EQ(letra.getNomesAcordes(), acordesEsperados);
    }
}

} // namespace
