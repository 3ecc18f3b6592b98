/*
 * Tests the song sequencer, which is driven one tick at a time by a manual clock, reads its events
 * from a fake source and reports to a recording handler. On each tick it asks the source for the
 * events at its position, hands them to the handler in order, calls atualizarCompasso when the
 * tick is a multiple of 48, and then moves on one tick. Seeking is bounded by the source's length,
 * and a loop is marked by two calls, start first and end second. The fixture wires a source and a
 * handler that names events by the number they were created with, and tocarDe() clears the calls
 * made by the seek before playing.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EventHandlerGravador.h"
#include "playback/ManualTickClock.h"
#include "playback/GerenciadorExecucao.h"
#include "playback/SequenciadorMusica.h"
#include "song/Evento.h"

namespace {

// An assembled song: events by tick and a length. Events are named by the number they were
// created with, so that a test can tell two events of one tick apart.
class FonteFalsa : public FonteEventosExecucao {
public:
    // Events by tick, which the tests fill in directly through adicionar().
    std::map<int, std::vector<Evento*>> porTick;
    int duracao = 480;
    // Every tick the sequencer asked about, in the order it asked.
    std::vector<int> perguntas;

    // Event number n at tick.
    void adicionar(int tick, int n) {
        eventos_.push_back(std::make_unique<Evento>(tick));
        nomes_[eventos_.back().get()] = std::to_string(n);
        porTick[tick].push_back(eventos_.back().get());
    }
    std::string nome(const Evento* e) const { return nomes_.at(e); }

    // Returns a member that holds a copy of the tick's list, so the reference stays valid after
    // the call and an empty vector stands for a tick with no events.
    const std::vector<Evento*>& getEventos(int tick) override {
        perguntas.push_back(tick);
        resposta_ = porTick.count(tick) ? porTick[tick] : std::vector<Evento*>{};
        return resposta_;
    }
    int getDuracao() const override { return duracao; }

private:
    std::vector<std::unique_ptr<Evento>> eventos_;
    std::map<const Evento*, std::string> nomes_;
    std::vector<Evento*> resposta_;
};

using Chamadas = std::vector<std::string>;

class SequenciadorMusicaTest : public ::testing::Test {
protected:
    SequenciadorMusicaTest() {
        auto proprio = std::make_unique<ManualTickClock>();
        relogio = proprio.get();
        sequenciador = std::make_unique<SequenciadorMusica>(std::move(proprio));
        sequenciador->setFonteEventos(&fonte);
        sequenciador->setHandler(&handler);
        handler.nomear = [this](const Evento* e) { return fonte.nome(e); };
    }
    // Starts from tick inicio and plays ticks ticks.
    void tocarDe(int inicio, int ticks) {
        sequenciador->setPosicao(inicio);
        handler.chamadas.clear();
        sequenciador->iniciar();
        relogio->avancar(ticks);
    }

    ManualTickClock* relogio;
    std::unique_ptr<SequenciadorMusica> sequenciador;
    FonteFalsa fonte;
    EventHandlerGravador handler;
};

// Both events at tick 0 come before that tick's atualizarCompasso, which comes before tick 47.
// Fifty ticks ask about 0 to 49 and leave the position at 50.
TEST_F(SequenciadorMusicaTest, EachTickHandsItsEventsInOrderThenMarksSlotStartsAndAdvances) {
    fonte.adicionar(0, 1);
    fonte.adicionar(0, 2);
    fonte.adicionar(47, 3);
    fonte.adicionar(48, 4);
    tocarDe(0, 50);
    EXPECT_EQ(handler.chamadas, (Chamadas{"executar 1", "executar 2", "atualizarCompasso 0", "executar 3",
                                          "executar 4", "atualizarCompasso 48"}));
    EXPECT_EQ(sequenciador->getPosicao(), 50);
    ASSERT_EQ(fonte.perguntas.size(), 50u);
    EXPECT_EQ(fonte.perguntas.front(), 0);
    EXPECT_EQ(fonte.perguntas.back(), 49);
}

// A tick with no handler neither asks the source nor moves forward; later, with the clock paused,
// a direct tocar() does nothing either.
TEST_F(SequenciadorMusicaTest, WithoutAHandlerOrAStoppedClockATickDoesNothing) {
    sequenciador->setHandler(nullptr);
    sequenciador->iniciar();
    relogio->avancar(5);
    EXPECT_EQ(sequenciador->getPosicao(), 0);
    EXPECT_TRUE(fonte.perguntas.empty());
    sequenciador->setHandler(&handler);
    sequenciador->pausar();
    sequenciador->tocar();
    EXPECT_EQ(sequenciador->getPosicao(), 0);
    EXPECT_TRUE(handler.chamadas.empty());
}

// Starting at 90, event 1 at tick 96 pauses playback, yet event 2 and the tick's atualizarCompasso
// still run. The position is not moved past 96, and the later clock ticks are not delivered.
TEST_F(SequenciadorMusicaTest, AnEventThatStopsPlaybackKeepsThePositionButTheTickFinishes) {
    fonte.adicionar(96, 1);
    fonte.adicionar(96, 2);
    handler.aoExecutar = [this](Evento* e) {
        if (fonte.nome(e) == "1") {
            sequenciador->pausar();
        }
    };
    tocarDe(90, 20);
    EXPECT_EQ(sequenciador->getPosicao(), 96);
    EXPECT_EQ(handler.chamadas, (Chamadas{"executar 1", "executar 2", "atualizarCompasso 96"}));
}

// Ticks that arrive while paused are dropped, and play goes on from 10 to 15.
TEST_F(SequenciadorMusicaTest, PauseKeepsThePositionAndPlaybackGoesOnFromIt) {
    tocarDe(0, 10);
    sequenciador->setPausado(true);
    relogio->avancar(10);
    EXPECT_EQ(sequenciador->getPosicao(), 10);
    sequenciador->setPausado(false);
    relogio->avancar(5);
    EXPECT_EQ(sequenciador->getPosicao(), 15);
}

// Stopping resets the position to 0 and calls liberarPosicao; the second parar() shows that
// stopping with no handler is allowed.
TEST_F(SequenciadorMusicaTest, StopGoesBackToTheStartAndDropsTheVoicing) {
    tocarDe(0, 10);
    handler.chamadas.clear();
    sequenciador->parar();
    EXPECT_FALSE(sequenciador->isExecutando());
    EXPECT_EQ(sequenciador->getPosicao(), 0);
    EXPECT_EQ(handler.chamadas, (Chamadas{"liberarPosicao"}));
    sequenciador->setHandler(nullptr);
    sequenciador->parar();
}

// The default length is 480 ticks. A tick from 0 to 480 is taken and the handler is synchronised
// to it, 481 goes to 0 silently, and -1 is stored as given with no calls.
TEST_F(SequenciadorMusicaTest, ASeekUpToTheSongsLengthSynchronisesTheHandlerBeyondItGoesToZero) {
    struct Caso {
        int tick;
        int posicao;
        Chamadas chamadas;
    };
    for (const Caso& caso : {Caso{480, 480, {"sincronizar 480"}}, Caso{0, 0, {"sincronizar 0"}},
                             Caso{481, 0, {}}, Caso{-1, -1, {}}}) {
        sequenciador->setPosicao(200);
        handler.chamadas.clear();
        sequenciador->setPosicao(caso.tick);
        EXPECT_EQ(sequenciador->getPosicao(), caso.posicao) << caso.tick;
        EXPECT_EQ(handler.chamadas, caso.chamadas) << caso.tick;
    }
}

// With no source the length counts as 0, so a seek to 1 goes to 0, but playing still moves forward
// one position per tick.
TEST_F(SequenciadorMusicaTest, WithoutAnEventSourceTheSongIsEmpty) {
    sequenciador->setFonteEventos(nullptr);
    sequenciador->setPosicao(1);
    EXPECT_EQ(sequenciador->getPosicao(), 0);
    sequenciador->iniciar();
    relogio->avancar(3);
    EXPECT_EQ(sequenciador->getPosicao(), 3);
}

// The first mark only records the start, at 96. The second sets the end, at 192, and seeks to the
// start. Ninety-six ticks from 96 reach 192. The tick at 192 plays its events and then jumps back
// to 96, so a full pass is 97 ticks.
TEST_F(SequenciadorMusicaTest, ALoopMarkedWhileStoppedRepeatsItsTicksBothEndsIncluded) {
    fonte.adicionar(192, 1);
    EXPECT_EQ(sequenciador->marcarLoop(96), 96);
    EXPECT_FALSE(sequenciador->isEmLoop());
    EXPECT_EQ(sequenciador->getFimLoop(), -1);
    handler.chamadas.clear();
    EXPECT_EQ(sequenciador->marcarLoop(192), 192);
    EXPECT_EQ(handler.chamadas, (Chamadas{"sincronizar 96", "atualizarPosicao 96"}));
    EXPECT_EQ(sequenciador->getPosicao(), 96);
    EXPECT_TRUE(sequenciador->isEmLoop());

    handler.chamadas.clear();
    sequenciador->iniciar();
    relogio->avancar(96);
    EXPECT_EQ(sequenciador->getPosicao(), 192);
    EXPECT_EQ(handler.chamadas, (Chamadas{"atualizarCompasso 96", "atualizarCompasso 144"}));
    handler.chamadas.clear();
    relogio->avancar();
    EXPECT_EQ(handler.chamadas, (Chamadas{"executar 1", "sincronizar 96", "atualizarPosicao 96"}));
    EXPECT_EQ(sequenciador->getPosicao(), 96);
    relogio->avancar(97);
    EXPECT_EQ(sequenciador->getPosicao(), 96) << "one pass is 97 ticks, 96 to 192";
}

// While playing, the argument is ignored and the current position is taken: 15 becomes the start,
// and 20 the end after 5 more ticks; setting the end jumps back to 15.
TEST_F(SequenciadorMusicaTest, ALoopMarkedWhilePlayingTakesThePlayingPosition) {
    tocarDe(10, 5);
    EXPECT_EQ(sequenciador->marcarLoop(999), 15);
    relogio->avancar(5);
    EXPECT_EQ(sequenciador->marcarLoop(999), 20);
    EXPECT_EQ(sequenciador->getInicioLoop(), 15);
    EXPECT_EQ(sequenciador->getFimLoop(), 20);
    EXPECT_EQ(sequenciador->getPosicao(), 15);
}

// After cancelling, both ends read -1 and playback runs through tick 4 up to 10.
TEST_F(SequenciadorMusicaTest, ACancelledLoopPlaysOnThroughItsEnd) {
    sequenciador->marcarLoop(0);
    sequenciador->marcarLoop(4);
    sequenciador->cancelarLoop();
    EXPECT_EQ(sequenciador->getInicioLoop(), -1);
    EXPECT_EQ(sequenciador->getFimLoop(), -1);
    EXPECT_FALSE(sequenciador->isEmLoop());
    sequenciador->iniciar();
    relogio->avancar(10);
    EXPECT_EQ(sequenciador->getPosicao(), 10);
}

TEST_F(SequenciadorMusicaTest, ALoopCanBeMarkedBeforeAHandlerIsSet) {
    sequenciador->setHandler(nullptr);
    sequenciador->marcarLoop(0);
    EXPECT_EQ(sequenciador->marcarLoop(48), 48);
    EXPECT_TRUE(sequenciador->isEmLoop());
}

// A fresh instance is stopped at tick 0 with a tempo of 120.
TEST(SequenciadorMusicaSingleton, TheSongSequencerIsOneAndStartsStoppedAtTickZero) {
    SequenciadorMusica& s = SequenciadorMusica::getInstance();
    EXPECT_EQ(&s, &SequenciadorMusica::getInstance());
    EXPECT_FALSE(s.isExecutando());
    EXPECT_EQ(s.getPosicao(), 0);
    EXPECT_EQ(s.getAndamento(), 120);
}

// An assembly whose end is Instante(4) gives a song of 4 × 48 = 192 ticks, which is the largest
// seek that is kept.
TEST(SequenciadorMusicaSingleton, TheProgramsSequencerPlaysWhatTheAssemblyLastBuilt) {
    GerenciadorExecucao::Partes partes;
    partes.fim = Instante(4);
    GerenciadorExecucao::getInstance().montar(partes, 1);
    SequenciadorMusica& s = SequenciadorMusica::getInstance();
    // The song's length bounds a seek.
    s.setPosicao(4 * 48);
    EXPECT_EQ(s.getPosicao(), 4 * 48);
    s.setPosicao(4 * 48 + 1);
    EXPECT_EQ(s.getPosicao(), 0);
}

struct CasoCanal {
    int canal;
    int guardado;
};

// Channels 0 and 15 are kept, while 9 (the General MIDI percussion channel), 16 and -1 fall back
// to 0; setCanal(9) leaves the current channel unchanged.
TEST(EventHandlerCanal, OnlyMelodicChannelsAreTaken) {
    for (const CasoCanal& caso : {CasoCanal{15, 15}, CasoCanal{0, 0}, CasoCanal{9, 0}, CasoCanal{16, 0},
                                  CasoCanal{-1, 0}}) {
        EventHandlerGravador handler(caso.canal);
        EXPECT_EQ(handler.getCanal(), caso.guardado) << caso.canal;
    }
    EventHandlerGravador handler(3);
    handler.setCanal(9);
    EXPECT_EQ(handler.getCanal(), 3);
}

} // namespace
