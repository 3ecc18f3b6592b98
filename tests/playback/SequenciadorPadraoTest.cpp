/*
 * Tests the pattern sequencer, which plays its own copy of a loaded event list over and over. Each
 * pass covers ticks 0 to the pattern's length, both ends included. The fixture gives it a manual
 * clock and a recording handler that names events by their instant. The GUI fake is installed
 * before the sequencer, so that every tick's marcarTempoPadrao call is recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventHandlerGravador.h"
#include "FachadaGUIFake.h"
#include "foundation/ColecaoPtr.h"
#include "playback/ManualTickClock.h"
#include "playback/SequenciadorPadrao.h"
#include "song/Evento.h"

namespace {

using Chamadas = std::vector<std::string>;

// One four-beat bar at 48 ticks per beat, which is 192 ticks.
constexpr int umCompasso = 4 * 48;

// A collection with one event at each instant given, repeats included.
ColecaoPtr<Evento> eventosEm(const std::vector<int>& instantes) {
    ColecaoPtr<Evento> eventos;
    for (int instante : instantes) {
        eventos.addElement(std::make_unique<Evento>(instante));
    }
    return eventos;
}

class SequenciadorPadraoTest : public ::testing::Test {
protected:
    SequenciadorPadraoTest() {
        auto proprio = std::make_unique<ManualTickClock>();
        relogio = proprio.get();
        auto gravador = std::make_unique<EventHandlerGravador>();
        handler = gravador.get();
        handler->nomear = [](const Evento* e) { return std::to_string(e->getInstante()); };
        sequenciador = std::make_unique<SequenciadorPadrao>(std::move(proprio), std::move(gravador));
    }

    // Declared before the sequencer, so the fake is installed before it is built and removed only
    // after it is destroyed.
    FachadaGUIFake::Instalada fachada;
    ManualTickClock* relogio;
    EventHandlerGravador* handler;
    std::unique_ptr<SequenciadorPadrao> sequenciador;
};

// A pass of 193 ticks plays 0 to 192, with one cursor call per tick; after it the position wraps
// to 0, and the next tick replays both events at tick 0.
TEST_F(SequenciadorPadraoTest, APassCoversTickZeroToTheLengthInclusiveWithTheCursorToldEachTick) {
    sequenciador->carregarEventos(eventosEm({0, 0, 96, umCompasso}), umCompasso);
    sequenciador->iniciar();
    EXPECT_EQ(relogio->avancar(umCompasso + 1), umCompasso + 1);
    EXPECT_EQ(handler->chamadas, (Chamadas{"executar 0", "executar 0", "executar 96", "executar 192"}));
    Chamadas cursor = fachada->chamadasDe("marcarTempoPadrao");
    ASSERT_EQ(cursor.size(), static_cast<size_t>(umCompasso + 1));
    EXPECT_EQ(cursor.front(), "marcarTempoPadrao(0)");
    EXPECT_EQ(cursor.back(), "marcarTempoPadrao(192)");
    EXPECT_EQ(sequenciador->getPosicao(), 0);

    handler->chamadas.clear();
    relogio->avancar();
    EXPECT_EQ(handler->chamadas, (Chamadas{"executar 0", "executar 0"}));
}

// The caller's collection is destroyed before playing; three ticks (0, 1 and 2) still play the
// copied event at 1.
TEST_F(SequenciadorPadraoTest, TheEventsAreCopiesKeptAfterTheCallersAreGone) {
    {
        ColecaoPtr<Evento> eventos = eventosEm({1});
        sequenciador->carregarEventos(eventos, 4);
    }
    sequenciador->iniciar();
    relogio->avancar(3);
    EXPECT_EQ(handler->chamadas, (Chamadas{"executar 1"}));
}

TEST_F(SequenciadorPadraoTest, StopGoesBackToTickZero) {
    sequenciador->carregarEventos(eventosEm({}), umCompasso);
    sequenciador->iniciar();
    relogio->avancar(10);
    EXPECT_EQ(sequenciador->getPosicao(), 10);
    sequenciador->parar();
    EXPECT_FALSE(sequenciador->isExecutando());
    EXPECT_EQ(sequenciador->getPosicao(), 0);
}

// The event at 5 pauses the clock, so the position stays 5, and a direct tocar() on the stopped
// clock plays nothing more.
TEST_F(SequenciadorPadraoTest, AnEventThatStopsTheClockKeepsThePositionWhileAStoppedClockPlaysNothing) {
    sequenciador->carregarEventos(eventosEm({5}), umCompasso);
    handler->aoExecutar = [this](Evento*) { sequenciador->pausar(); };
    sequenciador->iniciar();
    relogio->avancar(20);
    EXPECT_EQ(sequenciador->getPosicao(), 5);
    sequenciador->tocar();
    EXPECT_EQ(handler->chamadas.size(), 1u);
}

// At 100 ticks into the 192-tick pattern, a 48-tick one is loaded; two ticks later the position is
// 1 and its tick-0 event has played once.
TEST_F(SequenciadorPadraoTest, AShorterPatternLoadedWhilePlayingStartsOverAtOnce) {
    sequenciador->carregarEventos(eventosEm({}), umCompasso);
    sequenciador->iniciar();
    relogio->avancar(100);
    sequenciador->carregarEventos(eventosEm({0}), 48);
    relogio->avancar(2);
    EXPECT_EQ(sequenciador->getPosicao(), 1);
    EXPECT_EQ(handler->chamadas, (Chamadas{"executar 0"}));
}

TEST(SequenciadorPadraoSingleton, ThePatternSequencerIsOne) {
    SequenciadorPadrao& s = SequenciadorPadrao::getInstance();
    EXPECT_EQ(&s, &SequenciadorPadrao::getInstance());
    EXPECT_FALSE(s.isExecutando());
}

} // namespace
