/*
 * Tests the sequencer base class, which owns a tick clock and turns each clock tick into one call
 * of tocar(). The constructor takes the clock it is given, or one from the installed factory, and
 * opens it; a clock that does not open is a fatal error. The tempo sets the clock's period, and
 * start, pause and stop act only on a clock in the matching state. Destroying the sequencer stops
 * and closes its clock. The fixture uses a counting subclass and clears the clock's log after
 * construction, so that each test sees only its own operations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DException.h"
#include "playback/ManualTickClock.h"
#include "playback/Sequenciador.h"

namespace {

// A manual clock that also tells a log that outlives it what was asked of it.
class RelogioEspiao : public ManualTickClock {
public:
    // The log is shared so it can still be read after the sequencer has destroyed the clock it
    // owns.
    RelogioEspiao(std::shared_ptr<std::vector<std::string>> registro, bool abre = true)
        : registro_(std::move(registro)), abre_(abre) {}
    // Every attempt is logged, even one that is set to fail.
    bool open() override {
        registro_->push_back("open");
        return abre_ && ManualTickClock::open();
    }
    void close() override {
        registro_->push_back("close");
        ManualTickClock::close();
    }
    void stop() override {
        registro_->push_back("stop");
        ManualTickClock::stop();
    }

private:
    std::shared_ptr<std::vector<std::string>> registro_;
    bool abre_;
};

// Counts the ticks delivered to it.
class SequenciadorContador : public Sequenciador {
public:
    explicit SequenciadorContador(std::unique_ptr<TickClock> relogio) : Sequenciador(std::move(relogio)) {}
    void tocar() override { ++ticks; }
    int ticks = 0;
};

class SequenciadorTest : public ::testing::Test {
protected:
    SequenciadorTest() {
        auto proprio = std::make_unique<ManualTickClock>();
        relogio = proprio.get();
        sequenciador = std::make_unique<SequenciadorContador>(std::move(proprio));
        relogio->limparOperacoes();
    }
    ManualTickClock* relogio;
    std::unique_ptr<SequenciadorContador> sequenciador;
};

TEST_F(SequenciadorTest, AtCreationTheClockIsOpenAndStoppedAtOneHundredTwentyBeats) {
    EXPECT_TRUE(relogio->isOpen());
    EXPECT_FALSE(sequenciador->isExecutando());
    EXPECT_EQ(sequenciador->getAndamento(), 120);
}

struct CasoPeriodo {
    int bpm;
    int periodo;
};

class SequenciadorPeriodo : public SequenciadorTest, public ::testing::WithParamInterface<CasoPeriodo> {};

// The period is 60,000,000 / (48 × bpm), rounded: for 120 that is 10416.67, giving 10417, and for
// 1000000 it is 1.25, giving 1.
TEST_P(SequenciadorPeriodo, TheTickLastsOneFortyEighthOfABeatRoundedHalfUp) {
    sequenciador->setAndamento(GetParam().bpm);
    EXPECT_EQ(sequenciador->getAndamento(), GetParam().bpm);
    EXPECT_EQ(relogio->getPeriod(), GetParam().periodo);
}

INSTANTIATE_TEST_SUITE_P(Tabela, SequenciadorPeriodo,
                         ::testing::Values(CasoPeriodo{120, 10417}, CasoPeriodo{60, 20833}, CasoPeriodo{240, 5208},
                                           CasoPeriodo{40, 31250}, CasoPeriodo{1, 1250000},
                                           CasoPeriodo{1000000, 1}));

TEST_F(SequenciadorTest, TempoCalculationGivesTheExactTickLength) {
    EXPECT_NEAR(sequenciador->calcularPeriodo(120), 10416.667, 0.001);
}

// Zero and negative tempos leave both the stored tempo and the clock untouched.
TEST_F(SequenciadorTest, ATempoOfZeroOrLessChangesNothing) {
    sequenciador->setAndamento(90);
    relogio->limparOperacoes();
    sequenciador->setAndamento(0);
    sequenciador->setAndamento(-5);
    EXPECT_EQ(sequenciador->getAndamento(), 90);
    EXPECT_TRUE(relogio->getOperacoes().empty());
}

// A stopped clock only gets its new period; a running one is stopped, given the period of 240 and
// started again.
TEST_F(SequenciadorTest, ANewTempoRestartsARunningClockWithItsPeriodAndOnlySetsAStoppedOne) {
    sequenciador->setAndamento(60);
    EXPECT_EQ(relogio->getOperacoes(), (std::vector<std::string>{"period 20833"}));
    sequenciador->iniciar();
    relogio->limparOperacoes();
    sequenciador->setAndamento(240);
    EXPECT_EQ(relogio->getOperacoes(), (std::vector<std::string>{"stop", "period 5208", "start"}));
    EXPECT_TRUE(sequenciador->isExecutando());
}

// The period is set before the clock starts; a second iniciar() or setPausado(false) on a running
// clock sends nothing.
TEST_F(SequenciadorTest, StartGivesThePeriodFirstAndARunningClockIsLeftAlone) {
    sequenciador->iniciar();
    EXPECT_EQ(relogio->getOperacoes(), (std::vector<std::string>{"period 10417", "start"}));
    relogio->limparOperacoes();
    sequenciador->iniciar();
    sequenciador->setPausado(false);
    EXPECT_TRUE(relogio->getOperacoes().empty());
}

// While stopped the clock delivers nothing, and once running every tick it advances reaches
// tocar().
TEST_F(SequenciadorTest, EveryTickOfTheRunningClockIsOneTickOfTheSequencer) {
    EXPECT_EQ(relogio->avancar(3), 0);
    sequenciador->iniciar();
    EXPECT_EQ(relogio->avancar(5), 5);
    EXPECT_EQ(sequenciador->ticks, 5);
}

// Neither call reaches a clock that is not running; after stopping, advancing delivers no tick.
TEST_F(SequenciadorTest, PauseAndStopHaltTheClockAndOnlyARunningOne) {
    sequenciador->pausar();
    sequenciador->parar();
    EXPECT_TRUE(relogio->getOperacoes().empty());
    sequenciador->iniciar();
    sequenciador->setPausado(true);
    EXPECT_FALSE(sequenciador->isExecutando());
    sequenciador->iniciar();
    sequenciador->parar();
    EXPECT_FALSE(sequenciador->isExecutando());
    EXPECT_EQ(relogio->avancar(), 0);
}

// An open clock is left alone, while a closed one is opened again.
TEST_F(SequenciadorTest, OpeningOpensOnlyAClosedClock) {
    sequenciador->abrir();
    EXPECT_TRUE(relogio->getOperacoes().empty());
    relogio->close();
    sequenciador->abrir();
    EXPECT_TRUE(relogio->isOpen());
}

// The clock is opened by the constructor; at destruction a running clock is stopped before it is
// closed.
TEST(SequenciadorVida, DestructionStopsARunningClockAndClosesIt) {
    auto registro = std::make_shared<std::vector<std::string>>();
    {
        SequenciadorContador sequenciador(std::make_unique<RelogioEspiao>(registro));
        sequenciador.iniciar();
    }
    EXPECT_EQ(*registro, (std::vector<std::string>{"open", "stop", "close"}));
}

// The construction failure names the constructor as the only entry in the trace.
TEST(SequenciadorVida, AClockThatDoesNotOpenIsAFatalError) {
    auto registro = std::make_shared<std::vector<std::string>>();
    try {
        SequenciadorContador sequenciador(std::make_unique<RelogioEspiao>(registro, false));
        FAIL() << "no error";
    } catch (const FatalException& e) {
        EXPECT_EQ(e.getMessage(), "The MIDI components could not be created.");
        EXPECT_EQ(e.getTrace(), std::vector<std::string>{"Sequenciador::Construtor()"});
    }
}

// The factory is uninstalled right after use, so later tests get no clock from it; the clock it
// made becomes the one the sequencer owns and opens.
TEST(SequenciadorVida, WithoutAClockGivenItTakesOneFromTheInstalledFactory) {
    ManualTickClock* criado = nullptr;
    TickClock::installFactory([&criado] {
        auto relogio = std::make_unique<ManualTickClock>();
        criado = relogio.get();
        return relogio;
    });
    SequenciadorContador sequenciador(nullptr);
    TickClock::installFactory(nullptr);
    EXPECT_EQ(&sequenciador.getRelogio(), criado);
    EXPECT_TRUE(criado->isOpen());
}

} // namespace
