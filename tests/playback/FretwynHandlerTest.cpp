/*
 * Checks FretwynHandler, which turns song events into MIDI messages and into calls on the
 * fretboard windows, recorded here by FachadaGUIFake. A chord event gives it a voicing for the
 * current string instrument, and each right-hand stroke picks the string of its finger and sounds
 * that string's note on the handler's channel 15. Solo notes sound from the tuning, and track
 * events sound on their own channels. sincronizar rebuilds chord and tempo after a seek, from the
 * song given to setCancao or setMusica. What the fake's instrumentoTrilhaSelecionado says is
 * followed decides what the fretboard shows.
 */
#include <gtest/gtest.h>

#include "song/EventoSoloExibicaoOff.h"
#include "song/EventoSoloExibicaoOn.h"

#include <memory>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/SequenciaPtr.h"
#include "instruments/InstrumentoCordas.h"
#include "playback/FretwynHandler.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "playback/VisualChordEvent.h"
#include "song/EventoAcorde.h"
#include "song/EventoAndamento.h"
#include "song/EventoDedilhado.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/EventoVolumeMidi.h"
#include "song/Musica.h"

namespace {

using Mensagens = std::vector<MensagemMidi>;
using Chamadas = std::vector<std::string>;

// MIDI note numbers on the guitar tuning below: 48 is fret 3 of string 1 (45 + 3), 52 is fret 2 of
// string 2 (50 + 2) and 53 is fret 3 of string 2.
constexpr int C3 = 48;
constexpr int E3 = 52;
constexpr int F3 = 53;
// A fret or finger of -1 marks a string that is not played.
constexpr int X = -1;
// Note-on status for channel 15, 0x90 + 15. A note end is sent as this status with velocity 0.
constexpr uint8_t noteOn15 = 0x9F;

// Six strings with open notes 40, 45, 50, 55, 59 and 64, with string 0 the lowest.
const InstrumentoCordas violao("Viol\xE3o", "", 6, 12, 4, 24, {40, 45, 50, 55, 59, 64}, true);
const InstrumentoCordas cavaquinho("Cavaquinho", "", 4, 12, 4, 24, {62, 67, 71, 74}, true);

// The key a chord event carries, built from frets and left-hand fingers.
int64_t chave(const std::vector<int>& casas, const std::vector<int>& dedos) {
    return PosicaoHarmonicaInstrumentoCordas("", casas, dedos).getChave();
}

// C as x32010 on the guitar.
const int64_t chaveDo = chave({X, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0});
// Bb as the barre x13331.
const int64_t chaveSiBemol = chave({X, 1, 3, 3, 3, 1}, {6, 1, 3, 3, 3, 1});
// What a solo period starts with: no string played.
const int64_t chaveMuda = chave({X, X, X, X, X, X}, {6, 6, 6, 6, 6, 6});

// Each test gets a handler on channel 15. It asks for its instrument through the lambda on every
// use, so a test can point instrumento at the cavaquinho before sending events.
class FretwynHandlerTest : public ::testing::Test {
protected:
    FretwynHandlerTest()
        : catalogo(std::make_shared<RecordingMidiCatalog>(1)), saida(catalogo),
          handler(15, &saida, [this]() -> const InstrumentoCordas& { return *instrumento; }) {
        // Starts each test with an empty message log.
        enviadas().clear();
    }
    // The messages recorded for the driver that the output uses.
    Mensagens& enviadas() { return catalogo->registro(saida.getIndiceDriver()).mensagens; }
    // The C shape x32010 on the guitar.
    void posicaoDo() {
        executar(EventoAcorde(0, "C", chaveDo));
        // A chord event also sends messages and fretboard calls. Clearing both leaves a test with
        // only what comes after the C voicing.
        enviadas().clear();
        fachada->chamadas.clear();
    }
    void executar(Evento&& evento) { handler.executar(&evento); }
    // A note-on with velocity 0 on channel 15 for every note from 0 to 127. This is what a chord
    // event sends to stop the previous chord.
    Mensagens silenciarAcompanhamento() {
        Mensagens todas;
        for (int n = 0; n < 128; ++n) {
            todas.push_back({noteOn15, static_cast<uint8_t>(n), 0});
        }
        return todas;
    }

    FachadaGUIFake::Instalada fachada;
    std::shared_ptr<RecordingMidiCatalog> catalogo;
    SaidaMIDI saida;
    // Read by the constructor's lambda on every call, so reassigning it changes the handler's
    // instrument.
    const InstrumentoCordas* instrumento = &violao;
    FretwynHandler handler;
};

// In each expected vector the lowest played string holds 5 and muted strings hold 6. A string
// whose fret or finger is -1 counts as muted. With six or seven strings and the lowest one played,
// the next string also gets 6 before 1 to 4 follow. With four strings, or when the 5 falls on a
// higher string, 1 follows 5 directly. A seventh played string wraps to 0.
TEST(FretwynHandlerDedosTest, TheLowestPlayedStringTakesTheThumbAndTheOthersTheFingersInTurn) {
    struct Caso {
        const char* nome;
        std::vector<int> dedos;
        std::vector<int> casas;
        int cordas;
        std::vector<int> esperado;
    };
    const std::vector<Caso> casos = {
        {"six strings played", {1, 3, 4, 2, 1, 1}, {3, 5, 5, 4, 3, 3}, 6, {5, 6, 1, 2, 3, 4}},
        {"lowest string muted", {6, 3, 2, 0, 1, 0}, {X, 3, 2, 0, 1, 0}, 6, {6, 5, 1, 2, 3, 4}},
        {"two lowest muted", {6, 6, 0, 2, 3, 1}, {X, X, 0, 2, 3, 2}, 6, {6, 6, 5, 1, 2, 3}},
        {"a fret of -1 or a finger of -1 plays nothing", {0, -1, 0, 0}, {X, 2, 0, 0}, 4, {6, 6, 5, 1}},
        {"four strings keep the second string", {0, 0, 0, 0}, {0, 0, 0, 0}, 4, {5, 1, 2, 3}},
        {"the fingers wrap after the little finger",
         {0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0},
         7,
         {5, 6, 1, 2, 3, 4, 0}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(FretwynHandler::atribuirDedosMaoDireita(caso.dedos, caso.casas, caso.cordas), caso.esperado)
            << caso.nome;
    }
}

// With x32010 the fingers are [6 5 1 2 3 4]. Finger 5 plays string 1 at fret 3 (45 + 3 = 48), and
// finger 1 plays string 2 at fret 2 (50 + 2 = 52). A stroke with a velocity lights its finger; one
// without ends the note and puts the finger out.
TEST_F(FretwynHandlerTest, AStrokeSoundsTheNoteOfTheStringItsFingerPlaysAndLightsTheFinger) {
    posicaoDo();
    executar(EventoDedilhado(0, 5, 100));
    executar(EventoDedilhado(12, 5));
    executar(EventoDedilhado(12, 1, 90));
    EXPECT_EQ(enviadas(), (Mensagens{{noteOn15, C3, 100}, {noteOn15, C3, 0}, {noteOn15, E3, 90}}));
    EXPECT_EQ(fachada->chamadas, (Chamadas{"acenderDedoMaoDireita(5, 1)", "apagarDedoMaoDireita(5, 1)",
                                           "acenderDedoMaoDireita(1, 2)"}));
}

TEST_F(FretwynHandlerTest, StrokesWithNoStringOrNoVoicingAreDropped) {
    posicaoDo();
    // Finger 6 is on the muted lowest string of x32010, and fingers -1 and 0 appear on no string.
    executar(EventoDedilhado(0, 6, 100));
    executar(EventoDedilhado(0, -1, 100));
    executar(EventoDedilhado(0, 0, 100));
    // With no voicing, even finger 5 finds no string.
    handler.liberarPosicao();
    executar(EventoDedilhado(0, 5, 100));
    EXPECT_TRUE(enviadas().empty());
    EXPECT_TRUE(fachada->chamadas.empty());
}

TEST_F(FretwynHandlerTest, FollowingATrackStrokesSoundWithoutLightingButAnEndStillPutsTheFingerOut) {
    posicaoDo();
    // With item 2 followed, finger 2 still sounds string 3 open at 55. Only the finger's going out
    // reaches the fretboard.
    fachada->instrumentoTrilhaSelecionado = 2;
    executar(EventoDedilhado(0, 2, 100));
    executar(EventoDedilhado(10, 2));
    EXPECT_EQ(enviadas(), (Mensagens{{noteOn15, 55, 100}, {noteOn15, 55, 0}}));
    EXPECT_EQ(fachada->chamadas, (Chamadas{"apagarDedoMaoDireita(2, 3)"}));
}

// Open strings on the cavaquinho give fingers [5 1 2 3]. Finger 3 plays string 3 at 74, and finger
// 4, absent from the four strings, plays nothing.
TEST_F(FretwynHandlerTest, OnAFourStringInstrumentAFingerIsLookedForAmongItsFourStrings) {
    instrumento = &cavaquinho;
    executar(EventoAcorde(0, "C6", chave({0, 0, 0, 0}, {0, 0, 0, 0})));
    enviadas().clear();
    EXPECT_EQ(handler.getDedosMaoDireita(), (std::vector<int>{5, 1, 2, 3}));
    executar(EventoDedilhado(0, 3, 80));
    executar(EventoDedilhado(0, 4, 80));
    EXPECT_EQ(enviadas(), (Mensagens{{noteOn15, 74, 80}}));
}

// After the slot and posicao, mostrarAcorde gets 0, 0 for C and 10, 1 for Bb, the root and flat
// the case names refer to, then the finger vector. When a track is followed only
// selecionarAcordeLetra is called. Bb x13331 sounds 45+1, 50+3, 55+3, 59+3 and 64+1, with string 0
// muted.
TEST_F(FretwynHandlerTest, AChordEventTakesItsVoicingShowsItAndSilencesThePreviousChord) {
    struct Caso {
        const char* nome;
        int seguido;
        EventoAcorde evento;
        std::vector<int> notas;
        Chamadas chamadas;
    };
    // Tick 100 lies in slot 3 (ticks 96 to 143).
    const std::vector<Caso> casos = {
        {"C followed",
         0,
         EventoAcorde(100, "C", chaveDo),
         {X, C3, E3, 55, 60, 64},
         {"mostrarAcorde(3, posicao, 0, 0, [6 5 1 2 3 4])", "selecionarAcordeLetra(3)"}},
        {"Bb followed: root and flat",
         0,
         EventoAcorde(100, "Bb", chaveSiBemol),
         {X, 46, 53, 58, 62, 65},
         {"mostrarAcorde(3, posicao, 10, 1, [6 5 1 2 3 4])", "selecionarAcordeLetra(3)"}},
        {"C while a track is followed",
         2,
         EventoAcorde(100, "C", chaveDo),
         {X, C3, E3, 55, 60, 64},
         {"selecionarAcordeLetra(3)"}},
    };
    for (const Caso& caso : casos) {
        fachada->instrumentoTrilhaSelecionado = caso.seguido;
        fachada->chamadas.clear();
        enviadas().clear();
        // executar takes a non-const Evento pointer while the case is const, so each round runs a
        // clone.
        std::unique_ptr<Evento> evento = caso.evento.clonar();
        handler.executar(evento.get());
        ASSERT_NE(handler.getPosicao(), nullptr) << caso.nome;
        EXPECT_EQ(handler.getPosicao()->getNome(), caso.evento.getNome()) << caso.nome;
        EXPECT_EQ(handler.getNotas(), caso.notas) << caso.nome;
        EXPECT_EQ(fachada->chamadas, caso.chamadas) << caso.nome;
        // Also when the voicing is unchanged, everything the previous chord left sounding stops.
        EXPECT_EQ(enviadas(), silenciarAcompanhamento()) << caso.nome;
    }
}

// A VisualChordEvent, which a solo lays in place of a chord, takes no voicing even though it
// carries the C key. The handler drops its voicing and notes, only frames slot 3, and still
// silences the previous chord.
TEST_F(FretwynHandlerTest, AChordInsideASoloIsOnlyFramedAndDropsTheVoicing) {
    posicaoDo();
    executar(VisualChordEvent(100, "G", chaveDo));
    EXPECT_EQ(handler.getPosicao(), nullptr);
    EXPECT_TRUE(handler.getNotas().empty());
    EXPECT_EQ(fachada->chamadas, (Chamadas{"selecionarAcordeLetra(3)"}));
    EXPECT_EQ(enviadas(), silenciarAcompanhamento());
}

TEST_F(FretwynHandlerTest, NoStrokeSoundsFromASoloPeriodsStartUntilTheNextChord) {
    posicaoDo();
    // The empty chord with chaveMuda, as laid at the start of a solo period, leaves every finger
    // with no string to play, so none of the six strokes sounds.
    executar(EventoAcorde(96, "", chaveMuda));
    enviadas().clear();
    for (int linha = 0; linha < 6; ++linha) {
        executar(EventoDedilhado(100, linha, 100));
    }
    EXPECT_TRUE(enviadas().empty());
    // The next chord brings a voicing back, so finger 5 sounds C3 again.
    executar(EventoAcorde(192, "C", chaveDo));
    enviadas().clear();
    executar(EventoDedilhado(200, 5, 100));
    EXPECT_EQ(enviadas(), (Mensagens{{noteOn15, C3, 100}}));
}

// liberarPosicao clears the voicing, while the six notes of x32010 stay readable.
TEST_F(FretwynHandlerTest, StoppingDropsTheVoicingButKeepsItsNotes) {
    posicaoDo();
    handler.liberarPosicao();
    EXPECT_EQ(handler.getPosicao(), nullptr);
    EXPECT_EQ(handler.getNotas().size(), 6u);
}

// Tempo and lyric mark events, and the compass and position updates, only reach the windows.
// selecionarSilaba receives the mark's first argument, 150.
TEST_F(FretwynHandlerTest, TempoSyllableAndPositionGoToTheWindows) {
    executar(EventoAndamento(96, 100));
    executar(EventoMarcacaoLetra(150, 4, 3, 1));
    handler.atualizarCompasso(192);
    handler.atualizarPosicao(96);
    EXPECT_EQ(fachada->chamadas, (Chamadas{"setAndamento(100)", "selecionarSilaba(150)",
                                           "atualizarCompasso(192)", "atualizarPosicao(96)"}));
    EXPECT_TRUE(enviadas().empty());
}

// Track events keep their own channel: 0x90 + 3 gives 0x93, a note-off becomes velocity 0, and a
// volume event is controller 7 on 0xB0 + 3. The generic 176 on channel 3 gives status 179.
TEST_F(FretwynHandlerTest, TrackEventsSoundOnTheirOwnChannels) {
    executar(EventoNoteOnMidi(0, 3, 60, 90));
    executar(EventoNoteOffMidi(0, 3, 60));
    executar(EventoVolumeMidi(0, 3, 100));
    executar(EventoGenericoMidi(0, 176, 3, 10, 64));
    EXPECT_EQ(enviadas(), (Mensagens{{0x93, 60, 90}, {0x93, 60, 0}, {0xB3, 7, 100}, {179, 10, 64}}));
    EXPECT_TRUE(fachada->chamadas.empty());
}

// A solo note is its fret plus the open note of its string: fret 3 on string 2 is 50 + 3 = 53, and
// fret 1 on string 1 is 45 + 1 = 46, both on channel 15. Only the first pair, sent under the
// fake's initial setting, is shown. With item 2 followed, the second pair sounds but is not shown.
TEST_F(FretwynHandlerTest, SoloNotesSoundOnTheHandlersChannelFromTheTuningAndShowWhenFollowingTheInstrument) {
    executar(EventoSoloOn(3, 2, 0, 1, 120));
    executar(EventoSoloOff(3, 2, 24));
    fachada->instrumentoTrilhaSelecionado = 2;
    executar(EventoSoloOn(1, 1, 48, 1, 110));
    executar(EventoSoloOff(1, 1, 60));
    EXPECT_EQ(enviadas(),
              (Mensagens{{noteOn15, F3, 120}, {noteOn15, F3, 0}, {noteOn15, 46, 110}, {noteOn15, 46, 0}}));
    EXPECT_EQ(fachada->chamadas, (Chamadas{"mostrarNotaSolo(3, 2, 1)", "apagarNotaSolo(3, 2)"}));
}

// Display notes call the fretboard for both -1 and item 2, and never send MIDI.
TEST_F(FretwynHandlerTest, DisplayNotesAreShownWhateverIsFollowedAndNeverSound) {
    for (int seguido : {-1, 2}) {
        fachada->chamadas.clear();
        fachada->instrumentoTrilhaSelecionado = seguido;
        executar(EventoSoloExibicaoOn(5, 1, 0, 3));
        executar(EventoSoloExibicaoOff(5, 1, 24));
        EXPECT_EQ(fachada->chamadas, (Chamadas{"mostrarNotaSolo(5, 1, 3)", "apagarNotaSolo(5, 1)"})) << seguido;
    }
    EXPECT_TRUE(enviadas().empty());
}

// On the four-string cavaquinho, string -1, string 4 and an off on string 5 are skipped. A plain
// EventoSolo, neither on nor off, sends nothing and calls nothing.
TEST_F(FretwynHandlerTest, ASoloNoteWithNoStringOrOnAStringTheInstrumentLacksIsSkipped) {
    instrumento = &cavaquinho;
    executar(EventoSoloOn(3, -1, 0, 1, 120));
    executar(EventoSoloOn(3, 4, 0, 1, 120));
    executar(EventoSoloOff(3, 5, 10));
    executar(EventoSolo(3, 2, 10));
    EXPECT_TRUE(enviadas().empty());
    EXPECT_TRUE(fachada->chamadas.empty());
}

// A song with C on slot 1, G on slot 5 inside a solo over slots 5 to 8, Am on slot 9, and tempo 90
// from slot 3.
class FretwynHandlerSincronizarTest : public FretwynHandlerTest {
protected:
    // Every chord gets the x32010 shape whatever its name, so any seek that takes a voicing yields
    // the C notes.
    FretwynHandlerSincronizarTest() {
        for (auto [slot, nome] : {std::pair{1, "C"}, std::pair{5, "G"}, std::pair{9, "Am"}}) {
            PosicaoHarmonicaInstrumentoCordas posicao(nome, std::vector<int>{X, 3, 2, 0, 1, 0},
                                                      std::vector<int>{6, 3, 2, 0, 1, 0});
            acordes.inserir(Instante(slot), &posicao);
        }
        andamentos.inserir(Instante(3), 90);
        // The third member answers whether a slot lies inside a solo, here slots 5 to 8.
        handler.setCancao({&acordes, &andamentos, [](Instante i) { return Instante(5) <= i && i <= Instante(8); }});
    }
    SequenciaPtr<PosicaoHarmonica, Instante> acordes;
    Sequencia<int, Instante> andamentos;
};

// Slots are 48 ticks from slot 1 at tick 0, so ticks 150, 60, 250 and 400 fall in slots 4, 2, 6
// and 9. Tempo 90 is set only when the seek lands at or after slot 3. Am reports 9, 0 where C
// reports 0, 0.
TEST_F(FretwynHandlerSincronizarTest, ASeekTakesTheChordInForceAndTheTempoInForce) {
    struct Caso {
        const char* nome;
        int tick;
        int seguido;
        const char* acorde;
        Chamadas chamadas;
    };
    const std::vector<Caso> casos = {
        {"slot 4 under C, after the tempo", 150, 0, "C",
         {"mostrarAcorde(4, posicao, 0, 0, [6 5 1 2 3 4])", "selecionarAcordeLetra(4)", "setAndamento(90)"}},
        {"slot 2 under C, before any tempo", 60, 0, "C", {"mostrarAcorde(2, posicao, 0, 0, [6 5 1 2 3 4])",
                                                          "selecionarAcordeLetra(2)"}},
        {"following a track only frames the chord", 150, 2, "C", {"selecionarAcordeLetra(4)", "setAndamento(90)"}},
        {"in the solo no voicing is taken", 250, 0, nullptr, {"selecionarAcordeLetra(6)", "setAndamento(90)"}},
        {"after the solo", 400, 0, "Am",
         {"mostrarAcorde(9, posicao, 9, 0, [6 5 1 2 3 4])", "selecionarAcordeLetra(9)", "setAndamento(90)"}},
    };
    for (const Caso& caso : casos) {
        // Each round starts from the C voicing with a clear log, so a case with no chord shows the
        // seek dropping it.
        posicaoDo();
        fachada->instrumentoTrilhaSelecionado = caso.seguido;
        handler.sincronizar(caso.tick);
        if (caso.acorde) {
            ASSERT_NE(handler.getPosicao(), nullptr) << caso.nome;
            EXPECT_EQ(handler.getPosicao()->getNome(), caso.acorde) << caso.nome;
            EXPECT_EQ(handler.getNotas(), (std::vector<int>{X, C3, E3, 55, 60, 64})) << caso.nome;
        } else {
            EXPECT_EQ(handler.getPosicao(), nullptr) << caso.nome;
            EXPECT_TRUE(handler.getNotas().empty()) << caso.nome;
        }
        EXPECT_EQ(fachada->chamadas, caso.chamadas) << caso.nome;
        // A seek sounds nothing.
        EXPECT_TRUE(enviadas().empty()) << caso.nome;
    }
}

// With C removed, the first chord is G on slot 5, so tick 0 has none. Slot 1 also lies before the
// tempo on slot 3, so no call is made.
TEST_F(FretwynHandlerSincronizarTest, ASeekBeforeTheFirstChordDropsTheVoicingAndSetsNoTempo) {
    acordes.remover(Instante(1));
    posicaoDo();
    handler.sincronizar(0);
    EXPECT_EQ(handler.getPosicao(), nullptr);
    EXPECT_TRUE(handler.getNotas().empty());
    EXPECT_TRUE(fachada->chamadas.empty());
}

// Tick 0 lies in slot 1, under C.
TEST_F(FretwynHandlerSincronizarTest, TheSeekedVoicingIsTheHandlersOwnCopy) {
    handler.sincronizar(0);
    // The song's chords go (an edit, a new song) while the voicing keeps sounding its strokes.
    acordes.limpar();
    executar(EventoDedilhado(0, 5, 100));
    EXPECT_EQ(enviadas(), (Mensagens{{noteOn15, C3, 100}}));
    EXPECT_EQ(handler.getPosicao()->getNome(), "C");
}

// setMusica reads chords and solos from a Musica. Tick 48 is slot 2, under C, while 4 * 48 = 192
// is slot 5, inside the solo from slot 5 to 6, where no voicing is taken.
TEST_F(FretwynHandlerTest, ASeekReadsTheSongsChordsTempiAndSolos) {
    TestSupport::usarIdioma("English");
    Musica musica;
    PosicaoHarmonicaInstrumentoCordas c("C", std::vector<int>{X, 3, 2, 0, 1, 0}, std::vector<int>{6, 3, 2, 0, 1, 0});
    musica.getSequenciaAcordes().inserir(Instante(1), &c);
    musica.getSequenciaAcordes().inserir(Instante(5), &c);
    musica.getSequenciaSolos().inserir(PeriodoInstante(Instante(5), Instante(6)), ColecaoEventoSolo());
    handler.setMusica(musica);
    handler.sincronizar(48);
    EXPECT_NE(handler.getPosicao(), nullptr);
    // A new song plays at 120 from slot 1.
    EXPECT_EQ(fachada->chamadasDe("setAndamento"), Chamadas{"setAndamento(120)"});
    handler.sincronizar(4 * 48);
    EXPECT_EQ(handler.getPosicao(), nullptr);
}

} // namespace
