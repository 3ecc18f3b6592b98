/*
 * Checks ajustarOitavas, which shifts overlapping runs of notes lying outside the instrument's
 * range by whole octaves and moves each note's end with it. Two helpers write tracks as short
 * texts and read them back, so each case compares lists of strings. The manager gets no MIDI
 * output because only this method is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ColecaoPtr.h"
#include "instruments/InstrumentoCordas.h"
#include "playback/GerenciadorExecucao.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoVolumeMidi.h"

namespace {

using Eventos = ColecaoPtr<EventoSequenciamentoMidi>;

// Lowest note E2 (40), highest 83: the top string E4 (64) at its 20th fret.
const InstrumentoCordas violao20("Viol\xE3o", "", 6, 20, 4, 24, {40, 45, 50, 55, 59, 64}, true);
// From 60 to 65: narrower than an octave.
const InstrumentoCordas estreito("Estreito", "", 4, 6, 4, 24, {60, 60, 60, 60}, true);
// Default-constructed with no strings, for the case where there is no range at all.
const InstrumentoCordas semCordas;

// A track written as text: "+n@t" a note start of n at tick t, "-n@t" its end, "v@t" a volume.
Eventos trilha(const std::vector<std::string>& notas) {
    Eventos eventos;
    for (const std::string& s : notas) {
        int tick = std::stoi(s.substr(s.find('@') + 1));
        if (s[0] == '+') {
            eventos.addElement(std::make_unique<EventoNoteOnMidi>(tick, 0, std::stoi(s.substr(1)), 100));
        } else if (s[0] == '-') {
            eventos.addElement(std::make_unique<EventoNoteOffMidi>(tick, 0, std::stoi(s.substr(1))));
        } else {
            eventos.addElement(std::make_unique<EventoVolumeMidi>(tick, 0, 90));
        }
    }
    return eventos;
}

// The inverse of trilha: anything that is neither a note start nor a note end prints as a volume.
std::vector<std::string> texto(const Eventos& eventos) {
    std::vector<std::string> s;
    for (int i = 0; i < eventos.size(); ++i) {
        const Evento* e = eventos.getElement(i);
        std::string tick = "@" + std::to_string(e->getInstante());
        if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(e)) {
            s.push_back("+" + std::to_string(on->getFrequencia()) + tick);
        } else if (const auto* off = dynamic_cast<const EventoNoteOffMidi*>(e)) {
            s.push_back("-" + std::to_string(off->getFrequencia()) + tick);
        } else {
            s.push_back("v" + tick);
        }
    }
    return s;
}

TEST(GerenciadorExecucaoOitavasTest, RunsOfNotesOutsideTheRangeMoveByWholeOctavesWithTheirEnds) {
    struct Caso {
        const char* nome;
        std::vector<std::string> antes;
        std::vector<std::string> depois;
    };
    // Worked numbers for the 40 to 83 range: 28 ends 24 higher at 52, though 28 + 12 would be the
    // lowest note itself. 35 and 30 both move 12 because 30 + 12 = 42 is enough. 90 comes down to
    // 78 and 95 to 71. 20 and 39 move 24 together, to 44 and 63.
    const std::vector<Caso> casos = {
        {"exactly an octave below moves two", {"+28@0", "-28@10"}, {"+52@0", "-52@10"}},
        {"a run moves by its farthest note",
         {"+35@0", "-35@5", "+30@5", "-30@10"},
         {"+47@0", "-47@5", "+42@5", "-42@10"}},
        {"above the range moves down", {"+90@0", "-90@10"}, {"+78@0", "-78@10"}},
        {"notes in range stay and split runs",
         {"+30@0", "-30@4", "+60@4", "-60@8", "+95@8", "-95@12"},
         {"+42@0", "-42@4", "+60@4", "-60@8", "+71@8", "-71@12"}},
        {"a run below then a run above each move their own way",
         {"+30@0", "+90@4", "-30@8", "-90@8"},
         {"+42@0", "+78@4", "-42@8", "-78@8"}},
        {"a note end is found beyond the run",
         {"+30@0", "+60@4", "v@6", "-60@8", "-30@20"},
         {"+42@0", "+60@4", "v@6", "-60@8", "-42@20"}},
        {"the list is sorted first", {"-30@10", "+30@0"}, {"+42@0", "-42@10"}},
        {"a run wider than the range is moved again until it fits",
         {"+20@0", "+39@1", "-20@5", "-39@5"},
         {"+44@0", "+63@1", "-44@5", "-63@5"}},
    };
    GerenciadorExecucao gerenciador(nullptr, []() -> const InstrumentoCordas& { return violao20; });
    for (const Caso& caso : casos) {
        Eventos eventos = trilha(caso.antes);
        // Each of these cases expects true; the two tests below expect false when the range cannot
        // hold a note or when there is no range.
        EXPECT_TRUE(gerenciador.ajustarOitavas(eventos)) << caso.nome;
        EXPECT_EQ(texto(eventos), caso.depois) << caso.nome;
    }
}

TEST(GerenciadorExecucaoOitavasTest, ARangeNarrowerThanAnOctaveEndsWithEachEndStillMatchingItsStart) {
    GerenciadorExecucao gerenciador(nullptr, []() -> const InstrumentoCordas& { return estreito; });
    // 55 fits neither below 60 nor, an octave up, below 66: it would bounce for ever.
    Eventos eventos = trilha({"+55@0", "-55@10", "+62@10", "-62@20"});
    // Here the result is false, and the 55 may stay at 55 or be raised to 67; either way its end
    // must carry the same number.
    EXPECT_FALSE(gerenciador.ajustarOitavas(eventos));
    std::vector<std::string> depois = texto(eventos);
    ASSERT_EQ(depois.size(), 4u);
    EXPECT_TRUE(depois[0] == "+55@0" || depois[0] == "+67@0") << depois[0];
    // The expected end is built from the two digits of the start, so its end has to agree with
    // wherever 55 ended up.
    EXPECT_EQ(depois[1], "-" + depois[0].substr(1, 2) + "@10");
    EXPECT_EQ(depois[2], "+62@10");
    EXPECT_EQ(depois[3], "-62@20");
}

TEST(GerenciadorExecucaoOitavasTest, AnInstrumentWithNoStringsLeavesTheTrackAsItIs) {
    GerenciadorExecucao gerenciador(nullptr, []() -> const InstrumentoCordas& { return semCordas; });
    Eventos eventos = trilha({"+20@0", "-20@10"});
    // No strings means no range: false is returned and nothing moves.
    EXPECT_FALSE(gerenciador.ajustarOitavas(eventos));
    EXPECT_EQ(texto(eventos), (std::vector<std::string>{"+20@0", "-20@10"}));
}

} // namespace
