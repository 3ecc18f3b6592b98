/*
 * Checks three things: the tempo estimate from tapped beats, the ticks per beat that a time
 * signature gives, and the metronome sequencer. The sequencer sends percussion clicks and drives
 * the beat lamps and the pendulum on the GUI. It runs on a ManualTickClock that it owns, while the
 * fixture keeps a raw pointer to advance that clock. Every MIDI message lands in a recording
 * catalog, which each step reads and clears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "playback/ManualTickClock.h"
#include "playback/Metronomo.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "playback/SequenciadorMetronomo.h"

namespace {

// General MIDI percussion keys for the bass drum and the closed hi-hat, the numbers found in the
// expected click texts.
constexpr int bumbo = 36;
constexpr int chimbal = 42;

// A metronome whose taps happen at the given hundredths of the hour.
class Toques {
public:
    // The clock lambda reads agora through this only when baterTempo asks, so setting agora before
    // each tap fixes that tap's time.
    Toques() : metronomo([this] { return agora; }) {}
    // Taps at each time in turn and returns the estimates.
    std::vector<int> em(const std::vector<int>& instantes) {
        std::vector<int> estimativas;
        for (int instante : instantes) {
            agora = instante;
            estimativas.push_back(metronomo.baterTempo());
        }
        return estimativas;
    }
    int agora = 0;
    Metronomo metronomo;
};

TEST(MetronomoBaterTempoTest, EstimatesFromTheGapsBetweenTaps) {
    struct Caso {
        const char* nome;
        std::vector<int> instantes;
        std::vector<int> esperado;
    };
    // The tempo is 6000 divided by the gap in hundredths. A gap of 50 gives 120. A gap of 40 gives
    // 150, and 120 + 0.4 * 30 = 132. A gap of 37 gives 162, more than a quarter off 120. A gap of
    // 20 gives 300, which is held at 240. An hour has 360000 hundredths, so 359950 followed by 10
    // wraps around.
    const std::vector<Caso> casos = {
        {"the first tap only stores its time", {1000}, {30}},
        {"half a second apart is 120", {1000, 1050}, {30, 120}},
        // 125 taps a minute is close to 120: it pulls the estimate by 8% of the difference.
        {"a near tap is smoothed", {1000, 1050, 1098}, {30, 120, 120}},
        {"150 against 120 is pulled 40% of the way", {1000, 1050, 1090}, {30, 120, 132}},
        {"a tap more than a quarter off replaces the estimate", {1000, 1050, 1087}, {30, 120, 162}},
        {"too fast is held at 240", {1000, 1020}, {30, 240}},
        {"a pause leaves the estimate, the next tap sets it directly",
         {1000, 1050, 1450, 1500},
         {30, 120, 120, 120}},
        {"after a pause a slow tempo is not smoothed", {1000, 1050, 1450, 1690}, {30, 120, 120, 30}},
        {"a gap across the hour counts as a pause", {359950, 10, 60}, {30, 30, 120}},
    };
    for (const Caso& caso : casos) {
        Toques toques;
        EXPECT_EQ(toques.em(caso.instantes), caso.esperado) << caso.nome;
    }
}

TEST(MetronomoBaterTempoTest, ATapWithNoTimeSinceTheLastIsIgnored) {
    Toques toques;
    EXPECT_EQ(toques.em({1000, 1050, 1050}), (std::vector<int>{30, 120, 120}));
    // The ignored tap did not move the last tap's time: 50 hundredths after 1050 is still 120.
    EXPECT_EQ(toques.em({1100}), (std::vector<int>{120}));
    EXPECT_EQ(toques.metronomo.getAndamentoEstimado(), 120);
}

TEST(MetronomoCompassoTest, TheBeatUnitSetsTheTicksPerBeat) {
    Metronomo m([] { return 0; });
    m.setCompasso(6, 8);
    EXPECT_EQ(m.getTicksPorTempo(), 24);
    EXPECT_EQ(m.getBatidasCompasso(), 6);
    m.setCompasso(3, 2);
    // A half-note unit also gives 24, not double the quarter note's 48.
    EXPECT_EQ(m.getTicksPorTempo(), 24);
    EXPECT_EQ(m.getBatidasCompasso(), 3);
    m.setCompasso(3, 4);
    EXPECT_EQ(m.getTicksPorTempo(), 48);
}

class SequenciadorMetronomoTest : public ::testing::Test {
protected:
    // Because fachada is declared first, the fake GUI is installed before the output and the
    // sequencer are built; catalogo is declared before saida, which needs it.
    SequenciadorMetronomoTest()
        : catalogo(std::make_shared<RecordingMidiCatalog>(1)), saida(catalogo), metronomo([] { return 0; }) {
        auto proprio = std::make_unique<ManualTickClock>();
        relogio = proprio.get();
        sequenciador = std::make_unique<SequenciadorMetronomo>(std::move(proprio), &metronomo, &saida);
        // Clears what construction sent, so the tests see only the clicks.
        catalogo->registro(saida.getIndiceDriver()).mensagens.clear();
    }
    std::vector<MensagemMidi>& enviadas() { return catalogo->registro(saida.getIndiceDriver()).mensagens; }
    // The clicks sent, one text per tick that clicked: "t:42" or "t:36+42".
    std::vector<std::string> cliquesEm(int ticks) {
        std::vector<std::string> cliques;
        for (int t = 1; t <= ticks; ++t) {
            enviadas().clear();
            relogio->avancar();
            std::string clique;
            for (const MensagemMidi& m : enviadas()) {
                // Each click must be a note start on channel 10 (status 0x99) at full velocity
                // 127.
                EXPECT_EQ(m.status, 0x99);
                EXPECT_EQ(m.dado2, 127);
                clique += (clique.empty() ? "" : "+") + std::to_string(m.dado1);
            }
            if (!clique.empty()) {
                cliques.push_back(std::to_string(t) + ":" + clique);
            }
        }
        return cliques;
    }

    FachadaGUIFake::Instalada fachada;
    std::shared_ptr<RecordingMidiCatalog> catalogo;
    SaidaMIDI saida;
    Metronomo metronomo;
    ManualTickClock* relogio;
    std::unique_ptr<SequenciadorMetronomo> sequenciador;
};

TEST_F(SequenciadorMetronomoTest, ClicksEveryBeatOnThePercussionChannelWithTheAccentOnTheBarsLastClick) {
    metronomo.setCompasso(3, 4);
    sequenciador->iniciar();
    // In 3/4 the hi-hat clicks every 48 ticks, and the third beat of each bar, at ticks 144 and
    // 288, adds the bass drum.
    EXPECT_EQ(cliquesEm(6 * 48),
              (std::vector<std::string>{"48:42", "96:42", "144:36+42", "192:42", "240:42", "288:36+42"}));
}

TEST_F(SequenciadorMetronomoTest, EighthNoteBeatsClickEvery24TicksAndZerarRestartsTheBar) {
    metronomo.setCompasso(2, 8);
    sequenciador->iniciar();
    EXPECT_EQ(cliquesEm(24 + 10), (std::vector<std::string>{"24:42"}));
    // Without zerar the next click would come 14 ticks on, at 48. After zerar the count starts
    // again, so clicks fall 24 and 48 ticks later, with the accent on the second.
    sequenciador->zerar();
    EXPECT_EQ(cliquesEm(48), (std::vector<std::string>{"24:42", "48:36+42"}));
}

TEST_F(SequenciadorMetronomoTest, TheLampsLightOnTheirClicksAndGoOutTwentyTicksLater) {
    metronomo.setCompasso(2, 4);
    sequenciador->iniciar();
    relogio->avancar(2 * 48 + 20);
    std::vector<std::string> lampadas;
    for (const std::string& c : fachada->chamadas) {
        // Keeps only the calls that don't start with setAngulo, that is, the lamp calls; rfind at
        // position 0 acts as a prefix test.
        if (c.rfind("setAngulo", 0) != 0) {
            lampadas.push_back(c);
        }
    }
    const std::string apagaBatida = "setBatidaVisivel(0)";
    const std::string apagaCompasso = "setCompassoVisivel(0)";
    // Both lamps go off first. The beat lamp lights at 48 and both are off at 68. The beat and bar
    // lamps light at 96, and both are off again at 116.
    EXPECT_EQ(lampadas, (std::vector<std::string>{apagaBatida, apagaCompasso, "setBatidaVisivel(1)",
                                                  apagaBatida, apagaCompasso, "setBatidaVisivel(1)",
                                                  "setCompassoVisivel(1)", apagaBatida, apagaCompasso}));
}

TEST_F(SequenciadorMetronomoTest, ThePendulumSwingsDownFrom45OverOneBeatAndBackOverTheNext) {
    sequenciador->setAndamento(120);
    sequenciador->iniciar();
    relogio->avancar(2 * 48);
    // Twelve angles over 96 ticks, one every 8: from 45 down to -42, then back up to 30.
    EXPECT_EQ(
        fachada->chamadasDe("setAnguloPendulo"),
        (std::vector<std::string>{"setAnguloPendulo(45)", "setAnguloPendulo(30)", "setAnguloPendulo(15)",
                                  "setAnguloPendulo(0)", "setAnguloPendulo(-12)", "setAnguloPendulo(-27)",
                                  "setAnguloPendulo(-42)", "setAnguloPendulo(-27)", "setAnguloPendulo(-12)",
                                  "setAnguloPendulo(0)", "setAnguloPendulo(15)", "setAnguloPendulo(30)"}));
}

TEST_F(SequenciadorMetronomoTest, FromTempo180ThePendulumIsTurnedEvery32TicksInsteadOf8) {
    struct Caso {
        int andamento;
        size_t giros;
    };
    // Over the same 96 ticks, tempo 179 expects 12 angle calls and tempo 180 only 4.
    for (Caso caso : {Caso{179, 12}, Caso{180, 4}}) {
        fachada->chamadas.clear();
        // zerar and the cleared call list make each tempo start from the same state.
        sequenciador->zerar();
        sequenciador->setAndamento(caso.andamento);
        sequenciador->iniciar();
        relogio->avancar(2 * 48);
        sequenciador->pausar();
        EXPECT_EQ(fachada->chamadasDe("setAnguloPendulo").size(), caso.giros) << caso.andamento;
    }
}

} // namespace
