/*
 * Checks the rhythm base shipped with the program, which the fixture loads afresh for each test
 * through BaseRitmos with English active. One test fixes the set of rhythm names and requires the
 * first pattern of the first rhythm to be the groove. The other walks every pattern of every
 * rhythm and checks its meter, length and chord times. It also checks that events are in time
 * order and that start and end events pair up on each row. Finally it passes the events through
 * the editor grid functions of GerenciadorRitmos and back, and requires the same events to come
 * out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PadroesDeTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/GerenciadorIdiomas.h"
#include "instruments/BaseRitmos.h"
#include "instruments/GerenciadorRitmos.h"
#include "song/EventoDedilhado.h"

namespace {

class BaseRitmosEnviada : public ::testing::Test {
protected:
    // English must be active first, because the base's file name is itself a language text and the
    // rhythm names are read in the active language.
    void SetUp() override {
        TestSupport::usarIdioma("English");
        caminho = TestPaths::programa(
            GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseRitmos"));
        // The second argument true opens the base as plain text; the compressed form is opened
        // with false.
        ritmos = BaseRitmos(caminho, true).getRitmos();
    }
    std::string caminho;
    std::vector<Ritmo> ritmos;
};

} // namespace

TEST_F(BaseRitmosEnviada, HoldsTheStylesAGuitaristAccompaniesWith) {
    std::set<std::string> nomes;
    for (const Ritmo& r : ritmos) {
        nomes.insert(r.getNome());
    }
    // Comparing sets ignores order, and the names are the English texts.
    EXPECT_EQ(nomes, (std::set<std::string>{"Pop Rock", "Folk", "Ballad Arpeggio", "Travis Picking", "Waltz",
                                            "Bossa Nova", "Samba", "Bai\xE3o", "Xote", "Reggae", "Country",
                                            "Blues Shuffle"}));
    // A new song starts with the first pattern of the first rhythm: the main groove.
    ASSERT_FALSE(ritmos.empty());
    EXPECT_EQ(ritmos[0].getPadrao(0)->getNome(), "Groove");
}

TEST_F(BaseRitmosEnviada, EveryPatternIsWholeAndPlayable) {
    std::set<int> compassos;
    for (const Ritmo& r : ritmos) {
        SCOPED_TRACE(r.getNome());
        ASSERT_GE(r.getNumeroPadroes(), 1);
        std::set<std::string> nomes;
        for (int p = 0; p < r.getNumeroPadroes(); ++p) {
            const Padrao& padrao = *r.getPadrao(p);
            SCOPED_TRACE(padrao.getNome());
            EXPECT_FALSE(padrao.getNome().empty());
            // insert returns false in second when the name was already taken by another pattern of
            // the same rhythm.
            EXPECT_TRUE(nomes.insert(padrao.getNome()).second) << "two patterns of one name";
            EXPECT_EQ(padrao.getNomeRitmo(), r.getNome());
            const int porCompasso = padrao.getCompasso().first;
            compassos.insert(porCompasso);
            EXPECT_TRUE(porCompasso == 3 || porCompasso == 4);
            EXPECT_GE(padrao.getNumCompassos(), 1);
            // A pattern's length in ticks must be exactly its bars times its beats per bar times
            // Padrao::kTicksPorTempo.
            EXPECT_EQ(padrao.getDuracaoTicks(), padrao.getNumCompassos() * porCompasso * Padrao::kTicksPorTempo);
            // Each shipped pattern has a single chord change, at tick 0.
            EXPECT_EQ(padrao.getTemposAcordes(), std::vector<int32_t>{0});

            // Every note starts and ends on a grid row, inside the pattern, and a row never sounds
            // two notes at once, so every note reaches the editor's grid.
            const ColecaoPtr<Evento> eventos = padrao.getEventos();
            ASSERT_GT(eventos.size(), 0);
            // Maps each row that is sounding to the tick of its open start event. A start on a row
            // that is already open, or an end on a row that is closed, fails the test.
            std::map<int, int> fimPorLinha;
            int anterior = 0;
            for (int e = 0; e < eventos.size(); ++e) {
                const auto* nota = dynamic_cast<const EventoDedilhado*>(eventos.getElement(e));
                ASSERT_NE(nota, nullptr);
                const int t = nota->getInstante();
                EXPECT_GE(t, anterior) << "events in time order";
                anterior = t;
                EXPECT_LE(t, padrao.getDuracaoTicks());
                // The shipped base uses only row 5 and rows 1 to 3.
                EXPECT_TRUE(nota->getLinha() == 5 || (nota->getLinha() >= 1 && nota->getLinha() <= 3));
                if (nota->isInicio()) {
                    // A start must come before the pattern's end tick, while an end may fall on
                    // it.
                    EXPECT_LT(t, padrao.getDuracaoTicks());
                    EXPECT_GE(nota->getIntensidade(), 1);
                    EXPECT_LE(nota->getIntensidade(), 127);
                    EXPECT_EQ(fimPorLinha.count(nota->getLinha()), 0u) << "a row sounding twice at " << t;
                    fimPorLinha[nota->getLinha()] = t;
                } else {
                    EXPECT_EQ(fimPorLinha.count(nota->getLinha()), 1u) << "an end without a start at " << t;
                    fimPorLinha.erase(nota->getLinha());
                }
            }
            EXPECT_TRUE(fimPorLinha.empty()) << "a note never ends";
            // Events go into editor sequences and come back as events. The descriptions are
            // compared as multisets, so the order of events that share a tick does not matter.
            const ColecaoPtr<Evento> daGrade =
                GerenciadorRitmos::criarEventosPadrao(GerenciadorRitmos::criarSequenciasEdicao(eventos));
            const auto lista = PadroesDeTeste::descrever(eventos);
            const auto listaDaGrade = PadroesDeTeste::descrever(daGrade);
            EXPECT_EQ(std::multiset<std::string>(listaDaGrade.begin(), listaDaGrade.end()),
                      std::multiset<std::string>(lista.begin(), lista.end()));
        }
    }
    // Both triple and quadruple meters must be present somewhere in the base.
    EXPECT_EQ(compassos, (std::set<int>{3, 4}));
}
