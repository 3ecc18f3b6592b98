/*
 * Checks how GerenciadorExecucao assembles a song into events by tick. montar takes the Partes and
 * a start slot; Partes holds patterns, chords and tempi by slot, solo periods, lyric marks, MIDI
 * tracks, a volume and an end slot. getEventos and getDuracao then give the laid events and the
 * length. The fixture fills those sequences, runs montar from slot 1 and lists every event through
 * TextoEvento, so each test compares an ordered list of "kind name@tick" texts. Slots are 48 ticks
 * long, and slot 1 starts at tick 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "TextoEvento.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/SequenciaPtr.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/Padrao.h"
#include "playback/GerenciadorExecucao.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "song/EventoAcorde.h"
#include "song/EventoDedilhado.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

using Textos = std::vector<std::string>;

constexpr int X = -1;

const InstrumentoCordas violao("Viol\xE3o", "", 6, 12, 4, 24, {40, 45, 50, 55, 59, 64}, true);

// A pattern of duracao ticks with its chord times; "+5@0" a note start on row 5 at tick 0,
// "-5@40" its end.
Padrao padrao(int duracao, std::vector<int32_t> temposAcordes, const std::vector<std::string>& notas) {
    ColecaoPtr<Evento> eventos;
    for (const std::string& n : notas) {
        // In a text like "+5@0", the part before '@' gives row 5 and the part after gives tick 0.
        // A leading '+' makes a stroke with velocity 100; anything else makes a stroke end.
        int linha = std::stoi(n.substr(1, n.find('@') - 1));
        int tick = std::stoi(n.substr(n.find('@') + 1));
        if (n[0] == '+') {
            eventos.addElement(std::make_unique<EventoDedilhado>(tick, linha, 100));
        } else {
            eventos.addElement(std::make_unique<EventoDedilhado>(tick, linha));
        }
    }
    return Padrao("Teste", "P", 1, duracao, 1, {4, 4}, std::move(temposAcordes), eventos, false);
}

class GerenciadorExecucaoMontagemTest : public ::testing::Test {
protected:
    GerenciadorExecucaoMontagemTest()
        : catalogo(std::make_shared<RecordingMidiCatalog>(1)), saida(catalogo),
          gerenciador(&saida, []() -> const InstrumentoCordas& { return violao; }) {
        // Partes holds pointers to the fixture's sequences, so they must stay alive across every
        // montar call.
        partes.padroes = &padroes;
        partes.acordes = &acordes;
        partes.andamentos = &andamentos;
    }
    void acorde(int slot, const std::string& nome) {
        // Every chord uses the x32010 shape; only the name differs.
        PosicaoHarmonicaInstrumentoCordas posicao(nome, std::vector<int>{X, 3, 2, 0, 1, 0},
                                                  std::vector<int>{6, 3, 2, 0, 1, 0});
        acordes.inserir(Instante(slot), &posicao);
    }
    // Assembles from slot 1 and lists every event tick by tick, up to two slots past the end.
    Textos montar(int fim) {
        partes.fim = Instante(fim);
        gerenciador.montar(partes, 1);
        Textos todos;
        // Ticks run up to getDuracao() + 96, two 48-tick slots past the end, so any event laid
        // just after the end would show.
        for (int tick = 0; tick <= gerenciador.getDuracao() + 96; ++tick) {
            for (const std::string& t : TextoEvento::descrever(gerenciador.getEventos(tick))) {
                todos.push_back(t);
            }
        }
        return todos;
    }
    // The events of the kind named by prefixo.
    static Textos so(const Textos& todos, const std::string& prefixo) {
        Textos escolhidos;
        for (const std::string& t : todos) {
            // rfind from position 0 can only match at the start, so this keeps the texts that
            // begin with prefixo.
            if (t.rfind(prefixo, 0) == 0) {
                escolhidos.push_back(t);
            }
        }
        return escolhidos;
    }

    FachadaGUIFake::Instalada fachada;
    std::shared_ptr<RecordingMidiCatalog> catalogo;
    SaidaMIDI saida;
    GerenciadorExecucao gerenciador;
    Sequencia<Padrao, Instante> padroes;
    SequenciaPtr<PosicaoHarmonica, Instante> acordes;
    Sequencia<int, Instante> andamentos;
    GerenciadorExecucao::Partes partes;
};

// A 192-tick pattern spans four slots, so it plays twice in eight slots. The second pass adds 192
// to each stroke: 90 to 282, 96 to 288 and 190 to 382. G on slot 5 falls on tick 192. At tick 0
// the chord comes before the tempo, and both come before the strokes.
TEST_F(GerenciadorExecucaoMontagemTest, TempoChordsAndStrokesOfTwoBarsInTickOrder) {
    andamentos.inserir(Instante(1), 100);
    padroes.inserir(Instante(1), padrao(192, {0}, {"+5@0", "-5@90", "+1@96", "-1@190"}));
    acorde(1, "C");
    acorde(5, "G");
    EXPECT_EQ(montar(8),
              (Textos{"acorde C@0", "andamento 100@0", "dedo+5@0", "dedo-5@90", "dedo+1@96", "dedo-1@190",
                      "acorde G@192", "dedo+5@192", "dedo-5@282", "dedo+1@288", "dedo-1@382"}));
    EXPECT_EQ(gerenciador.getDuracao(), 8 * 48);
}

// Slot 5 starts at tick 192. Chord time 12 of the slot 1 pattern gives 204 for the tempo, and
// chord time 24 of the slot 5 pattern gives 216 for the chord.
TEST_F(GerenciadorExecucaoMontagemTest, TheChordTimeOfThePatternPlacesTempoAndChord) {
    // The tempo takes the pattern in force before its slot, the chord the slot's own.
    padroes.inserir(Instante(1), padrao(192, {12}, {}));
    padroes.inserir(Instante(5), padrao(192, {24}, {}));
    andamentos.inserir(Instante(5), 90);
    acorde(5, "G");
    EXPECT_EQ(montar(8), (Textos{"andamento 90@204", "acorde G@216"}));
}

// No pattern means no chord time, yet a tempo on slot 1 still lands on tick 0.
TEST_F(GerenciadorExecucaoMontagemTest, WithNoPatternYetATempoOnSlotOneFallsOnTickZero) {
    andamentos.inserir(Instante(1), 120);
    EXPECT_EQ(montar(4), (Textos{"andamento 120@0"}));
}

// The slot 3 pattern, from tick 96, has no chord time. So G on slot 3 is not laid, and neither is
// the tempo 80 on slot 4, which takes that pattern as the one in force before it. The pattern's
// strokes at 96 and 136 are still laid.
TEST_F(GerenciadorExecucaoMontagemTest, APatternWithNoChordTimeSilencesTempoAndChordButKeepsItsStrokes) {
    padroes.inserir(Instante(1), padrao(96, {0}, {"+5@0", "-5@40"}));
    acorde(1, "C");
    padroes.inserir(Instante(3), padrao(96, {}, {"+2@0", "-2@40"}));
    andamentos.inserir(Instante(4), 80);
    acorde(3, "G");
    EXPECT_EQ(montar(4), (Textos{"acorde C@0", "dedo+5@0", "dedo-5@40", "dedo+2@96", "dedo-2@136"}));
}

// The song ends at slot 4, tick 192. In the third case, the end at 60 and the next start share
// tick 60. The pass from 180 lays its start, but not its end at 240, which is past the song's end.
TEST_F(GerenciadorExecucaoMontagemTest, APatternRepeatsFromTheFirstSlotStartNotBeforeItsEnd) {
    struct Caso {
        const char* nome;
        int duracao;
        std::vector<std::string> notas;
        Textos esperado;
    };
    const std::vector<Caso> casos = {
        {"96 ticks repeat every two slots",
         96,
         {"+5@0", "-5@95"},
         {"dedo+5@0", "dedo-5@95", "dedo+5@96", "dedo-5@191"}},
        {"60 ticks ending early leave a gap up to tick 96",
         60,
         {"+5@0", "-5@59"},
         {"dedo+5@0", "dedo-5@59", "dedo+5@96", "dedo-5@155"}},
        {"60 ticks whose last event is at 60 repeat every 60",
         60,
         {"+5@0", "-5@60"},
         {"dedo+5@0", "dedo-5@60", "dedo+5@60", "dedo-5@120", "dedo+5@120", "dedo-5@180", "dedo+5@180"}},
        {"no length: the strokes are laid once", 0, {"+5@0", "-5@10"}, {"dedo+5@0", "dedo-5@10"}},
    };
    for (const Caso& caso : casos) {
        padroes.limpar();
        acordes.limpar();
        padroes.inserir(Instante(1), padrao(caso.duracao, {0}, caso.notas));
        acorde(1, "C");
        EXPECT_EQ(so(montar(4), "dedo"), caso.esperado) << caso.nome;
    }
}

TEST_F(GerenciadorExecucaoMontagemTest,
       EveryNoteEndOnTheNextSlotsFirstTickIsKeptWhenThePatternChangesOrTheSongEnds) {
    // The slot 1 notes end at 48, the first tick of slot 2, where another pattern takes over. The
    // slot 2 note ends at 96, where the song ends. Both sets of ends are kept, and the ends at 48
    // come before the new pattern's stroke at 48.
    padroes.inserir(Instante(1), padrao(48, {0}, {"+5@0", "+1@1", "+2@2", "-5@48", "-1@48", "-2@48"}));
    padroes.inserir(Instante(2), padrao(48, {0}, {"+3@0", "-3@48"}));
    acorde(1, "C");
    EXPECT_EQ(montar(2), (Textos{"acorde C@0", "dedo+5@0", "dedo+1@1", "dedo+2@2", "dedo-5@48", "dedo-1@48",
                                 "dedo-2@48", "dedo+3@48", "dedo-3@96"}));
}

// With the song ending at slot 3, G on slot 4 is out of reach, so not even the slot 3 pattern's
// strokes are laid.
TEST_F(GerenciadorExecucaoMontagemTest, NoSlotLaysStrokesBeforeAChordWithAChordTimeWasLaid) {
    // C falls under a pattern with no chord time: it is not laid.
    padroes.inserir(Instante(1), padrao(48, {}, {"+5@0", "-5@40"}));
    acorde(1, "C");
    padroes.inserir(Instante(3), padrao(48, {0}, {"+1@0", "-1@40"}));
    acorde(4, "G");
    EXPECT_EQ(montar(3), Textos{});
    // Slot 4 lays the pattern from its own start; those strokes come before the chord and find no
    // voicing to sound. The pattern then starts again at the next slot start after its end.
    EXPECT_EQ(montar(5), (Textos{"dedo+1@96", "dedo-1@136", "acorde G@144", "dedo+1@192", "dedo-1@232"}));
}

// The solo covers slots 2 and 3, ticks 48 to 143. An empty chord replaces the voicing at 48, G on
// slot 3 becomes only a visual event at 96, and Am on slot 5 is laid normally at 192. Solo note
// ticks count from the period's start, so 10 and 100 land on 58 and 148.
TEST_F(GerenciadorExecucaoMontagemTest, ASoloTakesTheVoicingAwayAndItsChordsAreOnlyFramed) {
    const int64_t muda =
        PosicaoHarmonicaInstrumentoCordas("", std::vector<int>(6, X), std::vector<int>(6, 6)).getChave();
    padroes.inserir(Instante(1), padrao(48, {0}, {"+5@0", "-5@40"}));
    acorde(1, "C");
    acorde(3, "G");
    acorde(5, "Am");
    ColecaoPtr<EventoSolo> notas;
    notas.addElement(std::make_unique<EventoSoloOn>(3, 2, 10, 1, 120));
    notas.addElement(std::make_unique<EventoSoloOff>(3, 2, 100));
    partes.solos.push_back({PeriodoInstante(Instante(2), Instante(3)), &notas});
    Textos todos = montar(5);
    EXPECT_EQ(so(todos, "acorde"), (Textos{"acorde C@0", "acorde @48", "acorde Am@192"}));
    EXPECT_EQ(so(todos, "visual"), (Textos{"visual G@96"}));
    EXPECT_EQ(so(todos, "solo"), (Textos{"soloOn 3/2@58", "soloOff 3/2@148"}));
    // The empty chord carries the key of a voicing that plays no string.
    ASSERT_FALSE(gerenciador.getEventos(48).empty());
    // The first event at tick 48 must be the empty chord.
    const auto* vazio = dynamic_cast<const EventoAcorde*>(gerenciador.getEventos(48).front());
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(static_cast<int64_t>(vazio->getCodigo()), muda);
}

// The mark at tick -1 is never laid. The others appear at their ticks, after the chord at tick 0.
TEST_F(GerenciadorExecucaoMontagemTest, LyricMarksFollowTheSortedEventsAndUnrecordedOnesNeverPlay) {
    acorde(1, "C");
    partes.marcacoes = {EventoMarcacaoLetra(0, 7, 3, 0), EventoMarcacaoLetra(-1, 12, 2, 0),
                        EventoMarcacaoLetra(60, 0, 4, 1)};
    EXPECT_EQ(montar(4), (Textos{"acorde C@0", "silaba 7@0", "silaba 0@60"}));
}

// Ending at slot 0, before slot 1 starts, gives length 0. The chord and tempo on slot 1 are not
// laid, while the lyric mark is.
TEST_F(GerenciadorExecucaoMontagemTest, ASongEndingBeforeTheFirstSlotHasNoLengthAndOnlyItsMarks) {
    acorde(1, "C");
    andamentos.inserir(Instante(1), 100);
    partes.marcacoes = {EventoMarcacaoLetra(0, 7, 3, 0)};
    EXPECT_EQ(montar(0), (Textos{"silaba 7@0"}));
    EXPECT_EQ(gerenciador.getDuracao(), 0);
}

// With song volume 100 and general volume 50, assembling sends a single message: controller 7 on
// channel 15 (0xB0 + 15) with value 50.
TEST_F(GerenciadorExecucaoMontagemTest, TheAccompanimentChannelTakesTheSongsVolume) {
    partes.volume = 100;
    saida.setVolumeGeral(50);
    catalogo->registro(saida.getIndiceDriver()).mensagens.clear();
    montar(4);
    EXPECT_EQ(catalogo->registro(saida.getIndiceDriver()).mensagens,
              (std::vector<MensagemMidi>{{0xBF, 7, 50}}));
}

class GerenciadorExecucaoTrilhasTest : public GerenciadorExecucaoMontagemTest {
protected:
    // The first two fields of a track entry are sent as controller 7 on that channel with that
    // volume, and the third is its start slot. The bass starts at slot 1, and the melody at slot
    // 3, tick 96.
    GerenciadorExecucaoTrilhasTest() {
        baixo.addElement(std::make_unique<EventoNoteOnMidi>(0, 2, 30, 90));
        baixo.addElement(std::make_unique<EventoNoteOffMidi>(24, 2, 30));
        melodia.addElement(std::make_unique<EventoNoteOnMidi>(0, 3, 64, 80));
        melodia.addElement(std::make_unique<EventoNoteOffMidi>(12, 3, 64));
        partes.trilhas = {{2, 90, Instante(1), &baixo}, {3, 70, Instante(3), &melodia}};
        partes.marcacoes = {EventoMarcacaoLetra(96, 5, 2, 0)};
        // Records which track each call asks for, and turns each note-on of the folded track into
        // a solo note on string 0 whose fret is the note minus 40.
        partes.gerarSoloExibicao = [this](int trilha, const ColecaoPtr<EventoSequenciamentoMidi>& dobrada) {
            pedidos.push_back(trilha);
            ColecaoPtr<EventoSolo> solo;
            for (int i = 0; i < dobrada.size(); ++i) {
                if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(dobrada.getElement(i))) {
                    // String 0 of the guitar, E2 = 40: the fret tells the note the generator was given.
                    solo.addElement(std::make_unique<EventoSoloOn>(on->getFrequencia() - 40, 0,
                                                                   on->getInstante(), 1, 120));
                }
            }
            return solo;
        };
        acorde(1, "C");
    }
    ColecaoPtr<EventoSequenciamentoMidi> baixo;
    ColecaoPtr<EventoSequenciamentoMidi> melodia;
    std::vector<int> pedidos;
};

// The melody is shifted to its start slot, so its note at 0 and 12 lands on 96 and 108, after the
// lyric mark at 96. Each track's volume goes out as controller 7, then the accompaniment's, and
// the solo generator is never called.
TEST_F(GerenciadorExecucaoTrilhasTest, TrackEventsFollowTheMarksTrackByTrackFromTheirStartSlots) {
    catalogo->registro(saida.getIndiceDriver()).mensagens.clear();
    EXPECT_EQ(montar(4), (Textos{"acorde C@0", "noteOn 2:30@0", "noteOff 2:30@24", "silaba 5@96",
                                 "noteOn 3:64@96", "noteOff 3:64@108"}));
    EXPECT_TRUE(pedidos.empty());
    EXPECT_EQ(catalogo->registro(saida.getIndiceDriver()).mensagens,
              (std::vector<MensagemMidi>{{0xB2, 7, 90}, {0xB3, 7, 70}, {0xBF, 7, 100}}));
}

TEST_F(GerenciadorExecucaoTrilhasTest,
       TheFollowedTrackShowsItsSoloFoldedIntoTheInstrumentJustBeforeItsOwnEvents) {
    // Item 2 of what the fretboard follows is track 0.
    fachada->instrumentoTrilhaSelecionado = 2;
    // The solo note comes right after the chord at tick 0 and before the track's own note-on.
    Textos todos = montar(4);
    EXPECT_EQ(pedidos, std::vector<int>{0});
    // 30 folded up an octave is 42: fret 2 of the low E. The track itself still plays 30.
    EXPECT_EQ(so(todos, "soloOn"), (Textos{"soloOn 2/0@0"}));
    EXPECT_EQ(Textos(todos.begin() + 1, todos.begin() + 4),
              (Textos{"soloOn 2/0@0", "noteOn 2:30@0", "noteOff 2:30@24"}));
}

TEST_F(GerenciadorExecucaoTrilhasTest, FollowingTheAccompanimentOrNothingShowsNoTrackSolo) {
    // With item 0 or 1 followed, the generator is never asked and no solo event is laid.
    for (int seguido : {0, 1}) {
        fachada->instrumentoTrilhaSelecionado = seguido;
        EXPECT_TRUE(so(montar(4), "solo").empty()) << seguido;
    }
    EXPECT_TRUE(pedidos.empty());
}

} // namespace
