/*
 * Checks recalcularSolos, which rewrites the solos after the instrument changes from trocar's
 * first instrument to its second. A note's pitch is its string's tuning plus its fret on the old
 * instrument, and that pitch must be kept on the new one. Notes that cannot be kept are dropped,
 * and a solo left empty disappears. A single message is shown when anything was lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseRitmosTeste.h"
#include "FachadaGUIFake.h"
#include "TestSupport.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/GerenciadorMusica.h"

namespace {

InstrumentoCordas instrumento(std::vector<int32_t> afinacao) {
    const int cordas = static_cast<int>(afinacao.size());
    // Only the tuning varies between tests; its length gives the string count.
    return InstrumentoCordas("Test", "", cordas, 12, 4, 24, std::move(afinacao), false);
}

struct Nota {
    int corda;
    int casa;
    int inicio;
    int fim;
    int intensidade;
};

// Each Nota becomes one On event at inicio and one Off event at fim, on the same string and fret.
ColecaoEventoSolo solo(const std::vector<Nota>& notas) {
    ColecaoEventoSolo s;
    for (const Nota& n : notas) {
        s.adicionarEvento(std::make_unique<EventoSoloOn>(n.casa, n.corda, n.inicio, 1, n.intensidade));
        s.adicionarEvento(std::make_unique<EventoSoloOff>(n.casa, n.corda, n.fim));
    }
    return s;
}

// The pitch and intensity of each note start, on the given tuning.
std::vector<std::pair<int, int>> inicios(const ColecaoEventoSolo& s, const std::vector<int32_t>& afinacao) {
    std::vector<std::pair<int, int>> r;
    for (int i = 0; i < s.getNumEventos(); ++i) {
        // Only On events are listed, so each note counts once.
        if (const auto* on = dynamic_cast<const EventoSoloOn*>(s.getEventos().getElement(i))) {
            r.emplace_back(afinacao.at(static_cast<size_t>(on->getCorda())) + on->getCasa(), on->getIntensidade());
        }
    }
    return r;
}

class RecalculoSolosTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        BaseRitmosTeste::usar();
        GerenciadorMusica::getInstance().setMusica(Musica());
    }
    // Tests replace the singleton's instrument, so instrument 0 is selected again afterwards.
    void TearDown() override { GerenciadorInstrumentos::getInstance().selecionarInstrumento(0); }

    // de is current when guardarInstrumentoAnterior runs, then para replaces it; the tests depend
    // on this order.
    static void trocar(const InstrumentoCordas& de, const InstrumentoCordas& para) {
        GerenciadorInstrumentos& gi = GerenciadorInstrumentos::getInstance();
        gi.setInstrumento(de);
        gi.guardarInstrumentoAnterior();
        gi.setInstrumento(para);
    }
    static Musica& m() { return GerenciadorMusica::getInstance().getMusica(); }
};

TEST_F(RecalculoSolosTest, NotesKeepThePitchTheyHadOnTheirOwnInstrumentAndWhatCannotBePlacedIsReported) {
    const std::vector<int32_t> nova = {48, 52, 55, 60};
    trocar(instrumento({40, 45, 50, 55, 59, 64}), instrumento(nova));
    // C3 on the A string, then the low E, which the new instrument cannot sound.
    m().getSequenciaSolos().inserir(PeriodoInstante(1, 2), solo({{1, 3, 0, 48, 90}}));
    // On the old tuning the first note is 45 + 3 = 48, which the new string 0 sounds at fret 0;
    // the second is 40, below the new lowest string of 48, so its solo is dropped whole.
    m().getSequenciaSolos().inserir(PeriodoInstante(3, 3), solo({{0, 0, 0, 48, 70}}));
    FachadaGUIFake::Instalada fake;
    GerenciadorMusica::getInstance().recalcularSolos();

    const auto& solos = m().getSequenciaSolos();
    ASSERT_EQ(solos.getTamanho(), 1);
    EXPECT_EQ(solos.getIndexador(0), PeriodoInstante(1, 2));
    EXPECT_EQ(inicios(solos.getElementoPosicao(0), nova), (std::vector<std::pair<int, int>>{{48, 90}}));
    EXPECT_EQ(solos.getElementoPosicao(0).getNumEventos(), 2);
    EXPECT_EQ(fake->chamadasDe("mostrarMensagem").size(), 1u);
}

TEST_F(RecalculoSolosTest, ANoteOnAStringTheOldInstrumentLacksIsLeftOutAndReported) {
    const std::vector<int32_t> guitarra = {40, 45, 50, 55, 59, 64};
    trocar(instrumento({48, 52, 55, 60}), instrumento(guitarra));
    // The old instrument has four strings, so the note on string 5 is left out; the one on string
    // 0, fret 2, is 48 + 2 = 50 and stays 50 on the guitar.
    m().getSequenciaSolos().inserir(PeriodoInstante(1, 1), solo({{5, 2, 0, 48, 80}, {0, 2, 48, 96, 60}}));
    FachadaGUIFake::Instalada fake;
    GerenciadorMusica::getInstance().recalcularSolos();
    ASSERT_EQ(m().getSequenciaSolos().getTamanho(), 1);
    EXPECT_EQ(inicios(m().getSequenciaSolos().getElementoPosicao(0), guitarra),
              (std::vector<std::pair<int, int>>{{50, 60}}));
    EXPECT_EQ(fake->chamadasDe("mostrarMensagem").size(), 1u);
}

TEST_F(RecalculoSolosTest, NothingLostNothingShown) {
    const std::vector<int32_t> guitarra = {40, 45, 50, 55, 59, 64};
    trocar(instrumento(guitarra), instrumento(guitarra));
    m().getSequenciaSolos().inserir(PeriodoInstante(1, 1), solo({{2, 2, 0, 48, 77}}));
    FachadaGUIFake::Instalada fake;
    GerenciadorMusica::getInstance().recalcularSolos();
    // Same tuning before and after: string 2, fret 2 is 50 + 2 = 52, and no message is shown.
    EXPECT_EQ(inicios(m().getSequenciaSolos().getElementoPosicao(0), guitarra),
              (std::vector<std::pair<int, int>>{{52, 77}}));
    EXPECT_TRUE(fake->chamadasDe("mostrarMensagem").empty());
}

} // namespace
