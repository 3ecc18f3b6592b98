/*
 * Checks transpor and recalcularAcordes on a song in C. The song has a chord C at slot 1, a solo
 * whose first note is C3 on the A string, and a lyric pair whose chord line reads "C   G". A
 * transposition must move the key, the chord sequence, the chord lines and the solo notes
 * together. When any chord fails, it must throw and leave all of them as they were. altura reads a
 * note's pitch from the current instrument's tuning.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BaseRitmosTeste.h"
#include "FachadaGUIFake.h"
#include "OuvinteGravador.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/GerenciadorMusica.h"

namespace {

class TransposicaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        GerenciadorInstrumentos::getInstance().selecionarInstrumento(0);
        BaseRitmosTeste::usar();
        g().setMusica(Musica());
        m().setTonalidade("C");
        acorde(1, "C", {-1, 3, 2, 0, 1, 0});
        ColecaoEventoSolo s;
        s.adicionarEvento(std::make_unique<EventoSoloOn>(3, 1, 0, 3, 77)); // C3 on the A string
        s.adicionarEvento(std::make_unique<EventoSoloOff>(3, 1, 48));
        m().getSequenciaSolos().inserir(PeriodoInstante(1, 2), s);
        m().getLetra().setLinha(0, "C   G");
        m().getLetra().setLinha(1, "la la");
    }
    static GerenciadorMusica& g() { return GerenciadorMusica::getInstance(); }
    static Musica& m() { return g().getMusica(); }
    // Builds a voicing from one fret per string, with a second list of zeros of the same length.
    static void acorde(int t, const std::string& nome, const std::vector<int>& casas) {
        PosicaoHarmonicaInstrumentoCordas v(nome, casas, std::vector<int>(casas.size(), 0));
        m().getSequenciaAcordes().inserir(t, &v);
    }
    static const EventoSoloOn& primeiraNota() {
        return dynamic_cast<const EventoSoloOn&>(*m().getSequenciaSolos().getElementoPosicao(0).getEventos().getElement(0));
    }
    static int altura(const EventoSoloOn& e) {
        return GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao().at(e.getCorda()) + e.getCasa();
    }
};

TEST_F(TransposicaoTest, SongChordsLyricsKeyAndSolosMoveTogetherAndNotesKeepTheirIntensity) {
    FachadaGUIFake::Instalada fake;
    // Moving by 2 turns C into D and G into A, and the note from pitch 48 to 50, with no
    // confirmation asked.
    g().transpor(2, 0);
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(1)->getNome(), "D");
    EXPECT_EQ(m().getTonalidade(), "D");
    EXPECT_EQ(m().getLetra().getLinha(0)->getTexto(), "D   A");
    EXPECT_EQ(altura(primeiraNota()), 50);
    EXPECT_EQ(primeiraNota().getIntensidade(), 77);
    EXPECT_TRUE(fake->chamadasDe("confirmar").empty());
}

TEST_F(TransposicaoTest, MovingByNothingChangesNothing) {
    OuvinteGravador ouvinte;
    m().getNotificador()->addListener(&ouvinte);
    const int64_t chave = m().getSequenciaAcordes().getElemento(1)->getChave();
    g().transpor(0, 0);
    // Both calls are expected to change nothing at all: the listener records no event, the chord
    // keeps its key and the note keeps its fret and dedo.
    g().transpor(5, 2);
    EXPECT_TRUE(ouvinte.tipos.empty());
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(1)->getChave(), chave);
    EXPECT_EQ(primeiraNota().getCasa(), 3);
    EXPECT_EQ(primeiraNota().getDedo(), 3);
    m().getNotificador()->removeListener(&ouvinte);
}

TEST_F(TransposicaoTest, AChordThatCannotBeTransposedLeavesTheWholeSongAsItWas) {
    acorde(3, "Xyz", {0, 0, 0, 0, 0, 0});
    const Musica antes(m());
    // Xyz at slot 3 makes the call throw; every part checked afterwards still holds its value from
    // before.
    EXPECT_THROW(g().transpor(2, 0), DException);
    EXPECT_EQ(m().getTonalidade(), "C");
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(1)->getNome(), "C");
    EXPECT_EQ(m().getLetra().getLinha(0)->getTexto(), "C   G");
    EXPECT_EQ(altura(primeiraNota()), 48);
}

} // namespace

namespace {

TEST_F(TransposicaoTest, ChordsAreRecomputedByNameAndOnesWithoutAVoicingAreLeftOut) {
    acorde(3, "Xyz", {0, 0, 0, 0, 0, 0});
    OuvinteGravador ouvinte;
    m().getNotificador()->addListener(&ouvinte);
    // Xyz has no voicing to be found by name, so only C is left, and one ALTERACAO_CONTEUDO
    // notification is sent.
    g().recalcularAcordes();
    EXPECT_EQ(m().getSequenciaAcordes().getTamanho(), 1);
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(1)->getNome(), "C");
    EXPECT_EQ(ouvinte.tipos, std::vector<int>({Musica::ALTERACAO_CONTEUDO}));
    m().getNotificador()->removeListener(&ouvinte);
}

} // namespace
