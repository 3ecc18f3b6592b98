/*
 * Tests the song manager singleton, which edits one song object kept in place. The tests cover
 * replacing its contents, MIDI tracks, clearing and shifting slot ranges, and moving cells. They
 * also cover the clipboard singleton's copy, cut and paste, solo editor rows turned into events,
 * and pattern updates. Before each test the fixture resets the song by copying in an empty one. It
 * provides builders for chords and solos at given slots and readers that list a sequence's keys or
 * the solo periods, so expected states are written as plain vectors.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseRitmosTeste.h"
#include "OuvinteGravador.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "editors/IInformacaoAdicional.h"
#include "editors/SequenciaEventoEdicao.h"
#include "instruments/GerenciadorRitmos.h"
#include "song/AreaTransferenciaMusica.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/GerenciadorMusica.h"
#include "song/Trilha.h"

namespace {

using Chaves = std::vector<int>;
using Periodos = std::vector<std::pair<int, int>>;

class GerenciadorMusicaTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseRitmosTeste::usar();
        // setMusica copies into the existing song, as the first test checks, so references taken
        // from m() stay valid across resets.
        g().setMusica(Musica());
    }
    static GerenciadorMusica& g() { return GerenciadorMusica::getInstance(); }
    static Musica& m() { return g().getMusica(); }

    // A voicing named after its slot's chord, with a key of its own.
    static void acorde(int t, const std::string& nome = "C") {
        // The key 0x100 + t records the slot the chord was made for. A paste test later expects
        // 0x105 from slot 5.
        PosicaoHarmonicaInstrumentoCordas v(nome, 0x100 + t);
        m().getSequenciaAcordes().inserir(t, &v);
    }
    static void acordes(const Chaves& ts) {
        for (int t : ts) {
            acorde(t);
        }
    }
    static void solo(int inicio, int fim, int casa = 3) {
        ColecaoEventoSolo s;
        // Every solo holds the same note on at 0 and off at 48. Only the period and the fret
        // change from solo to solo.
        s.adicionarEvento(std::make_unique<EventoSoloOn>(casa, 1, 0, 1, 90));
        s.adicionarEvento(std::make_unique<EventoSoloOff>(casa, 1, 48));
        m().getSequenciaSolos().inserir(PeriodoInstante(inicio, fim), s);
    }
    // Lists the keys of any sequence in position order, so the expected states can be plain
    // vectors.
    template <class Seq> static Chaves chaves(const Seq& seq) {
        Chaves r;
        for (int p = 0; p < seq.getTamanho(); ++p) {
            r.push_back(seq.getIndexador(p).getValor());
        }
        return r;
    }
    static Periodos periodos() {
        Periodos r;
        const auto& s = m().getSequenciaSolos();
        for (int p = 0; p < s.getTamanho(); ++p) {
            r.emplace_back(s.getIndexador(p).getInicio().getValor(), s.getIndexador(p).getFim().getValor());
        }
        return r;
    }
    // Slot 1 holds the pattern a new song starts with, and the clearing test below shows that slot
    // 1 keeps it.
    static Padrao padraoInicial() { return m().getSequenciaPadroes().getElemento(1); }
};

TEST_F(GerenciadorMusicaTest, SetMusicaCopiesIntoTheSameSongAndKeepsItsListeners) {
    OuvinteGravador ouvinte;
    Musica& atual = m();
    atual.getNotificador()->addListener(&ouvinte);
    Musica outra;
    outra.setNome("Outra");
    PosicaoHarmonicaInstrumentoCordas v("G", 0x77);
    outra.getSequenciaAcordes().inserir(3, &v);
    // The contents of outra are copied into the current song object. Listeners registered on it
    // earlier stay attached and keep hearing later changes.
    g().setMusica(outra);
    EXPECT_EQ(&m(), &atual);
    EXPECT_EQ(m().getNome(), "Outra");
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({3}));
    ouvinte.tipos.clear();
    m().getSequenciaAcordes().remover(3);
    EXPECT_EQ(ouvinte.tipos, std::vector<int>({Musica::ALTERACAO_CONTEUDO}));
    atual.getNotificador()->removeListener(&ouvinte);
}

TEST_F(GerenciadorMusicaTest, AddedTrackIsACopyAndMidiTranspositionNotifiesOnce) {
    OuvinteGravador ouvinte;
    m().getNotificador()->addListener(&ouvinte);
    Trilha trilha;
    trilha.addEvento(std::make_unique<EventoNoteOnMidi>(0, 0, 60, 100));
    Trilha bateria;
    bateria.setCanal(9);
    bateria.addEvento(std::make_unique<EventoNoteOnMidi>(0, 9, 36, 100));
    g().adicionarTrilha(&trilha);
    g().adicionarTrilha(&bateria);
    ASSERT_EQ(m().getMidi().getNumTrilhas(), 2);
    // The song keeps its own track, not the caller's object.
    EXPECT_NE(m().getMidi().getTrilha(0), &trilha);
    ouvinte.tipos.clear();
    // Moving by -3 changes the note on channel 0 from 60 to 57. The drum track on channel 9 stays
    // at 36, and the caller's original track stays at 60. All tracks together raise a single
    // notification.
    g().transporTrilhasMidi(-3);
    EXPECT_EQ(ouvinte.tipos, std::vector<int>({Musica::ALTERACAO_CONTEUDO}));
    auto nota = [](const Trilha* t) {
        return dynamic_cast<const EventoNoteOnMidi*>(t->getEventos().getElement(0))->getFrequencia();
    };
    EXPECT_EQ(nota(m().getMidi().getTrilha(0)), 57);
    EXPECT_EQ(nota(m().getMidi().getTrilha(1)), 36);
    EXPECT_EQ(nota(&trilha), 60);
    m().getNotificador()->removeListener(&ouvinte);
}

// ---- Ranges and cells

TEST_F(GerenciadorMusicaTest, ClearingARangeKeepsTempoAndPatternAtSlotOneAndRemovesCoveringSolosWhole) {
    acordes({1, 3, 6});
    m().getSequenciaAndamentos().inserir(3, 90);
    m().getSequenciaPadroes().inserir(4, padraoInicial());
    solo(3, 6);
    solo(4, 5);
    solo(8, 9);
    // Clearing 1–4 removes chords 1 and 3, the tempo at 3 and the pattern at 4. Slot 1's tempo and
    // pattern stay. Solos (3,6) and (4,5) go whole, even though (3,6) reaches past 4. Solo (8,9)
    // stays.
    g().apagarIntervalo(1, 4);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({6}));
    EXPECT_EQ(chaves(m().getSequenciaAndamentos()), Chaves({1}));
    EXPECT_EQ(chaves(m().getSequenciaPadroes()), Chaves({1}));
    EXPECT_EQ(periodos(), Periodos({{8, 9}}));
    // A one-slot range inside a solo removes that whole solo.
    g().apagarIntervalo(9, 9);
    EXPECT_TRUE(periodos().empty());
}

TEST_F(GerenciadorMusicaTest, ShiftingOneSequence) {
    struct Caso {
        Chaves antes;
        int inicio;
        int q;
        Chaves depois;
    };
    const std::vector<Caso> casos = {
        {{2, 5, 6}, 5, -3, {2, 3}},   // the item at 2 is overwritten by 5
        {{1, 5, 8}, 5, 2, {1, 7, 10}},
        {{1, 3}, 5, 2, {1, 3}},       // nothing from 5 on
        {{1, 5}, 5, 0, {1, 5}},
        {{}, 1, 3, {}},
    };
    for (const Caso& c : casos) {
        Sequencia<int, Instante> seq;
        for (int t : c.antes) {
            seq.inserir(t, t);
        }
        // Moves every key from inicio on by q. A key moved onto an occupied slot replaces what was
        // there.
        GerenciadorMusica::deslocarSequencia(seq, c.inicio, c.q);
        EXPECT_EQ(chaves(seq), c.depois) << c.inicio << " by " << c.q;
        // Worked case: keys 2, 5 and 6 shifted from 5 by -3. Key 5 lands on 2 and overwrites the
        // old item, and 6 goes to 3. So slot 2 holds the value 5 and slot 3 holds 6.
        if (c.inicio == 5 && c.q == -3) {
            EXPECT_EQ(seq.getElemento(2), 5);
            EXPECT_EQ(seq.getElemento(3), 6);
        }
    }
}

TEST_F(GerenciadorMusicaTest, ShiftingContentMovesChordsAndSolos) {
    struct Caso {
        Periodos antes;
        int inicio;
        int q;
        Periodos depois;
    };
    const std::vector<Caso> casos = {
        {{{3, 6}, {11, 12}}, 5, 2, {{7, 10}, {13, 14}}}, // the first began before 5: starts at 7, keeps its span
        {{{5, 8}, {9, 9}}, 5, -2, {{3, 6}, {7, 7}}},
        {{{5, 5}, {6, 9}}, 5, 3, {{8, 8}, {9, 12}}},
        {{{1, 2}}, 5, 3, {{1, 2}}},
        // Overlapping solos move together.
        {{{5, 10}, {6, 7}}, 5, 2, {{7, 12}, {8, 9}}},
        {{{5, 10}, {6, 7}}, 5, -1, {{4, 9}, {5, 6}}},
    };
    for (const Caso& c : casos) {
        // A fresh song per case, so solos from the previous case do not stay behind.
        g().setMusica(Musica());
        for (auto [s, e] : c.antes) {
            solo(s, e);
        }
        // With both flags true, items at slot one move as well. The next test shows what the flags
        // change.
        g().deslocarConteudo(c.inicio, c.q, true, true);
        EXPECT_EQ(periodos(), c.depois) << c.inicio << " by " << c.q;
    }
    g().setMusica(Musica());
    acordes({1, 5, 8});
    g().deslocarConteudo(5, 2, true, true);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({1, 7, 10}));
}

TEST_F(GerenciadorMusicaTest, ShiftingFromSlotOneKeepsTheFirstTempoAndPatternUnlessIncluded) {
    m().getSequenciaAndamentos().inserir(3, 90);
    m().getSequenciaPadroes().inserir(3, padraoInicial());
    // With both flags false, the tempo and pattern at 1 stay and those at 3 move to 7. With both
    // true, everything moves by 4, so 1 becomes 5 and 7 becomes 11.
    g().deslocarConteudo(1, 4, false, false);
    EXPECT_EQ(chaves(m().getSequenciaAndamentos()), Chaves({1, 7}));
    EXPECT_EQ(chaves(m().getSequenciaPadroes()), Chaves({1, 7}));
    g().deslocarConteudo(1, 4, true, true);
    EXPECT_EQ(chaves(m().getSequenciaAndamentos()), Chaves({5, 11}));
    EXPECT_EQ(chaves(m().getSequenciaPadroes()), Chaves({5, 11}));
}

TEST_F(GerenciadorMusicaTest, MovingACellLeft) {
    acordes({1, 3, 5, 6});
    g().moverCelulaEsquerda(1, true); // no slot 0
    g().moverCelulaEsquerda(6, true); // 5 is taken
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({1, 3, 5, 6}));
    // With the flag false, only the chord at 3 moves, to the free slot 2.
    g().moverCelulaEsquerda(3, false);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({1, 2, 5, 6}));
    g().moverCelulaEsquerda(2, false); // 1 is taken
    g().setMusica(Musica());
    acordes({1, 3, 5, 6});
    // With the flag true, the chord at 3 and all later chords move left together: 1, 3, 5, 6
    // becomes 1, 2, 4, 5.
    g().moverCelulaEsquerda(3, true);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({1, 2, 4, 5}));
}

TEST_F(GerenciadorMusicaTest, MovingACellRightPushesAndStretchesTheEnd) {
    acordes({2, 3, 4});
    m().setInstanteFim(4);
    // The chord at 2 pushes 3 and 4 along. The chord that lands on 5 goes past the end at 4, so
    // the end stretches to 5.
    g().moverCelulaDireita(2, true);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({3, 4, 5}));
    EXPECT_EQ(m().getInstanteFim(), Instante(5));
    g().moverCelulaDireita(3, false); // 4 is taken: nothing moves
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({3, 4, 5}));
    // Slot 6 is free, so the chord at 5 moves alone.
    g().moverCelulaDireita(5, false);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({3, 4, 6}));
}

TEST_F(GerenciadorMusicaTest, MovingAnEmptyCellRightChangesNothing) {
    acordes({3, 4});
    m().setInstanteFim(4);
    // Moving from an empty slot throws, and neither the chords nor the end change.
    EXPECT_THROW(g().moverCelulaDireita(2, true), OutOfBoundsException);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({3, 4}));
    EXPECT_EQ(m().getInstanteFim(), Instante(4));
}

// ---- Clipboard

TEST_F(GerenciadorMusicaTest, CopyKeepsWhatStartsInTheRangeAndTheWholeSoloItReaches) {
    acordes({4, 5, 7});
    m().getSequenciaAndamentos().inserir(6, 90);
    solo(3, 6);
    // Copying 5–8 gives four items. They are the chord at 5, the tempo at 6, the chord at 7 and an
    // empty 8. The chord at 4 is left out. The solo (3,6) reaches into the range, so item 0 keeps
    // it whole with its period.
    g().copiar(5, 8);
    // Reversed bounds give the same four items, replacing the first copy.
    g().copiar(8, 5); // either way round
    const auto& area = AreaTransferenciaMusica::getInstance();
    ASSERT_EQ(g().getTamanhoConteudoCopiado(), 4);
    EXPECT_TRUE(g().temConteudoCopiado());
    EXPECT_TRUE(area.getItem(0).acorde);
    EXPECT_FALSE(area.getItem(1).acorde);
    EXPECT_EQ(*area.getItem(1).andamento, 90);
    EXPECT_TRUE(area.getItem(2).acorde);
    EXPECT_FALSE(area.getItem(3).acorde);
    ASSERT_TRUE(area.getItem(0).solo);
    EXPECT_EQ(area.getItem(0).periodoSolo, PeriodoInstante(3, 6));
    EXPECT_FALSE(area.getItem(1).solo);
    // The clipboard keeps its own copies: a new song does not change what it pastes.
    g().setMusica(Musica());
    // Pasting over 10–13 writes chords at 10 and 12, from slots 5 and 7, keeping their keys. The
    // solo keeps its three-slot span but starts at 10. The end stretches to 12, the last pasted
    // chord.
    g().colarIntervalo(10, 13);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({10, 12}));
    EXPECT_EQ(m().getSequenciaAcordes().getElemento(10)->getChave(), 0x105);
    EXPECT_EQ(periodos(), Periodos({{10, 13}}));
    EXPECT_EQ(m().getInstanteFim(), Instante(12));
}

TEST_F(GerenciadorMusicaTest, GuardErrorsNameTheMethod) {
    AreaTransferenciaMusica& area = AreaTransferenciaMusica::getInstance();
    // Starts a copy of slots 5–6, so slot 7 lies outside the selection.
    area.iniciarCopia(5, 6);
    try {
        area.copiarAndamento(7, 90);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "AreaTransferenciaMusica.copiarAndamento(Instante,int): O instante n\xE3o est\xE1 na sele\xE7\xE3o");
    }
    // Slot 6 is the second item of the 5–6 selection, and 7 lies outside it.
    EXPECT_EQ(area.getIndiceItem(6), 1);
    EXPECT_EQ(area.getIndiceItem(7), -1);
}

TEST_F(GerenciadorMusicaTest, PastingOverARangeWritesAsManySlotsAsBothHave) {
    acordes({2});
    m().getSequenciaAndamentos().inserir(3, 80);
    // Two items are copied: a chord at 2, and a tempo of 80 at 3.
    g().copiar(2, 3); // a chord; then a tempo of 80
    g().setMusica(Musica());
    acordes({5, 6, 7, 8});
    m().getSequenciaAndamentos().inserir(5, 70);
    m().getSequenciaAndamentos().inserir(8, 60);
    // Only two slots are written. Slot 5 gets the chord and loses its tempo of 70. Slot 6 loses
    // its chord and gets tempo 80. Tempo 1 is the new song's own.
    g().colarIntervalo(5, 8); // longer range: 7 and 8 untouched
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({5, 7, 8}));
    EXPECT_EQ(chaves(m().getSequenciaAndamentos()), Chaves({1, 6, 8}));
    // Only item 0 is written. It puts a chord at 1, and slot 1's tempo is kept even though the
    // item has none.
    g().colarIntervalo(1, 1); // shorter range; tempo at 1 stays though the item has none
    EXPECT_EQ(chaves(m().getSequenciaAndamentos()), Chaves({1, 6, 8}));
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({1, 5, 7, 8}));
}

TEST_F(GerenciadorMusicaTest, CuttingFromSlotOneKeepsTheFirstTempoAndPatternAndClosesTheGap) {
    acordes({1, 2, 4});
    m().getSequenciaAndamentos().inserir(2, 90);
    m().getSequenciaAndamentos().inserir(5, 70);
    solo(2, 3);
    solo(6, 7);
    // Cutting 1–2 copies two items and removes chords 1 and 2, the tempo at 2 and the solo
    // starting at 2. It then closes the gap by two. Chord 4 goes to 2, tempo 5 goes to 3 and solo
    // (6,7) goes to (4,5). Slot 1's tempo and pattern stay.
    g().recortar(1, 2);
    EXPECT_EQ(g().getTamanhoConteudoCopiado(), 2);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({2}));
    EXPECT_EQ(chaves(m().getSequenciaAndamentos()), Chaves({1, 3}));
    EXPECT_EQ(chaves(m().getSequenciaPadroes()), Chaves({1}));
    EXPECT_EQ(periodos(), Periodos({{4, 5}}));
}

TEST_F(GerenciadorMusicaTest, CuttingARangeGivenEndFirstCutsThatRange) {
    acordes({1, 3, 4, 6});
    // End-first bounds cut slots 3–4. Chords 3 and 4 go, and the chord at 6 closes up to 4.
    g().recortar(4, 3);
    EXPECT_EQ(g().getTamanhoConteudoCopiado(), 2);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({1, 4}));
}

TEST_F(GerenciadorMusicaTest, PastingAtSlotOneMovesTheSongsTempoOnlyWhenTheCopyBringsAnother) {
    struct Caso {
        int andamentoCopiado;
        Chaves depois;
    };
    // Copying 1–3 takes the tempo at 1, either 120 or 90, and 100 at 3. Pasting three slots at 1
    // pushes the target's 50 from 4 to 7. With 120, the same as the target's own, nothing else
    // moves. With 90, the target's own 120 is pushed from 1 to 4.
    for (const Caso& c : {Caso{120, {1, 3, 7}}, Caso{90, {1, 3, 4, 7}}}) {
        g().setMusica(Musica());
        m().getSequenciaAndamentos().inserir(1, c.andamentoCopiado);
        m().getSequenciaAndamentos().inserir(3, 100);
        g().copiar(1, 3);
        g().setMusica(Musica()); // tempo 120 at 1
        m().getSequenciaAndamentos().inserir(4, 50);
        g().colar(1);
        EXPECT_EQ(chaves(m().getSequenciaAndamentos()), c.depois) << c.andamentoCopiado;
        EXPECT_EQ(m().getSequenciaAndamentos().getElemento(1), c.andamentoCopiado);
        EXPECT_EQ(m().getSequenciaAndamentos().getElemento(3), 100);
        EXPECT_EQ(m().getSequenciaAndamentos().getElemento(7), 50);
    }
    EXPECT_EQ(m().getSequenciaAndamentos().getElemento(4), 120);
}

TEST_F(GerenciadorMusicaTest, PastingPushesTheSongAndStretchesTheEndForChordsNotSolos) {
    acordes({2});
    solo(2, 3);
    g().copiar(1, 3);
    g().setMusica(Musica());
    m().setInstanteFim(4);
    acordes({4});
    solo(4, 4);
    // Three slots are inserted at 4. The old chord at 4 goes to 7 and the solo (4,4) goes to
    // (7,7). The copied chord and solo land at 5, and the end stretches to 7.
    g().colar(4);
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({5, 7}));
    EXPECT_EQ(periodos(), Periodos({{5, 6}, {7, 7}}));
    EXPECT_EQ(m().getInstanteFim(), Instante(7));

    // Only a solo pasted: the end stays.
    g().setMusica(Musica());
    solo(2, 3);
    g().copiar(2, 2);
    m().setInstanteFim(4);
    // A pasted solo alone leaves the end at 4, even though it reaches slot 5.
    g().colar(4);
    EXPECT_EQ(periodos(), Periodos({{2, 3}, {4, 5}}));
    EXPECT_EQ(m().getInstanteFim(), Instante(4));
}

TEST_F(GerenciadorMusicaTest, TheClipboardShiftsTheSongItWasGiven) {
    Musica outra;
    PosicaoHarmonicaInstrumentoCordas v("C", 0x55);
    outra.getSequenciaAcordes().inserir(3, &v);
    acordes({3});
    // The clipboard shifts only the song passed to it, so the manager's song keeps its chord at 3.
    AreaTransferenciaMusica::getInstance().deslocarConteudo(outra, 1, 2, true, true);
    EXPECT_EQ(chaves(outra.getSequenciaAcordes()), Chaves({5}));
    EXPECT_EQ(chaves(m().getSequenciaAcordes()), Chaves({3}));
}

// ---- Hand-over from the editors

SequenciaEventoEdicao linha(std::initializer_list<std::array<int, 5>> notas) {
    SequenciaEventoEdicao l;
    for (const auto& n : notas) {
        EventoEdicao e;
        e.inicio = n[0];
        e.fim = n[1];
        // From the checks below, each array is start, end, intensity, fret and finger.
        e.informacoes = InfAdicionalSolo(n[2], n[3], n[4]).getInformacoes();
        l.inserir(e);
    }
    return l;
}

TEST_F(GerenciadorMusicaTest, SoloRowsBecomeSortedEventsAndTheWorkingSolo) {
    std::vector<SequenciaEventoEdicao> linhas(6);
    linhas[2] = linha({{0, 48, 100, 5, 1}});
    linhas[0] = linha({{24, 96, 80, 3, 2}});
    // Each cell gives an on at its start and an off at its end, sorted by time: on 0, on 24, off
    // 48, off 96. Row index 2 became string 2. The result also becomes the song's working solo.
    const ColecaoPtr<Evento> eventos = g().converterSoloEventos(linhas, 6);
    ASSERT_EQ(eventos.size(), 4);
    const auto* on = dynamic_cast<const EventoSoloOn*>(eventos.getElement(0));
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->getCasa(), 5);
    EXPECT_EQ(on->getCorda(), 2);
    EXPECT_EQ(on->getInstante(), 0);
    EXPECT_EQ(on->getDedo(), 1);
    EXPECT_EQ(on->getIntensidade(), 100);
    EXPECT_EQ(eventos.getElement(1)->getInstante(), 24);
    const auto* off = dynamic_cast<const EventoSoloOff*>(eventos.getElement(2));
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->getInstante(), 48);
    EXPECT_EQ(off->getCorda(), 2);
    EXPECT_EQ(m().getSoloEdicao().getNumEventos(), 4);
    EXPECT_EQ(m().getSoloEdicao().getEventos().getElement(2)->getInstante(), 48);

    // Empty rows give a working solo with no events.
    g().converterSoloEdicao(std::vector<SequenciaEventoEdicao>(6), 6);
    EXPECT_EQ(m().getSoloEdicao().getNumEventos(), 0);
}

TEST_F(GerenciadorMusicaTest, ACellWithoutItsValuesIsRefusedAndTheWorkingSoloStays) {
    std::vector<SequenciaEventoEdicao> linhas(6);
    linhas[0] = linha({{0, 48, 100, 5, 1}});
    g().converterSoloEdicao(linhas, 6);
    EventoEdicao vazio;
    vazio.inicio = 96;
    vazio.fim = 120;
    linhas[1].inserir(vazio);
    // A cell without solo values is rejected. The working solo keeps its two previous events, so
    // it is left unchanged when the conversion fails.
    EXPECT_THROW(g().converterSoloEdicao(linhas, 6), IllegalArgumentException);
    EXPECT_EQ(m().getSoloEdicao().getNumEventos(), 2);
    // More strings claimed than rows given: only the rows there are.
    EXPECT_NO_THROW(g().converterSoloEdicao(std::vector<SequenciaEventoEdicao>(1), 6));
}

TEST_F(GerenciadorMusicaTest, AnEditedPatternReplacesEveryUseOfItsRhythmAndName) {
    const Padrao inicial = padraoInicial();
    Padrao curto(inicial);
    curto.setNumeroTempos(3);
    m().getSequenciaPadroes().inserir(9, curto);
    // Pattern 0 of rhythm 1 has the same name as the initial pattern but another rhythm name, so
    // only the pair of both names picks the patterns to replace.
    Padrao outroRitmo = *GerenciadorRitmos::getInstance().getRitmo(1)->getPadrao(0);
    m().getSequenciaPadroes().inserir(5, outroRitmo);
    ASSERT_EQ(outroRitmo.getNome(), inicial.getNome());
    ASSERT_NE(outroRitmo.getNomeRitmo(), inicial.getNomeRitmo());

    Padrao novo(inicial);
    novo.setNome("Novo");
    g().atualizarPadrao(inicial.getNomeRitmo(), inicial.getNome(), novo);
    const auto& padroes = m().getSequenciaPadroes();
    EXPECT_EQ(padroes.getElemento(1).getNome(), "Novo");
    EXPECT_EQ(padroes.getElemento(9).getNome(), "Novo");
    // A replaced pattern keeps its own beat count: slot 9 stays at 3 while it takes the new name.
    EXPECT_EQ(padroes.getElemento(9).getNumeroTempos(), 3);
    EXPECT_EQ(padroes.getElemento(1).getNumeroTempos(), inicial.getNumeroTempos());
    EXPECT_EQ(padroes.getElemento(5).getNome(), inicial.getNome());
}

} // namespace
