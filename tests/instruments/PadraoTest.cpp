/*
 * Tests Padrao, a picking pattern with a length in ticks, bars, a meter, chord times and events,
 * and Ritmo, a named list of patterns. Patterns come from the nine-argument constructor (rhythm
 * name, name, weight, length, bars, meter, chord times, events, origin flag) or from the
 * PadroesDeTeste helpers. Their events are compared as "tick s|e row [intensity]" strings produced
 * by descrever. The Padrao tests cover defaults, index errors, deep copies, the fields that
 * equality looks at, and rescaling by beats. The Ritmo tests cover lookup by name, access in
 * place, removal by index and copying.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PadroesDeTeste.h"
#include "TestSupport.h"
#include "instruments/Padrao.h"
#include "instruments/Ritmo.h"

using namespace PadroesDeTeste;
using Linhas = std::vector<std::string>;

// An empty pattern still has one chord time at tick 0, and with zero ticks it has zero beats.
TEST(Padrao, NewPatternHasOneChordTimeOneBarAndNoLength) {
    const Padrao p;
    EXPECT_EQ(p.getNumeroTemposAcordes(), 1);
    EXPECT_EQ(p.getTimeAcordeAt(0), 0);
    EXPECT_EQ(p.getNumCompassos(), 1);
    EXPECT_EQ(p.getDuracaoTicks(), 0);
    EXPECT_EQ(p.getNumeroTempos(), 0);
    EXPECT_EQ(p.getEventos().size(), 0);
    EXPECT_FALSE(p.getOrigem());
    EXPECT_EQ(p.getCompasso(), Padrao::Compasso(0, 0));
}

TEST(Padrao, EditorConstructorTakesDefaultsForTheRest) {
    // The short constructor takes rhythm name, name, length, bars, events and meter. The 144 ticks
    // give 3 beats, which fits the 48 ticks per beat seen in the rescaling tests.
    const Padrao p("Folk", "Groove", 144, 1, eventos({{0, 5, 90}, {48, 5}}), {3, 4});
    EXPECT_EQ(p.getNomeRitmo(), "Folk");
    EXPECT_EQ(p.getNome(), "Groove");
    EXPECT_EQ(p.getPeso(), 0);
    EXPECT_EQ(p.getTemposAcordes(), std::vector<int32_t>{0});
    EXPECT_FALSE(p.getOrigem());
    EXPECT_EQ(p.getNumeroTempos(), 3);
    EXPECT_EQ(descrever(p.getEventos()), (Linhas{"0 s5 90", "48 e5"}));
}

TEST(Padrao, ChordTimeOutsideTheListIsRefusedWithTheFixedMessage) {
    // Chord times {0, 48} give valid indices 0 and 1; both -1 and 2 must throw.
    const Padrao p("R", "P", 0, 96, 1, {4, 4}, {0, 48}, {}, false);
    EXPECT_EQ(p.getTimeAcordeAt(1), 48);
    for (int i : {-1, 2}) {
        try {
            p.getTimeAcordeAt(i);
            FAIL() << i;
        } catch (const OutOfBoundsException& e) {
            // The message is a fixed byte string, not a language text, and the trace holds exactly
            // one entry naming the method.
            EXPECT_EQ(e.getMessage(), "Indice inv\xE1lido");
            EXPECT_EQ(e.getIndice(), i);
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"Padrao::getTimeAcordeAt(int)"});
        }
    }
}

TEST(Padrao, CopiesAreDeepAndKeepTheOriginFlag) {
    // A 96-tick pattern, which is 2 beats at 48 ticks each, with origin set, so copies can be
    // checked for the flag.
    const Padrao original("R", "P", 7, 96, 2, {3, 4}, {0, 48}, eventos({{0, 1, 80}, {24, 1}}), true);
    Padrao copia(original);
    Padrao atribuido;
    atribuido = original;
    const std::unique_ptr<Padrao> clone = original.clone();
    // Copy construction, assignment and clone must all give an equal pattern with the same origin,
    // name and chord times.
    for (const Padrao* p : {&copia, &atribuido, clone.get()}) {
        EXPECT_EQ(*p, original);
        EXPECT_TRUE(p->getOrigem());
        EXPECT_EQ(p->getNome(), "P");
        EXPECT_EQ(p->getTemposAcordes(), (std::vector<int32_t>{0, 48}));
    }
    // Changing the copy's events leaves the original's alone.
    copia.setNumeroTempos(4);
    EXPECT_EQ(descrever(original.getEventos()), (Linhas{"0 s1 80", "24 e1"}));
    EXPECT_EQ(descrever(copia.getEventos()), (Linhas{"0 s1 80", "48 e1"}));
}

// The first three rows differ only in name, chord-time values or origin, and all three are still
// equal. The count of chord times does count, as the "number of chord times" row shows.
TEST(Padrao, EqualityIgnoresNameChordTimeValuesAndOrigin) {
    const Padrao base("R", "P", 1, 192, 1, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false);
    struct Caso {
        const char* mudanca;
        std::function<Padrao()> montar;
        bool igual;
    };
    const std::vector<Caso> casos = {
        {"name", [] { return Padrao("R", "Other", 1, 192, 1, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); },
         true},
        {"chord time value",
         [] { return Padrao("R", "P", 1, 192, 1, {4, 4}, {96}, eventos({{0, 5, 100}, {48, 5}}), false); }, true},
        {"origin", [] { return Padrao("R", "P", 1, 192, 1, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), true); },
         true},
        {"rhythm name",
         [] { return Padrao("S", "P", 1, 192, 1, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); }, false},
        {"weight", [] { return Padrao("R", "P", 2, 192, 1, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); },
         false},
        {"length", [] { return Padrao("R", "P", 1, 144, 1, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); },
         false},
        {"bars", [] { return Padrao("R", "P", 1, 192, 2, {4, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); },
         false},
        {"beats per bar",
         [] { return Padrao("R", "P", 1, 192, 1, {3, 4}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); }, false},
        {"second meter value",
         [] { return Padrao("R", "P", 1, 192, 1, {4, 8}, {0}, eventos({{0, 5, 100}, {48, 5}}), false); }, false},
        {"number of chord times",
         [] { return Padrao("R", "P", 1, 192, 1, {4, 4}, {0, 96}, eventos({{0, 5, 100}, {48, 5}}), false); },
         false},
        {"an event's intensity",
         [] { return Padrao("R", "P", 1, 192, 1, {4, 4}, {0}, eventos({{0, 5, 90}, {48, 5}}), false); }, false},
        {"one event fewer", [] { return Padrao("R", "P", 1, 192, 1, {4, 4}, {0}, eventos({{0, 5, 100}}), false); },
         false},
    };
    for (const Caso& c : casos) {
        const Padrao outro = c.montar();
        EXPECT_EQ(outro == base, c.igual) << c.mudanca;
        EXPECT_EQ(outro != base, !c.igual) << c.mudanca;
        // operator< is expected to be false for every variant against base, equal or not.
        EXPECT_FALSE(outro < base) << c.mudanca;
    }
}

// Start: 192 ticks, which is 4 beats. Going to 3 beats scales by 3/4, so 50 becomes 37 (truncated
// from 37.5), 100 becomes 75, chord time 96 becomes 72 and the length becomes 144. Bars and meter
// are left unchanged.
TEST(Padrao, RescalingMultipliesTicksChordTimesAndLengthTruncating) {
    struct Caso {
        int tempos;
        int duracao;
        Linhas eventos;
        std::vector<int32_t> acordes;
    };
    const std::vector<Caso> casos = {
        {4, 192, {"50 s5 100", "100 e5"}, {0, 96}},
        {3, 144, {"37 s5 100", "75 e5"}, {0, 72}},
        {8, 384, {"100 s5 100", "200 e5"}, {0, 192}},
    };
    for (const Caso& c : casos) {
        Padrao p("R", "P", 0, 192, 1, {4, 4}, {0, 96}, eventos({{50, 5, 100}, {100, 5}}), false);
        p.setNumeroTempos(c.tempos);
        EXPECT_EQ(p.getDuracaoTicks(), c.duracao) << c.tempos;
        EXPECT_EQ(descrever(p.getEventos()), c.eventos) << c.tempos;
        EXPECT_EQ(p.getTemposAcordes(), c.acordes) << c.tempos;
        EXPECT_EQ(p.getNumCompassos(), 1);
        EXPECT_EQ(p.getCompasso(), Padrao::Compasso(4, 4));
    }
}

TEST(Padrao, RescalingNeverDividesByZeroNorMakesAPatternOfNoBeats) {
    // Shorter than a beat: there is no factor to scale by.
    Padrao curto("R", "P", 0, 40, 1, {4, 4}, {0}, eventos({{10, 5, 100}, {30, 5}}), false);
    // A 40-tick pattern is under one beat, so its beat count would be 0 and there is nothing to
    // divide by. Length and events stay as they were.
    curto.setNumeroTempos(4);
    EXPECT_EQ(curto.getDuracaoTicks(), 40);
    EXPECT_EQ(descrever(curto.getEventos()), (Linhas{"10 s5 100", "30 e5"}));
    // Zero or negative beats would make a pattern that playback can never leave.
    for (int tempos : {0, -2}) {
        Padrao p = padrao("P", {{50, 5, 100}, {100, 5}});
        // Zero and negative counts are refused without change, so the length stays 192 and the
        // events are untouched.
        p.setNumeroTempos(tempos);
        EXPECT_EQ(p.getDuracaoTicks(), 192) << tempos;
        EXPECT_EQ(descrever(p.getEventos()), (Linhas{"50 s5 100", "100 e5"})) << tempos;
    }
}

// 2 bars of 3 beats give 6 beats, which is 288 ticks. Going from 4 to 6 beats scales by 1.5, so 96
// becomes 144 and 144 becomes 216.
TEST(Padrao, FittingToTheBarsUsesBarsTimesBeatsPerBar) {
    Padrao p("R", "P", 0, 192, 2, {3, 4}, {0}, eventos({{96, 5, 100}, {144, 5}}), false);
    p.ajustarDuracao();
    EXPECT_EQ(p.getDuracaoTicks(), 288);
    EXPECT_EQ(descrever(p.getEventos()), (Linhas{"144 s5 100", "216 e5"}));
    // No bars: nothing to fit to.
    Padrao vazio("R", "P", 0, 192, 0, {4, 4}, {0}, {}, false);
    // With zero bars the target would be zero beats, so the length stays at 192.
    vazio.ajustarDuracao();
    EXPECT_EQ(vazio.getDuracaoTicks(), 192);
}

class RitmoTest : public ::testing::Test {
protected:
    // The NotFoundException text comes from the language files, so English is selected before each
    // test.
    void SetUp() override { TestSupport::usarIdioma("English"); }
};

TEST_F(RitmoTest, PatternsAreFoundByExactNameFirstMatchWinning) {
    Ritmo ritmo("Folk");
    ritmo.adicionarPadrao(padrao("Intro", {{0, 5, 90}, {48, 5}}));
    ritmo.adicionarPadrao(padrao("Groove", {{0, 5, 100}, {48, 5}}));
    ritmo.adicionarPadrao(padrao("Groove", {{0, 1, 100}, {48, 1}}));
    EXPECT_EQ(ritmo.getNumeroPadroes(), 3);
    EXPECT_EQ(ritmo.getNomesPadroes(), (Linhas{"Intro", "Groove", "Groove"}));
    // Lookup is exact and case-sensitive, and the first of two equal names wins.
    EXPECT_EQ(ritmo.getIndicePadrao("Groove"), 1);
    EXPECT_EQ(ritmo.getIndicePadrao("groove"), -1);
    EXPECT_EQ(ritmo.getPadraoPorNome("Groove"), ritmo.getPadrao(1));
    try {
        ritmo.getPadraoPorNome("Ending");
        FAIL();
    } catch (const NotFoundException& e) {
        EXPECT_EQ(e.getMessage(), "The pattern was not found in this rhythm.");
        // Unlike the index errors, this exception carries an empty trace.
        EXPECT_TRUE(e.getTrace().empty());
    }
}

TEST_F(RitmoTest, GetPatternGivesThePatternInsideTheRhythm) {
    Ritmo ritmo("Folk");
    ritmo.adicionarPadrao(padrao("Intro"));
    // getPadrao gives the stored pattern itself, so renaming through it changes the rhythm's list.
    ritmo.getPadrao(0)->setNome("Start");
    EXPECT_EQ(ritmo.getNomesPadroes(), Linhas{"Start"});
    EXPECT_THROW(ritmo.getPadrao(1), OutOfBoundsException);
    EXPECT_THROW(ritmo.getPadrao(-1), OutOfBoundsException);
}

TEST_F(RitmoTest, RemovingAPatternRemovesThatPatternNotAnEarlierEqualOne) {
    // B is an edited copy of A saved under another name: same content, so the two are equal.
    Ritmo ritmo("Folk");
    ritmo.adicionarPadrao(padrao("A"));
    ritmo.adicionarPadrao(padrao("B"));
    ASSERT_EQ(*ritmo.getPadrao(0), *ritmo.getPadrao(1));
    // Removal goes by index, not by searching for an equal pattern, so removing index 1 keeps A
    // even though the two patterns are equal.
    ritmo.removerPadrao(1);
    EXPECT_EQ(ritmo.getNomesPadroes(), Linhas{"A"});

    Ritmo outro("Folk");
    outro.adicionarPadrao(padrao("A"));
    outro.adicionarPadrao(padrao("B"));
    outro.removerPadrao(0);
    EXPECT_EQ(outro.getNomesPadroes(), Linhas{"B"});
}

TEST_F(RitmoTest, RemovingAtABadIndexChangesNothing) {
    Ritmo ritmo("Folk");
    ritmo.adicionarPadrao(padrao("A"));
    for (int i : {-1, 1}) {
        try {
            ritmo.removerPadrao(i);
            FAIL() << i;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getIndice(), i);
            // The trace shows the index is checked by the collection's getElement, and the throw
            // comes before anything is removed.
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"Colecao<T>::getElement(int)"});
        }
    }
    EXPECT_EQ(ritmo.getNomesPadroes(), Linhas{"A"});
}

TEST_F(RitmoTest, RhythmsCopyAndCompareByNameAndPatterns) {
    Ritmo a("Folk");
    a.adicionarPadrao(padrao("A"));
    Ritmo copia(a);
    Ritmo atribuido;
    atribuido = a;
    EXPECT_EQ(copia, a);
    EXPECT_EQ(atribuido, a);
    // Rescaling the copy's pattern makes the rhythms unequal, so copies hold their own patterns.
    copia.getPadrao(0)->setNumeroTempos(8);
    EXPECT_NE(copia, a);
    // Rhythm equality compares the name along with the patterns.
    EXPECT_NE(Ritmo("Other", a.getPadroes()), a);
    EXPECT_EQ(Ritmo("Folk", a.getPadroes()), a);
}
