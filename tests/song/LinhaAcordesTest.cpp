/*
 * Tests a chord line that reads its text as blank-separated chords, each keyed by the column where
 * it starts, and keeps the text and the chord list in step through parsing, inserting, removing,
 * moving, walking and copying. Every test builds its lines through the local linha helper, which
 * calls setTexto, and compares chords as (column, name) pairs collected by acordesDe through the
 * positional getters. Table-driven cases run under SCOPED_TRACE, so a failure names its input. The
 * last test covers the lyric-line base: text changes keep the marks, and clones own separate
 * marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "song/LinhaAcordes.h"
#include "song/LinhaAcordesInvalidaException.h"

namespace {

using Acordes = std::vector<std::pair<int, std::string>>;

// Every chord of the line as (column, name), walked by position.
Acordes acordesDe(const LinhaAcordes& l) {
    Acordes a;
    // Walks positions 0 to getNumAcordes()-1, so pairs come out in the line's positional order.
    // The expected tables list chords by ascending column.
    for (int i = 0; i < l.getNumAcordes(); ++i) {
        a.emplace_back(l.getColunaPosicao(i), l.getAcordePosicao(i));
    }
    return a;
}

// Setting the text after default construction parses it here, so bad text would throw from this
// helper. Every caller passes parsable text.
LinhaAcordes linha(const std::string& texto) {
    LinhaAcordes l;
    l.setTexto(texto);
    return l;
}

} // namespace

TEST(LinhaAcordes, TextIsReadAsBlankSeparatedChordsKeyedByTheirFirstColumn) {
    struct Caso {
        std::string texto;
        Acordes acordes;
    } casos[] = {
        {"", {}},
        {"   ", {}},
        {"  C   G7", {{2, "C"}, {6, "G7"}}},
        {"Am7 D/F# Bb", {{0, "Am7"}, {4, "D/F#"}, {9, "Bb"}}},
        {"C ", {{0, "C"}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // A chord's column is the index of its first character. In "Am7 D/F# Bb", D/F# starts
        // after "Am7 " at 4 and Bb after "D/F# " at 9. A trailing blank, as in "C ", adds no
        // chord.
        LinhaAcordes l = linha(caso.texto);
        EXPECT_EQ(l.getTexto(), caso.texto); // stored as typed, blanks included
        EXPECT_EQ(acordesDe(l), caso.acordes);
        // The count must match the walked pairs, so getNumAcordes and the positional getters
        // agree.
        EXPECT_EQ(l.getNumAcordes(), static_cast<int>(caso.acordes.size()));
    }
}

// Each bad token is quoted and joined by ", " in text order. A tab is no separator, so "C\tG" is a
// single bad token.
TEST(LinhaAcordes, TokensThatAreNotChordsAreAllNamedAndTheLineKeepsTheTextWithoutChords) {
    struct Caso {
        std::string texto;
        std::string mensagem;
    } casos[] = {
        {"C xx G yy", "\"xx\", \"yy\""},
        {"C\tG", "\"C\tG\""}, // only the blank separates names
        {"X7", "\"X7\""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // Starts from a valid two-chord line, so the checks below show that a rejected text clears
        // the earlier chords rather than keeping them.
        LinhaAcordes l = linha("D   A");
        try {
            l.setTexto(caso.texto);
            // Reached only when setTexto returns without throwing.
            FAIL() << "accepted";
        } catch (const LinhaAcordesInvalidaException& e) {
            EXPECT_EQ(e.getMessage(), caso.mensagem);
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"LinhaAcordes::setTexto(string)"});
        }
        // Even after the throw, the text is stored as given, no chord is left, and the first
        // column falls back to -1.
        EXPECT_EQ(l.getTexto(), caso.texto);
        EXPECT_EQ(l.getNumAcordes(), 0);
        EXPECT_EQ(l.getPrimeiraColuna(), -1);
        l.setTexto("E"); // a valid text is read again
        EXPECT_EQ(acordesDe(l), (Acordes{{0, "E"}}));
    }
}

TEST(LinhaAcordes, QueriesAnswerEmptyZeroOrMinusOneWhereThereIsNoChord) {
    LinhaAcordes vazia;
    EXPECT_EQ(vazia.getPrimeiraColuna(), -1);
    EXPECT_FALSE(vazia.temProximoAcorde());
    LinhaAcordes l = linha("  C   G7");
    EXPECT_EQ(l.getPrimeiraColuna(), 2);
    EXPECT_TRUE(l.existeAcorde(6));
    EXPECT_FALSE(l.existeAcorde(7));
    // Column lookups answer only at a chord's first column: 6 finds G7, while 7 and 3 find nothing
    // and give an empty name.
    EXPECT_EQ(l.getAcorde(6), "G7");
    EXPECT_EQ(l.getAcorde(3), "");
    // Positions outside 0..1 give column 0 and an empty name, and isPosicaoValida agrees by
    // rejecting 2.
    EXPECT_EQ(l.getColunaPosicao(5), 0);
    EXPECT_EQ(l.getAcordePosicao(5), "");
    EXPECT_EQ(l.getAcordePosicao(-1), "");
    EXPECT_TRUE(l.isPosicaoValida(1));
    EXPECT_FALSE(l.isPosicaoValida(2));
    EXPECT_EQ(l.getNomesAcordes(), (std::vector<std::string>{"C", "G7"}));
}

TEST(LinhaAcordes, WalkStartsAtTheFirstChordAtOrAfterTheColumn) {
    LinhaAcordes l = linha("C   Am  F");
    struct Caso {
        int coluna;
        std::vector<int> colunas;
    } casos[] = {{0, {0, 4, 8}}, {4, {4, 8}}, {5, {8}}, {1, {4, 8}}, {9, {}}, {-3, {0, 4, 8}}};
    for (const auto& caso : casos) {
        // posicionar picks the first chord at or after the column. From 1 the walk starts at Am
        // (4), from 5 at F (8), and from 9 there is nothing. A negative column starts at the first
        // chord.
        l.posicionar(caso.coluna);
        std::vector<int> vistas;
        while (l.temProximoAcorde()) {
            // Each call yields the current chord's column and moves on, so the loop gathers the
            // remaining columns in order.
            vistas.push_back(l.proximaColuna());
        }
        EXPECT_EQ(vistas, caso.colunas) << "from column " << caso.coluna;
    }
    EXPECT_EQ(l.proximaColuna(), 8); // at the end, the last chord again
    EXPECT_FALSE(l.temProximoAcorde());
}

TEST(LinhaAcordes, InsertingPushesTheChordsInTheWayAndKeepsOneBlankAfterEachName) {
    struct Caso {
        const char* nome;
        std::string antes;
        int coluna;
        std::string acorde;
        std::string depois;
    } casos[] = {
        {"onto a chord", "C  G", 3, "D", "C  D G"},
        {"inside a name moves past it", "C G", 1, "Em", "C Em G"},
        {"right after a name moves past it", "Am G", 2, "C", "Am C G"},
        {"a push travels along the chain", "C D E", 2, "Am", "C Am D E"},
        {"a chord with room to spare stays", "C D       E", 2, "Am", "C Am D    E"},
        {"past the end", "C", 6, "G", "C     G"},
        {"on an empty line", "", 2, "F", "  F"},
        {"before everything", "C", 0, "G", "G C"},
        {"a negative column means the first", "C", -3, "G", "G C"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        LinhaAcordes l = linha(caso.antes);
        // Worked trace: Am inserted at 2 in "C D E" lands on D. D must move to 2+2+1=5, which
        // pushes E from 4 to 7. With a wide gap, as in "C D       E", E stays at 10. A blank
        // column right after a name (1 in "C G", 2 in "Am G") is moved past that name and its one
        // blank.
        l.inserirAcorde(caso.coluna, caso.acorde);
        EXPECT_EQ(l.getTexto(), caso.depois);
        // The chords agree with the rebuilt text.
        EXPECT_EQ(acordesDe(l), acordesDe(linha(caso.depois)));
    }
}

TEST(LinhaAcordes, RemovingAndMovingRebuildTheText) {
    LinhaAcordes l = linha("C   Am  F  ");
    l.removerAcorde(4);
    // Rebuilding from the chords drops the typed trailing blanks and keeps F at column 8.
    EXPECT_EQ(l.getTexto(), "C       F");
    l.removerAcorde(3); // no chord there: nothing goes, the text is rebuilt all the same
    EXPECT_EQ(l.getTexto(), "C       F");
    // Moves the chord at column 8 to column 2, giving "C F".
    l.moverAcorde(8, 2);
    EXPECT_EQ(l.getTexto(), "C F");
    // Removes by position index rather than by column, so C goes and F keeps column 2.
    l.removerAcordePosicao(0);
    EXPECT_EQ(l.getTexto(), "  F");
    // Position 4 does not exist, and the single chord survives.
    l.removerAcordePosicao(4);
    EXPECT_EQ(acordesDe(l), (Acordes{{2, "F"}}));
    // Column 0 holds no chord, so the move throws and the text is untouched.
    EXPECT_THROW(l.moverAcorde(0, 5), OutOfBoundsException);
    EXPECT_EQ(l.getTexto(), "  F");
}

TEST(LinhaAcordes, CopiesCarryTextMarksAndChords) {
    LinhaAcordes origem = linha("C  G");
    origem.setMarcacoes({EventoMarcacaoLetra(96, 0, 2, 0)});
    // clonar returns the base type, but the clone must keep the chord-line dynamic type.
    std::unique_ptr<LinhaLetra> clone = origem.clonar();
    auto* cloneAcordes = dynamic_cast<LinhaAcordes*>(clone.get());
    ASSERT_NE(cloneAcordes, nullptr);
    LinhaAcordes atribuida = linha("E");
    // Assignment replaces the target's chord E with the source's text, chords and marks.
    atribuida = origem;
    for (LinhaAcordes* copia : {cloneAcordes, &atribuida}) {
        EXPECT_EQ(copia->getTexto(), "C  G");
        EXPECT_EQ(acordesDe(*copia), (Acordes{{0, "C"}, {3, "G"}}));
        ASSERT_EQ(copia->getMarcacoes().size(), 1u);
        EXPECT_EQ(copia->getMarcacoes()[0].getInstante(), 96);
    }
    // Editing the clone leaves the source's text as it was.
    cloneAcordes->inserirAcorde(1, "D");
    EXPECT_EQ(origem.getTexto(), "C  G");

    // Through the base, a lyric line's text is read as chords.
    LinhaLetra letra;
    letra.setTexto("Am  E");
    LinhaLetra& base = atribuida;
    // Assigning through the base reference makes the chord line re-read the plain line's text as
    // chords.
    base = letra;
    EXPECT_EQ(acordesDe(atribuida), (Acordes{{0, "Am"}, {4, "E"}}));
}

TEST(LinhaLetra, TextChangesKeepTheMarksAndCopiesTakeThem) {
    LinhaLetra l;
    l.setTexto("Ol\xE1 mundo");
    l.setMarcacoes({EventoMarcacaoLetra(10, 0, 3, 2), EventoMarcacaoLetra(20, 4, 5, 2)});
    // setTexto neither clamps nor drops existing marks.
    l.setTexto("Oi");
    ASSERT_EQ(l.getMarcacoes().size(), 2u); // even though they now point past the end
    EXPECT_EQ(l.getMarcacoes()[1].getInicio(), 4);

    std::unique_ptr<LinhaLetra> clone = l.clonar();
    // A plain lyric line clones as a plain line, not as a chord line.
    EXPECT_EQ(dynamic_cast<LinhaAcordes*>(clone.get()), nullptr);
    EXPECT_EQ(clone->getTexto(), "Oi");
    EXPECT_EQ(clone->getMarcacoes().size(), 2u);
    // Clearing the clone's marks leaves the original's two, so the clone owns separate marks.
    clone->getMarcacoes().clear();
    EXPECT_EQ(l.getMarcacoes().size(), 2u);

    // setMarcacoes replaces the marks instead of appending to them.
    l.setMarcacoes({EventoMarcacaoLetra(30, 1, 1, 0)});
    ASSERT_EQ(l.getMarcacoes().size(), 1u);
    EXPECT_EQ(l.getMarcacoes()[0].getInstante(), 30);
}
