/*
 * Checks GerenciadorMusica's realinharAcordes and its two simplification passes. realinharAcordes
 * rebuilds the song's chord sequence, a map from time slot to voicing, from the chord line at
 * index 0 of the lyrics. Every test works on the shared singleton: SetUp puts in a fresh Musica
 * with four beats and four chords per bar, and comAcordes and acordes write and read the sequence
 * by slot. Where a test needs the interface, it installs FachadaGUIFake, which answers questions
 * from respostas and records the calls made to it.
 */
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseRitmosTeste.h"
#include "FachadaGUIFake.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/GerenciadorMusica.h"

namespace {

using Acordes = std::map<int, std::string>;

class RealinhamentoAcordesTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        GerenciadorInstrumentos::getInstance().selecionarInstrumento(0);
        BaseRitmosTeste::usar();
        g().setMusica(Musica());
        m().setBatidasCompasso(4);
        m().setAcordesCompasso(4);
    }
    // Leaves an empty song behind so that nothing in the singleton carries over to other tests.
    void TearDown() override { g().setMusica(Musica()); }
    static GerenciadorMusica& g() { return GerenciadorMusica::getInstance(); }
    static Musica& m() { return g().getMusica(); }

    static void comAcordes(const Acordes& acordes) {
        // Each chord gets its own key, counting up, so later checks can tell a voicing that was
        // kept from one that was rebuilt.
        int chave = 0x100;
        for (const auto& [t, nome] : acordes) {
            PosicaoHarmonicaInstrumentoCordas v(nome, chave++);
            m().getSequenciaAcordes().inserir(t, &v);
        }
    }
    // Reads the sequence back as slot to name; the map orders it by slot, whatever the sequence's
    // own order.
    static Acordes acordes() {
        Acordes a;
        const auto& seq = m().getSequenciaAcordes();
        for (int p = 0; p < seq.getTamanho(); ++p) {
            a[seq.getIndexador(p).getValor()] = seq.getElementoPosicao(p)->getNome();
        }
        return a;
    }
};

} // namespace

TEST_F(RealinhamentoAcordesTest, SharedChordsKeepTheirSlotsAndNewOnesGoBetweenOrAfter) {
    struct Caso {
        Acordes antes;
        std::string linha;
        Acordes depois;
    };
    // In the second case there is no free slot between C at 1 and G at 2, so Am takes 2 and G and
    // D each move one slot later; in the third case G has no shared chord after it and goes one
    // bar on, to slot 5.
    const std::vector<Caso> casos = {
        {{{1, "C"}, {5, "G"}}, "C   Am  G", {{1, "C"}, {3, "Am"}, {5, "G"}}},
        {{{1, "C"}, {2, "G"}, {3, "D"}}, "C   Am  G  D", {{1, "C"}, {2, "Am"}, {3, "G"}, {4, "D"}}},
        {{{1, "C"}}, "C   G", {{1, "C"}, {5, "G"}}},
        {{{1, "C"}, {5, "G7"}, {9, "F"}}, "C   G   F", {{1, "C"}, {5, "G"}, {9, "F"}}},
        {{{1, "C"}, {5, "G"}, {9, "F"}}, "C   F", {{1, "C"}, {9, "F"}}},
        {{}, "C   G", {{1, "C"}, {5, "G"}}},
    };
    for (const Caso& c : casos) {
        // SetUp runs once per TEST_F, so each case calls it again to start from an empty song.
        SetUp();
        comAcordes(c.antes);
        m().getLetra().setLinha(0, c.linha);
        EXPECT_TRUE(g().realinharAcordes());
        EXPECT_EQ(acordes(), c.depois) << c.linha;
    }
}

TEST_F(RealinhamentoAcordesTest, ChordBeforeTheFirstBarMovesBackToBarOne) {
    comAcordes({{9, "G"}});
    // G starts at slot 9 and ends at 5 behind C at 1, while this tempo at slot 1 must stay where
    // it is.
    m().getSequenciaAndamentos().inserir(1, 100);
    m().getLetra().setLinha(0, "C   G");
    g().realinharAcordes();
    EXPECT_EQ(acordes(), (Acordes{{1, "C"}, {5, "G"}}));
    EXPECT_TRUE(m().getSequenciaAndamentos().existeIndexador(1));
}

// With no room before the first chord the content moves right by the beats of a bar; the solos go
// with their chords, the tempo of slot 1 stays.
TEST_F(RealinhamentoAcordesTest, NoRoomBeforeTheFirstChordShiftsChordsAndSolosTogether) {
    comAcordes({{1, "G"}});
    ColecaoEventoSolo s;
    s.adicionarEvento(std::make_unique<EventoSoloOn>(3, 1, 0, 3, 90));
    s.adicionarEvento(std::make_unique<EventoSoloOff>(3, 1, 48));
    m().getSequenciaSolos().inserir(PeriodoInstante(1, 2), s);
    m().getSequenciaAndamentos().inserir(1, 100);
    m().getLetra().setLinha(0, "C   G");
    g().realinharAcordes();
    EXPECT_EQ(acordes(), (Acordes{{1, "C"}, {5, "G"}}));
    ASSERT_EQ(m().getSequenciaSolos().getTamanho(), 1);
    // The solo period (1, 2) moves by the four beats of a bar, to (5, 6).
    EXPECT_EQ(m().getSequenciaSolos().getIndexador(0), PeriodoInstante(5, 6));
    EXPECT_TRUE(m().getSequenciaAndamentos().existeIndexador(1));
}

// Only the chords whose code changes take the chord manager's voicing; the others keep the
// user's own (told apart by its key), and the change is reported so that it can be undone.
TEST_F(RealinhamentoAcordesTest, SimplificationRewritesOnlyTheChordsThatChange) {
    comAcordes({{1, "C"}, {2, "G9"}, {3, "Am7"}});
    const int64_t chaveC = m().getSequenciaAcordes().getElemento(1)->getChave();
    const int64_t chaveAm7 = m().getSequenciaAcordes().getElemento(3)->getChave();
    FachadaGUIFake::Instalada fake;
    // One positive answer, taken as accepting the change; only G9 is rewritten, to G7.
    fake->respostas = {true};
    EXPECT_TRUE(g().simplificarAcordesIniciante());
    EXPECT_EQ(acordes(), (Acordes{{1, "C"}, {2, "G7"}, {3, "Am7"}}));
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(1)->getChave(), chaveC);
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(3)->getChave(), chaveAm7);
    // Exactly one atualizarAbaRitmo call is recorded.
    EXPECT_EQ(fake->chamadasDe("atualizarAbaRitmo").size(), 1u);
}

TEST_F(RealinhamentoAcordesTest, SimplificationOfSimpleChordsReportsNoChangeAndDeclinedChangesNothing) {
    // Declining still returns true but leaves G9 in place; the inner block removes that fake
    // before the second setup installs another.
    comAcordes({{1, "C"}, {2, "G9"}});
    {
        FachadaGUIFake::Instalada fake;
        fake->respostas = {false};
        EXPECT_TRUE(g().simplificarAcordesIniciante());
        EXPECT_EQ(acordes(), (Acordes{{1, "C"}, {2, "G9"}}));
    }
    SetUp();
    comAcordes({{1, "C"}, {2, "Am7"}});
    FachadaGUIFake::Instalada fake;
    fake->respostas = {true};
    // With nothing to change, Am7 included, the call returns false.
    EXPECT_FALSE(g().simplificarAcordesIniciante());
    EXPECT_EQ(acordes(), (Acordes{{1, "C"}, {2, "Am7"}}));
}

// In C: C goes to F, a fourth up, so it gets a minor seventh; C and F (tonic, subdominant) also
// get a random ninth or major seventh; G, the dominant and the last chord, stays.
TEST_F(RealinhamentoAcordesTest, ReharmonisationAddsSeventhsAndColoursTonicAndSubdominant) {
    m().setTonalidade("C");
    comAcordes({{1, "C"}, {2, "F"}, {3, "G"}});
    FachadaGUIFake::Instalada fake;
    fake->respostas = {true};
    // A fixed seed makes the random colour repeatable, yet the checks look only at prefixes: C7
    // for the first slot, and for F any name that starts with F but is not plain F.
    std::srand(7);
    g().simplificarAcordesExperiente();
    const Acordes depois = acordes();
    ASSERT_EQ(depois.size(), 3u);
    EXPECT_EQ(depois.at(1).rfind("C7", 0), 0u) << depois.at(1);
    EXPECT_NE(depois.at(2), "F") << depois.at(2);
    EXPECT_EQ(depois.at(2).rfind("F", 0), 0u) << depois.at(2);
    EXPECT_EQ(depois.at(3), "G");
    EXPECT_EQ(fake->chamadasDe("atualizarAbaRitmo").size(), 1u);
}
