/*
 * Tests the lyric manager singleton against a song whose lyric holds three chord-and-lyric row
 * pairs. The tests cover building syllable marks from slash-separated text, mapping text lines
 * onto lyric lines, and a recording run that stamps times onto a working list and later writes
 * them into the song. They also cover erasing, clearing marks per line and the offset tables. The
 * fixture points the singleton at a fresh song before each test and detaches it afterwards. Marks
 * are compared as (time, start, length, line) tuples, with time -1 until a run stamps them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FachadaGUIFake.h"
#include "OuvinteGravador.h"
#include "TestSupport.h"
#include "foundation/Notificador.h"
#include "song/GerenciadorLetra.h"
#include "song/GerenciadorMusica.h"
#include "song/Musica.h"

namespace {

// (instante, inicio, tamanho, linha)
using Marca = std::tuple<int, int, int, int>;
using Marcas = std::vector<Marca>;

Marcas marcas(const std::vector<EventoMarcacaoLetra>& lista) {
    Marcas m;
    for (const EventoMarcacaoLetra& e : lista) {
        m.emplace_back(e.getInstante(), e.getInicio(), e.getTamanho(), e.getLinha());
    }
    return m;
}

class GerenciadorLetraTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        musica = std::make_unique<Musica>();
        // Three pairs: lyric lines 0, 1 and 2.
        for (int k = 0; k < 3; ++k) {
            // Odd rows carry the lyric text of each pair and even rows its chords, so row 2k+1 is
            // lyric line k.
            musica->getLetra().setLinha(2 * k + 1, "la la la");
        }
        gerenciador->setMusica(musica.get());
        // Clears marks left on the manager by an earlier test, since the singleton lives across
        // tests.
        gerenciador->limparMarcacoes();
    }
    // Detaches the manager before the fixture frees the song, so the singleton holds no pointer to
    // a destroyed song.
    void TearDown() override { gerenciador->setMusica(nullptr); }

    Marcas daLinha(int k) const { return marcas(musica->getLetra().getLinhasLetra()[static_cast<size_t>(k)]->getMarcacoes()); }

    std::unique_ptr<Musica> musica;
    GerenciadorLetra* gerenciador = GerenciadorLetra::getInstance();
};

TEST_F(GerenciadorLetraTest, BuildsMarksFromSlashSeparatedSyllables) {
    struct Caso {
        std::string texto;
        Marcas linha0;
    };
    // Start offsets count characters in the line with its slashes removed. In "\tla/   /x" that
    // text is "\tla   x", so "la" starts at 1 and "x" at 6. In "a/ b" the text is "a b", so "b"
    // starts at 2.
    const std::vector<Caso> casos = {
        {"ab/cd", {{-1, 0, 2, 0}, {-1, 2, 2, 0}}},
        {"a/ b", {{-1, 0, 1, 0}, {-1, 2, 1, 0}}},          // blanks around a syllable are left out
        {"/ab//cd/", {{-1, 0, 2, 0}, {-1, 2, 2, 0}}},       // stray separators add nothing, shift nothing
        {"  la la  ", {{-1, 2, 5, 0}}},                      // one syllable: the trimmed line
        {"\tla/   /x", {{-1, 1, 2, 0}, {-1, 6, 1, 0}}},     // a tab before a syllable is trimmed too
    };
    for (const Caso& caso : casos) {
        gerenciador->criarMarcacoes(caso.texto);
        EXPECT_EQ(daLinha(0), caso.linha0) << caso.texto;
    }
}

TEST_F(GerenciadorLetraTest, EachTextLineMarksItsLyricLineAndBareLineFeedsLoseNoSyllable) {
    // Both line endings must split the same way, and a carriage return must not end up in a
    // syllable.
    for (const std::string fimLinha : {"\r\n", "\n"}) {
        SCOPED_TRACE(fimLinha == "\n" ? "LF" : "CRLF");
        gerenciador->criarMarcacoes("ab/cd" + fimLinha + "ef" + fimLinha + "x/y");
        EXPECT_EQ(daLinha(0), (Marcas{{-1, 0, 2, 0}, {-1, 2, 2, 0}}));
        // A line without slashes is a single syllable covering the whole line.
        EXPECT_EQ(daLinha(1), (Marcas{{-1, 0, 2, 1}}));
        EXPECT_EQ(daLinha(2), (Marcas{{-1, 0, 1, 2}, {-1, 1, 1, 2}}));
    }
}

TEST_F(GerenciadorLetraTest, LinesBeyondTheTextKeepTheirMarksAndExtraTextLinesAreIgnored) {
    gerenciador->criarMarcacoes("a\r\nb\r\nc");
    OuvinteGravador ouvinte;
    musica->getNotificador()->addListener(&ouvinte);
    gerenciador->criarMarcacoes("x/y\r\n\r\n");
    EXPECT_EQ(daLinha(0), (Marcas{{-1, 0, 1, 0}, {-1, 1, 1, 0}}));
    EXPECT_TRUE(daLinha(1).empty());          // an empty text line empties its line's marks
    EXPECT_EQ(daLinha(2), (Marcas{{-1, 0, 1, 2}}));

    gerenciador->criarMarcacoes("");
    gerenciador->criarMarcacoes("p\r\nq\r\nr\r\ns\r\nt");
    EXPECT_EQ(daLinha(2), (Marcas{{-1, 0, 1, 2}}));
    // Five text lines over three lyric lines give three marks in all, from "p", "q" and "r". The
    // extra lines "s" and "t" are dropped.
    EXPECT_EQ(musica->getLetra().getMarcacoes().size(), 3u);
    // Building marks sends no notification to the song's listeners.
    EXPECT_TRUE(ouvinte.tipos.empty());
    musica->getNotificador()->removeListener(&ouvinte);
}

TEST_F(GerenciadorLetraTest, RecordingRunStampsMarksInOrderWithinReachAndStoresThem) {
    gerenciador->criarMarcacoes("a/b\r\nc\r\nd");
    // Loads the song's marks into the working list that the run stamps.
    gerenciador->carregarMarcacoes();
    // The fake GUI is installed for this scope. Its linhaLetra is the lyric line the window
    // reports as current.
    FachadaGUIFake::Instalada fake;
    fake->linhaLetra = 0;
    gerenciador->marcarSilaba(96);
    gerenciador->marcarSilaba(144);
    // Each stamped syllable is reported to the GUI, in stamping order.
    EXPECT_EQ(fake->chamadasDe("mostrarSilabaGravada"),
              (std::vector<std::string>{"mostrarSilabaGravada(0, 1, 0, 96)", "mostrarSilabaGravada(1, 2, 0, 144)"}));
    EXPECT_TRUE(daLinha(0) == (Marcas{{-1, 0, 1, 0}, {-1, 1, 1, 0}})) << "the song waits for the end of the run";

    OuvinteGravador ouvinte;
    musica->getNotificador()->addListener(&ouvinte);
    gerenciador->salvarMarcacoes();
    EXPECT_EQ(daLinha(0), (Marcas{{96, 0, 1, 0}, {144, 1, 1, 0}}));
    EXPECT_EQ(daLinha(1), (Marcas{{-1, 0, 1, 1}}));
    // Saving writes the stamps into the song and sends exactly one notification.
    EXPECT_EQ(ouvinte.tipos, std::vector<int>{2});
    musica->getNotificador()->removeListener(&ouvinte);
}

TEST_F(GerenciadorLetraTest, MarksMoreThanTwoLinesBelowTheCurrentLineWait) {
    // Lyric lines 0..5: one syllable each.
    for (int k = 3; k < 6; ++k) {
        musica->getLetra().setLinha(2 * k + 1, "la");
    }
    gerenciador->criarMarcacoes("a\nb\nc\nd\ne\nf");
    gerenciador->carregarMarcacoes();
    // The run starts while the window shows line 0.
    FachadaGUIFake::Instalada fake;
    fake->linhaLetra = 0;
    for (int t : {10, 20, 30}) {
        gerenciador->marcarSilaba(t);
    }
    gerenciador->marcarSilaba(40);          // line 3 is out of reach: nothing happens
    EXPECT_EQ(fake->chamadasDe("mostrarSilabaGravada").size(), 3u);
    fake->linhaLetra = 3;
    gerenciador->marcarSilaba(50);
    gerenciador->marcarSilaba(60);
    gerenciador->marcarSilaba(70);
    gerenciador->marcarSilaba(80);          // nothing left: harmless
    std::vector<int> instantes;
    for (const EventoMarcacaoLetra& m : gerenciador->getMarcacoesTrabalho()) {
        instantes.push_back(m.getInstante());
    }
    EXPECT_EQ(instantes, (std::vector<int>{10, 20, 30, 50, 60, 70}));
}

TEST_F(GerenciadorLetraTest, ErasingARecordingUnstampsTheSongsMarksAndLeavesTheWorkingList) {
    gerenciador->criarMarcacoes("a/b\r\nc");
    gerenciador->carregarMarcacoes();
    gerenciador->marcarSilaba(5);
    gerenciador->salvarMarcacoes();
    ASSERT_EQ(std::get<0>(daLinha(0)[0]), 5);

    OuvinteGravador ouvinte;
    musica->getNotificador()->addListener(&ouvinte);
    // Erasing resets the song's stamped times to -1 and notifies once. The working list keeps its
    // time 5, so the run can be saved again.
    gerenciador->apagarGravacao();
    EXPECT_EQ(daLinha(0), (Marcas{{-1, 0, 1, 0}, {-1, 1, 1, 0}}));
    EXPECT_EQ(ouvinte.tipos, std::vector<int>{2});
    EXPECT_EQ(gerenciador->getMarcacoesTrabalho()[0].getInstante(), 5);
    musica->getNotificador()->removeListener(&ouvinte);
}

TEST_F(GerenciadorLetraTest, EditedLineLosesItsMarks) {
    gerenciador->criarMarcacoes("a\r\nb\r\nc");
    gerenciador->linhaAlterada(3, 4);
    EXPECT_EQ(daLinha(1).size(), 1u);
    gerenciador->linhaAlterada(3, 3);
    EXPECT_TRUE(daLinha(1).empty());
    gerenciador->linhaAlterada(4, 4);        // the chord line of pair 2: its lyric line goes
    EXPECT_TRUE(daLinha(2).empty());
    gerenciador->limparMarcacoesLinha(7);
    gerenciador->limparMarcacoesLinha(-1);
    EXPECT_EQ(daLinha(0).size(), 1u);
}

TEST_F(GerenciadorLetraTest, OffsetTablesAndSlashSwap) {
    musica->getLetra().setLinha(0, "G");
    gerenciador->calcularPosicoesAcordes();
    gerenciador->calcularPosicoesLetra();
    gerenciador->calcularPosicoesLinhas();
    // The expected values fit running totals of each row's length plus two. The chord rows "G", ""
    // and "" give 3, 5, 7. The lyric rows of eight characters give 10, 20, 30. All six rows in
    // turn give 3, 13, 15, 25, 27, 37.
    EXPECT_EQ(gerenciador->getPosicoesAcordes(), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(gerenciador->getPosicoesLetra(), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(gerenciador->getPosicoesLinhas(), (std::vector<int32_t>{3, 13, 15, 25, 27, 37}));
    // Every slash is replaced by '$', and text without a slash passes through unchanged.
    EXPECT_EQ(GerenciadorLetra::trocarBarras("and/or/"), "and$or$");
    EXPECT_EQ(GerenciadorLetra::trocarBarras("no slash"), "no slash");
}

} // namespace

namespace {

TEST(GerenciadorLetraMusicaAtual, WorksOnTheSongTheEditingManagerHolds) {
    TestSupport::usarIdioma("English");
    GerenciadorLetra* gerenciador = GerenciadorLetra::getInstance();
    // With no song of its own set, the manager falls back to the song held by the song manager
    // singleton.
    gerenciador->setMusica(nullptr);
    Musica& atual = GerenciadorMusica::getInstance().getMusica();
    EXPECT_EQ(&gerenciador->getMusica(), &atual);
    atual.getLetra().setLinha(1, "la la");
    gerenciador->criarMarcacoes("la/ la");
    // In "la/ la" the text without slashes is "la la", so the second syllable starts at 3.
    EXPECT_EQ(marcas(atual.getLetra().getMarcacoes()), (Marcas{{-1, 0, 2, 0}, {-1, 3, 2, 0}}));
}

} // namespace
