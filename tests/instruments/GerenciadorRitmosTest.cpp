/*
 * Tests the rhythm manager on a temporary base of four rhythms, two of them named Folk, and the
 * static conversions between a pattern's event list and the per-row grid used for editing. The
 * manager keeps a current rhythm as a copy: setRitmo, getRitmo or a name lookup picks one, edits
 * go to that copy, and only salvarRitmoAtual writes it back to the base. Rhythm list changes and
 * pattern removal from the base go straight to the file. The grid tests trace how event rows map
 * to grid rows, how starts pair with ends and what is dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BaseRitmosTeste.h"
#include "GradeTeste.h"
#include "PadroesDeTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "foundation/UtilXML.h"
#include "instruments/GerenciadorRitmos.h"

using namespace PadroesDeTeste;
using Linhas = std::vector<std::string>;

namespace {

// Builds a rhythm with the patterns added in the given order, which is the order getNomesPadroes
// reports.
Ritmo ritmo(const std::string& nome, std::initializer_list<Padrao> padroes) {
    Ritmo r(nome);
    for (const Padrao& p : padroes) {
        r.adicionarPadrao(p);
    }
    return r;
}

class GerenciadorRitmosTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        // 0 Folk (Intro, Groove), 1 Rock (Groove), 2 Folk (Ending, Groove), 3 Waltz (Groove).
        BaseRitmos(caminho(), true)
            .salvar({ritmo("Folk", {padrao("Intro", {{0, 5, 90}, {48, 5}}, 192, "Folk"),
                                    padrao("Groove", {{0, 5, 100}, {48, 5}}, 192, "Folk")}),
                     ritmo("Rock", {padrao("Groove", {{0, 1, 100}, {24, 1}}, 192, "Rock")}),
                     ritmo("Folk", {padrao("Ending", {{0, 5, 110}, {192, 5}}, 192, "Folk"),
                                    padrao("Groove", {{0, 2, 100}, {48, 2}}, 192, "Folk")}),
                     ritmo("Waltz", {padrao("Groove", {{0, 5, 100}, {48, 5}}, 144, "Waltz")})});
    }
    std::string caminho() const { return pasta / "ritmos.xml"; }
    std::string bytes() const { return TestSupport::lerArquivo(caminho()); }

    TestSupport::PastaTemporaria pasta;
};

} // namespace

TEST_F(GerenciadorRitmosTest, NothingIsCurrentBeforeARhythmIsSet) {
    // Each test builds its own manager on the file SetUp wrote.
    GerenciadorRitmos g(caminho());
    EXPECT_EQ(g.getIndiceRitmoAtual(), -1);
    EXPECT_EQ(*g.getRitmoAtual(), Ritmo());
    const std::string antes = bytes();
    // With no rhythm picked, edits to the current one never reach the file, even after a save.
    g.getRitmoAtual()->adicionarPadrao(padrao("Stray"));
    g.salvarRitmoAtual();
    EXPECT_EQ(bytes(), antes);
}

TEST_F(GerenciadorRitmosTest, SettingARhythmMakesACopyCurrent) {
    GerenciadorRitmos g(caminho());
    EXPECT_EQ(g.getNomesRitmos(), (Linhas{"Folk", "Rock", "Folk", "Waltz"}));
    // Picking by index returns the current copy itself, so the pointer equals getRitmoAtual.
    Ritmo* atual = g.getRitmo(1);
    EXPECT_EQ(atual, g.getRitmoAtual());
    EXPECT_EQ(atual->getNome(), "Rock");
    EXPECT_EQ(g.getIndiceRitmoAtual(), 1);
    // A copy: changing it changes nothing in the base until it is saved.
    atual->removerPadrao(0);
    // The base still has Groove until the edited copy is saved over rhythm 1.
    EXPECT_TRUE(g.existePadrao(1, "Groove"));
    g.salvarRitmoAtual();
    EXPECT_FALSE(g.existePadrao(1, "Groove"));
}

TEST_F(GerenciadorRitmosTest, ARhythmOutsideTheBaseLeavesTheCurrentOneAlone) {
    GerenciadorRitmos g(caminho());
    g.setRitmo(3);
    // One before the first rhythm and one past the last (four rhythms, 0 to 3) both throw with a
    // fixed English message and a single-entry trace.
    for (int i : {-1, 4}) {
        try {
            g.setRitmo(i);
            ADD_FAILURE() << i;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(), "There is no rhythm at this position of the rhythm base.");
            EXPECT_EQ(e.getIndice(), i);
            EXPECT_EQ(e.getTrace(), Linhas{"GerenciadorRitmos::setRitmo(int)"});
        }
    }
    EXPECT_EQ(g.getIndiceRitmoAtual(), 3);
    EXPECT_EQ(g.getRitmoAtual()->getNome(), "Waltz");

    // A base that cannot be read leaves it alone too.
    g.setNomeArquivoBase(pasta / "none.xml", true);
    // Failing to read the new base throws before the current rhythm is replaced.
    EXPECT_THROW(g.setRitmo(0), FileNotFoundException);
    EXPECT_EQ(g.getRitmoAtual()->getNome(), "Waltz");
}

TEST_F(GerenciadorRitmosTest, FindingRhythmsAndPatternsByName) {
    GerenciadorRitmos g(caminho());
    EXPECT_TRUE(g.existeRitmo("Waltz"));
    EXPECT_FALSE(g.existeRitmo("waltz"));
    EXPECT_TRUE(g.existePadrao(0, "Intro"));
    EXPECT_FALSE(g.existePadrao(1, "Intro"));

    // Of the two rhythms named Folk, the one at index 0 is chosen; an unknown name returns false
    // and keeps the current one.
    EXPECT_TRUE(g.setRitmoPorNome("Folk"));
    EXPECT_EQ(g.getIndiceRitmoAtual(), 0);
    EXPECT_FALSE(g.setRitmoPorNome("Tango"));
    EXPECT_EQ(g.getIndiceRitmoAtual(), 0);

    // Collects matching patterns from every rhythm in base order; the third Groove is rhythm 2's,
    // on row 2.
    const ColecaoPtr<Padrao> grooves = g.getPadroesComNome("Groove");
    ASSERT_EQ(grooves.size(), 4);
    EXPECT_EQ(grooves.getElement(0)->getNomeRitmo(), "Folk");
    EXPECT_EQ(descrever(grooves.getElement(2)->getEventos()), (Linhas{"0 s2 100", "48 e2"}));
    EXPECT_EQ(grooves.getElement(3)->getNomeRitmo(), "Waltz");
    // The search leaves current the rhythm of the last match: 3 for Groove and 2 for Ending, which
    // only rhythm 2 has.
    EXPECT_EQ(g.getIndiceRitmoAtual(), 3);

    const ColecaoPtr<Padrao> finais = g.getPadroesComNome("Ending");
    ASSERT_EQ(finais.size(), 1);
    EXPECT_EQ(g.getIndiceRitmoAtual(), 2);
}

TEST_F(GerenciadorRitmosTest, ReplacingAPatternPutsTheNewOneLast) {
    GerenciadorRitmos g(caminho());
    g.setRitmo(0);
    // Replacing removes the pattern of that name and appends the new one, so Intro moves behind
    // Groove.
    g.substituirPadrao(padrao("Intro", {{0, 5, 60}, {96, 5}}, 192, "Folk"));
    EXPECT_EQ(g.getRitmoAtual()->getNomesPadroes(), (Linhas{"Groove", "Intro"}));
    EXPECT_EQ(descrever(g.getRitmoAtual()->getPadrao(1)->getEventos()), (Linhas{"0 s5 60", "96 e5"}));
    // A name not present is simply appended.
    g.substituirPadrao(padrao("Variation", {}, 192, "Folk"));
    EXPECT_EQ(g.getRitmoAtual()->getNomesPadroes(), (Linhas{"Groove", "Intro", "Variation"}));
    g.removerPadrao("Groove");
    // Removing an unknown name does nothing.
    g.removerPadrao("Tango");
    EXPECT_EQ(g.getRitmoAtual()->getNomesPadroes(), (Linhas{"Intro", "Variation"}));
}

TEST_F(GerenciadorRitmosTest, SavingAnEditedCopyUnderAnotherNameKeepsTheOriginal) {
    GerenciadorRitmos g(caminho());
    g.setRitmo(1);
    // B: a copy of Groove saved under another name, same content.
    g.substituirPadrao(padrao("B", {{0, 1, 100}, {24, 1}}, 192, "Rock"));
    // Pattern equality ignores the name: B and Groove compare equal with the same events.
    ASSERT_EQ(*g.getRitmoAtual()->getPadrao(0), *g.getRitmoAtual()->getPadrao(1));
    // B edited and saved again.
    g.substituirPadrao(padrao("B", {{0, 1, 100}, {36, 1}}, 192, "Rock"));
    g.salvarRitmoAtual();
    const auto lido = BaseRitmos(caminho(), true).getRitmo(1);
    EXPECT_EQ(lido->getNomesPadroes(), (Linhas{"Groove", "B"}));
    EXPECT_EQ(descrever(lido->getPadrao(0)->getEventos()), (Linhas{"0 s1 100", "24 e1"}));
}

TEST_F(GerenciadorRitmosTest, RemovingAPatternFromTheBaseLeavesTheCurrentRhythmAlone) {
    GerenciadorRitmos g(caminho());
    g.setRitmo(2);
    // Removes pattern 1 of rhythm 0 directly in the file; the current copy of rhythm 2 is
    // unaffected.
    g.removerPadraoDaBase(0, 1);
    EXPECT_EQ(BaseRitmos(caminho(), true).getRitmo(0)->getNomesPadroes(), Linhas{"Intro"});
    EXPECT_EQ(g.getRitmoAtual()->getNomesPadroes(), (Linhas{"Ending", "Groove"}));
    const std::string antes = bytes();
    // A pattern index past rhythm 0's remaining one throws before anything is written.
    EXPECT_THROW(g.removerPadraoDaBase(0, 5), OutOfBoundsException);
    EXPECT_EQ(bytes(), antes);
}

TEST_F(GerenciadorRitmosTest, RhythmListChangesGoToTheBase) {
    GerenciadorRitmos g(caminho());
    // Trace: append gives Folk Rock Folk Waltz Samba, replacing 1 gives Folk Reggae Folk Waltz
    // Samba, removing 0 leaves Reggae Folk Waltz Samba.
    g.adicionarRitmo(ritmo("Samba", {}));
    g.substituirRitmo(1, ritmo("Reggae", {}));
    g.removerRitmo(0);
    EXPECT_EQ(g.getNomesRitmos(), (Linhas{"Reggae", "Folk", "Waltz", "Samba"}));
    g.setNomeArquivoBase(pasta / "other.xml", false);
    EXPECT_EQ(g.getNomeArquivoBase(), pasta / "other.xml");
    EXPECT_FALSE(g.isBaseTexto());
}

TEST_F(GerenciadorRitmosTest, TheSongsRhythmElementIsTheBasesOwn) {
    GerenciadorRitmos g(caminho());
    const Ritmo folk = *g.getRitmo(0);
    // Both trees are printed with indent 2 and compared as text.
    EXPECT_EQ(UtilXML::xmlToStr(2, *g.getXMLRitmo(folk)), UtilXML::xmlToStr(2, *BaseRitmos::criarXMLRitmo(folk)));
}

TEST(GerenciadorRitmosPrograma, TheProgramsManagerUsesTheBaseTheLanguageNames) {
    TestSupport::usarIdioma("English");
    GerenciadorRitmos& g = GerenciadorRitmos::getInstance();
    EXPECT_EQ(&g, &GerenciadorRitmos::getInstance());
    const std::string nome = GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseRitmos");
    // Both sides are compared as filesystem paths, not as raw strings.
    EXPECT_EQ(std::filesystem::path(g.getNomeArquivoBase()), std::filesystem::path(PastaPrograma::caminhoGravavel(nome)));
    EXPECT_TRUE(g.isBaseTexto());
    EXPECT_FALSE(g.getNomesRitmos().empty());

    // Switching to the test base changes what the same singleton lists.
    BaseRitmosTeste::usar();
    EXPECT_EQ(g.getNomesRitmos(), (Linhas{"Test Rock", "Test Waltz"}));
    EXPECT_EQ(g.getRitmo(0)->getPadrao(0)->getNome(), "Groove");
}

namespace {

using GradeTeste::celula;

// Each row's cells as "start-end@intensity".
std::vector<Linhas> descrever(const GerenciadorRitmos::Grade& grade) {
    // Reads the first information of each cell as its intensity, so every cell passed here needs
    // at least one.
    std::vector<Linhas> linhas;
    for (const SequenciaEventoEdicao& linha : grade) {
        Linhas celulas;
        for (int i = 0; i < linha.size(); ++i) {
            const EventoEdicao& c = linha.getEventoEdicao(i);
            celulas.push_back(std::to_string(c.inicio) + "-" + std::to_string(c.fim) + "@" +
                              std::to_string(c.informacoes.front()->getValor()));
        }
        linhas.push_back(celulas);
    }
    return linhas;
}

} // namespace

TEST(GradePadrao, GridCellsBecomeSortedStartsAndEndsAndBack) {
    GerenciadorRitmos::Grade grade;
    // Grid row 0 becomes event row 5 and row 2 stays row 2; events come out in tick order.
    grade[0].inserir(celula(0, 48, 100));
    grade[2].inserir(celula(24, 72, 80));
    const ColecaoPtr<Evento> eventos = GerenciadorRitmos::criarEventosPadrao(grade);
    EXPECT_EQ(PadroesDeTeste::descrever(eventos), (Linhas{"0 s5 100", "24 s2 80", "48 e5", "72 e2"}));
    // Converting the events back yields the same cells, so the two directions invert each other
    // here.
    EXPECT_EQ(descrever(GerenciadorRitmos::criarSequenciasEdicao(eventos)), descrever(grade));
}

TEST(GradePadrao, EachRowKeepsItsOwnPickingRow) {
    GerenciadorRitmos::Grade grade;
    for (int r = 0; r < 4; ++r) {
        // Grid rows 0 to 3 map to event rows 5, 1, 2 and 3, each with its own intensity.
        grade[static_cast<size_t>(r)].inserir(celula(0, 48, 90 + r));
        grade[static_cast<size_t>(r)].inserir(celula(48, 96, 60 + r));
    }
    const ColecaoPtr<Evento> eventos = GerenciadorRitmos::criarEventosPadrao(grade);
    // Ends of one tick have no order among themselves; at tick 48 they come before the starts.
    const Linhas lista = PadroesDeTeste::descrever(eventos);
    EXPECT_EQ(std::multiset<std::string>(lista.begin(), lista.end()),
              (std::multiset<std::string>{"0 s3 93", "0 s2 92", "0 s1 91", "0 s5 90", "48 e1", "48 e2", "48 e3",
                                          "48 e5", "48 s3 63", "48 s2 62", "48 s1 61", "48 s5 60", "96 e1", "96 e2",
                                          "96 e3", "96 e5"}));
    // After four starts at 0 and four ends at 48, the starts at 48 follow in grid row order 3, 2,
    // 1, 0.
    EXPECT_EQ(Linhas(lista.begin() + 8, lista.begin() + 12), (Linhas{"48 s3 63", "48 s2 62", "48 s1 61", "48 s5 60"}));
    EXPECT_EQ(descrever(GerenciadorRitmos::criarSequenciasEdicao(eventos)), descrever(grade));
}

TEST(GradePadrao, EventsWithoutARoomInTheGridAreLeftOut) {
    struct Caso {
        const char* o_que;
        ColecaoPtr<Evento> eventos;
        std::vector<Linhas> grade;
    };
    // Only a start followed by a later end on the same row becomes a cell; leftover starts, ends
    // on other rows and rows 4 and 6 are dropped.
    const std::vector<Caso> casos = {
        {"two starts before one end",
         eventos({{0, 1, 100}, {24, 1, 90}, {48, 1}}),
         {{}, {"0-48@100"}, {}, {}}},
        {"a start without a later end", eventos({{0, 2, 100}, {48, 2, 90}, {48, 2}}), {{}, {}, {"0-48@100"}, {}}},
        {"an end on another row", eventos({{0, 3, 100}, {48, 2}}), {{}, {}, {}, {}}},
        {"the old thumb row", eventos({{0, 0, 70}, {48, 0}}), {{"0-48@70"}, {}, {}, {}}},
        {"a row the grid has not", eventos({{0, 4, 70}, {48, 4}, {0, 6, 70}, {48, 6}}), {{}, {}, {}, {}}},
        {"the nearest end", eventos({{0, 5, 80}, {96, 5}, {48, 5}}), {{"0-48@80"}, {}, {}, {}}},
    };
    for (const Caso& c : casos) {
        // In the last case the end at 48 is chosen over the one at 96, though 96 comes first in
        // the list.
        EXPECT_EQ(descrever(GerenciadorRitmos::criarSequenciasEdicao(c.eventos)), c.grade) << c.o_que;
    }
    // The old thumb row comes back as the thumb's row.
    const auto grade = GerenciadorRitmos::criarSequenciasEdicao(eventos({{0, 0, 70}, {48, 0}}));
    // A cell read from row 0 is written back on row 5, the thumb's row.
    EXPECT_EQ(PadroesDeTeste::descrever(GerenciadorRitmos::criarEventosPadrao(grade)), (Linhas{"0 s5 70", "48 e5"}));
}

TEST(GradePadrao, ACellWithoutAnIntensityPlaysAtTheDefault) {
    GerenciadorRitmos::Grade grade;
    EventoEdicao c;
    c.inicio = 0;
    c.fim = 48;
    c.tocando = true;
    // The cell has no information entry, so no intensity is given.
    grade[1].inserir(c);
    EXPECT_EQ(PadroesDeTeste::descrever(GerenciadorRitmos::criarEventosPadrao(grade)),
              (Linhas{"0 s1 " + std::to_string(GerenciadorRitmos::kIntensidadePadrao), "48 e1"}));
}
