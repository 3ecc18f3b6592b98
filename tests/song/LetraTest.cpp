/*
 * Tests Letra, a list of lyric lines in which even indices hold chord lines and odd indices hold
 * lyric lines, and LetraNotify, which reports edits to listeners. The tests cover growing the list
 * through setLinha and reading pairs, texts and chord names back. They also cover invalid chord
 * text and inserting, removing, opening, closing, splitting and joining lines. Further tests cover
 * placing and collecting marks, deep copies, and the notification types each edit sends. Local
 * helpers build a Letra from texts, read the texts back, and check the alternation through
 * dynamic_cast.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "OuvinteGravador.h"
#include "song/Letra.h"
#include "song/LetraNotify.h"
#include "song/LinhaAcordesInvalidaException.h"

namespace {

using Textos = std::vector<std::string>;
using Tipos = std::vector<int>;

// Lines are set in index order, so each setLinha appends one line; an even-index text that is not
// valid chord text would throw here.
Letra letraDe(const Textos& linhas) {
    Letra l;
    for (size_t i = 0; i < linhas.size(); ++i) {
        l.setLinha(static_cast<int>(i), linhas[i]);
    }
    return l;
}

Textos textos(const Letra& l) {
    Textos t;
    for (const LinhaLetra* linha : l.getLinhas()) {
        t.push_back(linha->getTexto());
    }
    return t;
}

// True when every even line is a chord line and every odd one a plain lyric line.
bool alterna(const Letra& l) {
    for (int i = 0; i < l.getNumLinhas(); ++i) {
        // A line counts as a chord line only when it is a LinhaAcordes; any other line counts as a
        // lyric line.
        const bool acordes = dynamic_cast<const LinhaAcordes*>(l.getLinha(i)) != nullptr;
        if (acordes != (i % 2 == 0)) {
            return false;
        }
    }
    return true;
}

std::string linhaDe(int n, char c) {
    return std::string(static_cast<size_t>(n), c);
}

// Gives the line number of each mark, in the order of the marks, so a check can see both where
// marks sit and how they were renumbered.
std::vector<int> linhasDasMarcacoes(const std::vector<EventoMarcacaoLetra>& marcacoes) {
    std::vector<int> linhas;
    for (const auto& m : marcacoes) {
        linhas.push_back(m.getLinha());
    }
    return linhas;
}

} // namespace

TEST(Letra, SettingALinePastTheEndAppendsAlternatingLines) {
    Letra l;
    l.setLinha(5, "fim");
    ASSERT_EQ(l.getNumLinhas(), 6);
    EXPECT_TRUE(alterna(l));
    EXPECT_EQ(l.getTexto(), "\r\n\r\n\r\n\r\n\r\nfim");
    EXPECT_EQ(Letra().getTexto(), "");
    EXPECT_EQ(l.getLinha(6), nullptr);
    EXPECT_EQ(l.getLinha(-1), nullptr);
    l.setLinha(-1, "x");
    EXPECT_EQ(l.getNumLinhas(), 6);
    l.completarLinhas(3);
    EXPECT_EQ(l.getNumLinhas(), 6);
}

// Five lines make three pairs, of which only two are complete. The byte \xE1 passes through
// unchanged, and isLinhaAcordes treats every even index, including -2, as a chord line.
TEST(Letra, ReadsPairsLyricTextsAndChordNames) {
    Letra l = letraDe({"C   G", "Ol\xE1 mundo", "Am", "segunda", "F  C"});
    EXPECT_EQ(l.getNumPares(), 3);
    EXPECT_EQ(l.getNumParesCompletos(), 2);
    EXPECT_EQ(l.getLinhaPar(1)->getTexto(), "Am");
    EXPECT_EQ(l.getTextoLetra(), "Ol\xE1 mundo\r\nsegunda");
    EXPECT_EQ(l.getTexto(), "C   G\r\nOl\xE1 mundo\r\nAm\r\nsegunda\r\nF  C");
    EXPECT_EQ(l.getNomesAcordes(), (Textos{"C", "G", "Am", "F", "C"}));
    EXPECT_EQ(l.getLinhasLetra().size(), 2u);
    ASSERT_EQ(l.getLinhasAcordes().size(), 3u);
    EXPECT_EQ(l.getLinhasAcordes()[2]->getPrimeiraColuna(), 0);
    for (int i : {0, -2, 4}) {
        EXPECT_TRUE(Letra::isLinhaAcordes(i)) << i;
    }
    for (int i : {1, -1, 3}) {
        EXPECT_FALSE(Letra::isLinhaAcordes(i)) << i;
    }
}

TEST(Letra, AnInvalidChordLinePassesItsErrorOnAndKeepsTheText) {
    Letra l = letraDe({"C", "la"});
    // The exception does not undo the write: the text is stored, but the line then gives no chord
    // names.
    EXPECT_THROW(l.setLinhaAcordes(0, "C zz"), LinhaAcordesInvalidaException);
    EXPECT_EQ(l.getLinha(0)->getTexto(), "C zz");
    EXPECT_TRUE(l.getNomesAcordes().empty());
    l.setLinha(1, "zz"); // a lyric line holds any text
    EXPECT_EQ(l.getTextoLetra(), "zz");
}

TEST(Letra, InsertingAndRemovingMoveWholeLinesKeepingTheAlternation) {
    Letra l = letraDe({"C", "um", "G", "dois"});
    // Inserting at index 1 adds two empty lines there, so "um" moves to index 3 and the list still
    // alternates. An index equal to the count, or a negative index, does nothing.
    l.inserirLinhas(1);
    EXPECT_EQ(textos(l), (Textos{"C", "", "", "um", "G", "dois"}));
    EXPECT_TRUE(alterna(l));
    l.inserirLinhas(6);
    l.inserirLinhas(-1);
    EXPECT_EQ(l.getNumLinhas(), 6);

    Letra quatro = letraDe({"C", "um", "G", "dois"});
    // In these cases removal takes out line i and the line after it. It does nothing when that
    // next line is missing or when i is negative.
    quatro.removerLinha(3);
    quatro.removerLinha(-1);
    EXPECT_EQ(quatro.getNumLinhas(), 4);
    quatro.removerLinha(2);
    EXPECT_EQ(textos(quatro), (Textos{"C", "um"}));
    quatro.removerLinha(1); // line 2 does not exist
    EXPECT_EQ(textos(quatro), (Textos{"C", "um"}));
}

TEST(Letra, OpeningAndClosingMoveTextsAlongOneStreamOnly) {
    Letra l = letraDe({"C", "um", "G", "dois", "D", "tres"});
    l.abrirLinha(1);
    EXPECT_EQ(textos(l), (Textos{"C", "", "G", "um", "D", "dois", "", "tres"}));
    EXPECT_TRUE(alterna(l));
    l.fecharLinha(1);
    EXPECT_EQ(textos(l), (Textos{"C", "um", "G", "dois", "D", "tres", "", ""}));
    l.fecharLinha(2); // the text of line 2 is lost, the stream's last line ends empty
    EXPECT_EQ(textos(l), (Textos{"C", "um", "D", "dois", "", "tres", "", ""}));
    EXPECT_EQ(l.getNomesAcordes(), (Textos{"C", "D"}));
}

TEST(Letra, SplittingAChordLineNeverCutsAChordName) {
    Letra l = letraDe({"C   Am", "um dois", "G", "tres"});
    // Column 5 falls inside "Am" (columns 4 to 5), so the cut moves back to column 4. Only the
    // chord stream shifts, which leaves five lines.
    l.quebrarLinha(0, 5);
    EXPECT_EQ(textos(l), (Textos{"C   ", "um dois", "Am", "tres", "G"}));
    EXPECT_EQ(l.getNomesAcordes(), (Textos{"C", "Am", "G"}));

    struct Caso {
        std::string texto;
        int coluna;
        std::string cabeca, cauda;
    } casos[] = {
        {"C   Am", 4, "C   ", "Am"},
        {"C   Am", 3, "C  ", " Am"}, // a blank column splits there
        {"Am7", 2, "", "Am7"},
        {"C G", 3, "C G", ""},
        {"C G", 99, "C G", ""}, // a column past the end means the end
        {"C G", -4, "", "C G"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto + " at " + std::to_string(caso.coluna));
        Letra uma = letraDe({caso.texto, "x"});
        uma.quebrarLinha(0, caso.coluna);
        EXPECT_EQ(textos(uma), (Textos{caso.cabeca, "x", caso.cauda}));
    }
}

TEST(Letra, SplittingALyricLineAtItsEndOpensAnEmptyLineBelow) {
    Letra l = letraDe({"C", "um dois", "G", "tres"});
    // Splitting at column 7, the end of "um dois", inserts an empty lyric line into the lyric
    // stream, and "tres" moves down to index 5. The next split, at column 2, keeps the leading
    // blank of " dois".
    l.quebrarLinha(1, 7);
    EXPECT_EQ(textos(l), (Textos{"C", "um dois", "G", "", "", "tres"}));
    l.quebrarLinha(1, 2);
    EXPECT_EQ(textos(l), (Textos{"C", "um", "G", " dois", "", "", "", "tres"}));
    l.quebrarLinha(8, 0); // no such line
    EXPECT_EQ(l.getNumLinhas(), 8);
}

TEST(Letra, JoiningMovesWholeWordsUpToFiftyCharacters) {
    const std::string palavra = "abcd efgh";
    struct Caso {
        const char* nome;
        std::string s1, s2;
        Textos depois;
    } casos[] = {
        {"no room for a word after the added blank", linhaDe(48, 'x'), palavra,
         {"C", linhaDe(48, 'x'), "", palavra}},
        {"the word and its blank move up to fill fifty", linhaDe(44, 'x'), palavra,
         {"C", linhaDe(44, 'x') + " abcd ", "", "efgh"}},
        {"a blank at the edge takes what fits", linhaDe(45, 'x') + " ", palavra,
         {"C", linhaDe(45, 'x') + " abcd", "", " efgh"}},
        {"a full line takes nothing", linhaDe(50, 'x'), "ab", {"C", linhaDe(50, 'x'), "", "ab"}},
        {"no blank within reach", linhaDe(45, 'x'), "abcdefghij", {"C", linhaDe(45, 'x'), "", "abcdefghij"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Letra l = letraDe({"C", caso.s1, "", caso.s2});
        l.juntarLinhas(1);
        EXPECT_EQ(textos(l), caso.depois);
    }
}

TEST(Letra, JoiningAnEmptiedOrEmptyLineClosesItOrRemovesThePair) {
    // The next line is empty: it is closed, the lines after it move up its stream.
    Letra fechar = letraDe({"C", "um", "", "", "G", "tres"});
    fechar.juntarLinhas(1);
    EXPECT_EQ(textos(fechar), (Textos{"C", "um", "", "tres", "G", ""}));

    // All of it moved up and the chord line between is empty: both lines go.
    Letra remover = letraDe({"C", "um", "", "dois", "G", "tres"});
    remover.juntarLinhas(1);
    EXPECT_EQ(textos(remover), (Textos{"C", "um dois", "G", "tres"}));

    // All of it moved up but the chord line between holds a chord: the line is closed.
    Letra comAcorde = letraDe({"C", "um", "D", "dois", "G", "tres"});
    comAcorde.juntarLinhas(1);
    EXPECT_EQ(textos(comAcorde), (Textos{"C", "um dois", "D", "tres", "G", ""}));

    Letra semProxima = letraDe({"C", "um"});
    semProxima.juntarLinhas(1);
    semProxima.juntarLinhas(-1);
    EXPECT_EQ(textos(semProxima), (Textos{"C", "um"}));
}

TEST(Letra, MarksArePlacedInLineOrderAndCollectedRenumbered) {
    Letra l = letraDe({"", "um", "", "dois", "", "tres"});
    // Marks are placed in list order, by the line number given as their last argument. A mark for
    // a line that has already been passed is dropped.
    l.distribuirMarcacoes({EventoMarcacaoLetra(10, 0, 2, 0), EventoMarcacaoLetra(20, 0, 4, 2),
                           EventoMarcacaoLetra(30, 0, 4, 1)});
    const auto linhas = l.getLinhasLetra();
    EXPECT_EQ(linhas[0]->getMarcacoes().size(), 1u);
    EXPECT_EQ(linhas[1]->getMarcacoes().size(), 0u); // the mark for line 1 came too late
    ASSERT_EQ(linhas[2]->getMarcacoes().size(), 1u);
    EXPECT_EQ(linhas[2]->getMarcacoes()[0].getInstante(), 20);

    // A mark for a line past the last one, and every mark after it, is not placed.
    l.distribuirMarcacoes({EventoMarcacaoLetra(1, 0, 1, 0), EventoMarcacaoLetra(2, 0, 1, 0),
                           EventoMarcacaoLetra(3, 0, 1, 7), EventoMarcacaoLetra(4, 0, 1, 2)});
    EXPECT_EQ(linhasDasMarcacoes(l.getMarcacoes()), (std::vector<int>{0, 0}));

    // A stored mark with a wrong line number is renumbered in the line itself.
    linhas[1]->setMarcacoes({EventoMarcacaoLetra(5, 0, 1, 9)});
    // Collecting marks renumbers each one from the position of its line and writes that number
    // back into the stored mark, so 9 becomes 1.
    const auto coletadas = l.getMarcacoes();
    EXPECT_EQ(linhasDasMarcacoes(coletadas), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(linhas[1]->getMarcacoes()[0].getLinha(), 1);

    // Collected marks placed back leave every line as it was.
    l.distribuirMarcacoes(coletadas);
    EXPECT_EQ(linhasDasMarcacoes(l.getMarcacoes()), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(linhas[1]->getMarcacoes()[0].getInstante(), 5);
}

// A copy and an assignment each get their own line objects, chord names and marks, so editing the
// copy leaves the source as it was. Assigning a Letra to itself keeps its content.
TEST(Letra, CopiesAreDeep) {
    Letra origem = letraDe({"C  G", "um"});
    origem.getLinha(1)->setMarcacoes({EventoMarcacaoLetra(7, 0, 2, 0)});
    Letra copia(origem);
    Letra atribuida = letraDe({"D", "x", "E", "y"});
    atribuida = origem;
    for (Letra* l : {&copia, &atribuida}) {
        EXPECT_EQ(textos(*l), textos(origem));
        EXPECT_TRUE(alterna(*l));
        EXPECT_NE(l->getLinha(0), origem.getLinha(0));
        EXPECT_EQ(l->getNomesAcordes(), (Textos{"C", "G"}));
        EXPECT_EQ(l->getMarcacoes().size(), 1u);
    }
    copia.setLinha(0, "A");
    EXPECT_EQ(origem.getLinha(0)->getTexto(), "C  G");
    Letra& mesma = origem;
    origem = mesma;
    EXPECT_EQ(textos(origem), (Textos{"C  G", "um"}));
}

TEST(LetraNotify, LineEditsReportThreeRemovalsAndMarksTwoAndAnUnchangedTextNothing) {
    struct Caso {
        const char* operacao;
        std::function<void(LetraNotify&)> fazer;
        Tipos tipos;
    } casos[] = {
        {"same text", [](Letra& l) { l.setLinha(1, "um"); }, {}},
        {"other text", [](Letra& l) { l.setLinha(1, "uns"); }, {3}},
        {"same length, other characters", [](Letra& l) { l.setLinha(1, "UM"); }, {3}},
        {"new line", [](Letra& l) { l.setLinha(6, ""); }, {3}},
        {"negative index", [](Letra& l) { l.setLinha(-1, "x"); }, {}},
        {"chord line, same text", [](Letra& l) { l.setLinhaAcordes(1, "G"); }, {3}},
        {"chord line, other text", [](Letra& l) { l.setLinhaAcordes(1, "G7"); }, {3, 3}},
        {"insert", [](Letra& l) { l.inserirLinhas(0); }, {3}},
        {"insert past the end", [](Letra& l) { l.inserirLinhas(9); }, {3}},
        {"remove", [](Letra& l) { l.removerLinha(0); }, {2}},
        {"remove past the end", [](Letra& l) { l.removerLinha(9); }, {2}},
        {"split", [](Letra& l) { l.quebrarLinha(1, 1); }, {3, 3, 3, 3, 3}},
        {"join", [](Letra& l) { l.juntarLinhas(1); }, {3, 3, 3}},
        {"join past the end", [](Letra& l) { l.juntarLinhas(9); }, {3}},
        {"marks", [](LetraNotify& l) { l.setMarcacoes(l.getMarcacoes()); }, {2}},
        {"open (not an override)", [](Letra& l) { l.abrirLinha(3); }, {3, 3}},
        {"close (not an override)", [](Letra& l) { l.fecharLinha(1); }, {3}},
        {"invalid chords", [](Letra& l) { EXPECT_ANY_THROW(l.setLinha(0, "C qq")); }, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        LetraNotify l;
        // The lines are filled through Letra's own assignment before the listener is attached, so
        // only the edit under test is recorded.
        static_cast<Letra&>(l) = letraDe({"C", "um", "G", "dois"});
        OuvinteGravador ouvinte;
        l.getNotificador()->addListener(&ouvinte);
        caso.fazer(l);
        EXPECT_EQ(ouvinte.tipos, caso.tipos);
    }
}

// A copy starts with no listeners. Assignment keeps the target's own listener list and notifies
// neither listener.
TEST(LetraNotify, CopiesHaveNoListenersAndAssignmentKeepsTheTargetsSilently) {
    LetraNotify origem;
    OuvinteGravador ouvinteOrigem;
    origem.getNotificador()->addListener(&ouvinteOrigem);
    origem.setLinha(1, "um");
    ouvinteOrigem.tipos.clear();

    LetraNotify copia(origem);
    EXPECT_EQ(copia.getTexto(), "\r\num");
    EXPECT_TRUE(copia.getNotificador()->getListeners().empty());

    LetraNotify alvo;
    OuvinteGravador ouvinteAlvo;
    alvo.getNotificador()->addListener(&ouvinteAlvo);
    alvo = origem;
    EXPECT_EQ(alvo.getTexto(), "\r\num");
    EXPECT_EQ(alvo.getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&ouvinteAlvo});
    EXPECT_TRUE(ouvinteAlvo.tipos.empty());
    EXPECT_TRUE(ouvinteOrigem.tipos.empty());
}
