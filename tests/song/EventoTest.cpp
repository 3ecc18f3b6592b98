/*
 * Tests the base event and its subclasses: cloning, constructor argument order, copying,
 * kind-sensitive equality, transposition and the ordering used to sort events at one instant. Two
 * helpers support the tests. descrever renders every field an event's dynamic kind exposes, so
 * copies can be compared as strings. umDeCada builds one event of each kind at a chosen time. The
 * ordering checks go from hand-picked pairs, to a brute-force check of the strict weak ordering
 * rules over all pairs and triples, to sorting many shuffles and comparing the rank found at each
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/ColecaoPtr.h"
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

namespace {

constexpr int C4 = 60;
constexpr int D4 = 62;
constexpr int BUMBO = 36; // bass drum on the drum channel
constexpr int CANAL_BATERIA = 9;
constexpr uint64_t CHAVE_DO = 0x0000'0000'0000'3210ULL;

// Every field of an event, by its dynamic kind, so that a copy can be checked field by field.
std::string descrever(const Evento& e) {
    // The type name leads the text, so two events of different kinds never describe alike even
    // when their printed fields match.
    std::string d = std::string(typeid(e).name()) + " t=" + std::to_string(e.getInstante());
    // Taking int64_t lets bools, ints and the chord's key all print through one helper as plain
    // numbers.
    auto campo = [&d](const char* nome, int64_t v) {
        d += std::string(" ") + nome + "=" + std::to_string(v);
    };
    // These are separate ifs rather than else-ifs. An event that derives from several of the
    // listed classes gets the fields of every level. For example, EventoSoloOn prints fret and
    // string as an EventoSolo, then finger and intensity.
    if (auto* x = dynamic_cast<const EventoDedilhado*>(&e)) {
        campo("inicio", x->isInicio());
        campo("linha", x->getLinha());
        campo("intensidade", x->getIntensidade());
    }
    if (auto* x = dynamic_cast<const EventoAcorde*>(&e)) {
        campo("codigo", static_cast<int64_t>(x->getCodigo()));
        d += " nome=" + x->getNome();
    }
    if (auto* x = dynamic_cast<const EventoAndamento*>(&e)) {
        campo("andamento", x->getAndamento());
    }
    if (auto* x = dynamic_cast<const EventoSequenciamentoMidi*>(&e)) {
        campo("canal", x->getCanal());
    }
    if (auto* x = dynamic_cast<const EventoVolumeMidi*>(&e)) {
        campo("volume", x->getVolume());
    }
    if (auto* x = dynamic_cast<const EventoGenericoMidi*>(&e)) {
        campo("status", x->getStatus());
        campo("data1", x->getData1());
        campo("data2", x->getData2());
    }
    if (auto* x = dynamic_cast<const EventoNoteOffMidi*>(&e)) {
        campo("nota", x->getFrequencia());
    }
    if (auto* x = dynamic_cast<const EventoNoteOnMidi*>(&e)) {
        campo("nota", x->getFrequencia());
        campo("volume", x->getVolume());
    }
    if (auto* x = dynamic_cast<const EventoSolo*>(&e)) {
        campo("casa", x->getCasa());
        campo("corda", x->getCorda());
    }
    if (auto* x = dynamic_cast<const EventoSoloOn*>(&e)) {
        campo("dedo", x->getDedo());
        campo("intensidade", x->getIntensidade());
    }
    if (auto* x = dynamic_cast<const EventoMarcacaoLetra*>(&e)) {
        campo("inicio", x->getInicio());
        campo("tamanho", x->getTamanho());
        campo("linha", x->getLinha());
    }
    return d;
}

// One event of every kind, at time t.
std::vector<std::unique_ptr<Evento>> umDeCada(int t) {
    std::vector<std::unique_ptr<Evento>> v;
    // The plain base event is included so that the base class's own clonar is checked too.
    v.push_back(std::make_unique<Evento>(t));
    v.push_back(std::make_unique<EventoDedilhado>(t, 2, 100));
    // With two arguments this is a picking end, with isInicio false and intensity 0, as the
    // constructor test below shows.
    v.push_back(std::make_unique<EventoDedilhado>(t, 3));
    v.push_back(std::make_unique<EventoAcorde>(t, "C", CHAVE_DO));
    v.push_back(std::make_unique<EventoAndamento>(t, 120));
    v.push_back(std::make_unique<EventoSequenciamentoMidi>(t, 4));
    v.push_back(std::make_unique<EventoVolumeMidi>(t, 4, 90));
    v.push_back(std::make_unique<EventoGenericoMidi>(t, 0xB0, 4, 7, 100));
    v.push_back(std::make_unique<EventoNoteOffMidi>(t, 4, C4));
    v.push_back(std::make_unique<EventoNoteOnMidi>(t, 4, C4, 80));
    // EventoSolo and its subclasses take fret and string before the time, unlike every other kind
    // here, which takes the time first.
    v.push_back(std::make_unique<EventoSolo>(5, 1, t));
    v.push_back(std::make_unique<EventoSoloOn>(5, 1, t, 3, 70));
    v.push_back(std::make_unique<EventoSoloOff>(5, 1, t));
    v.push_back(std::make_unique<EventoMarcacaoLetra>(t, 4, 3, 1));
    return v;
}

} // namespace

TEST(Evento, EveryKindClonesItselfWholeAndOfItsOwnKind) {
    for (const auto& e : umDeCada(96)) {
        std::unique_ptr<Evento> copia = e->clonar();
        // The clone is a new object, not the source handed back.
        EXPECT_NE(copia.get(), e.get());
        // Comparing dynamic types catches a subclass whose clone comes back as one of its bases.
        EXPECT_EQ(typeid(*copia), typeid(*e));
        EXPECT_EQ(descrever(*copia), descrever(*e));
    }
    // descrever compares the clone only against its source. Explicit getters pin the actual
    // values, so a constructor that stored its arguments in the wrong fields would still fail
    // here.
    EventoSoloOn nota(7, 2, 48, 3, 90);
    auto clone = nota.clonar();
    const auto& on = dynamic_cast<const EventoSoloOn&>(*clone);
    EXPECT_EQ(on.getCasa(), 7);
    EXPECT_EQ(on.getCorda(), 2);
    EXPECT_EQ(on.getInstante(), 48);
    EXPECT_EQ(on.getDedo(), 3);
    EXPECT_EQ(on.getIntensidade(), 90);
}

TEST(Evento, ConstructorsTakeTheirArgumentsInTheirOwnOrder) {
    EventoGenericoMidi generico(10, 0xC0, 3, 25, 0); // status before channel
    EXPECT_EQ(generico.getStatus(), 0xC0);
    EXPECT_EQ(generico.getCanal(), 3);
    EXPECT_EQ(generico.getData1(), 25);
    EventoSolo solo(12, 4, 240); // time last
    EXPECT_EQ(solo.getCasa(), 12);
    EXPECT_EQ(solo.getCorda(), 4);
    EXPECT_EQ(solo.getInstante(), 240);
    // The two-argument picking constructor makes an end, with no intensity.
    EventoDedilhado fim(48, 2);
    EXPECT_FALSE(fim.isInicio());
    EXPECT_EQ(fim.getIntensidade(), 0);
    EventoMarcacaoLetra marca;
    EXPECT_EQ(marca.getInstante(), -1); // not recorded yet
    // Assignment must replace every field, not just the time, so the whole description is
    // compared.
    marca = EventoMarcacaoLetra(300, 5, 4, 2);
    EXPECT_EQ(descrever(marca), descrever(EventoMarcacaoLetra(300, 5, 4, 2)));
}

TEST(Evento, CopiarCopiesTheTimeAndTheSoloFormFretAndString) {
    EventoSoloOn alvo(1, 1, 10, 2, 50);
    // The qualified call runs Evento's copiar, which takes only the time. Time 10 becomes 77,
    // while fret 1, string 1, finger 2 and intensity 50 stay.
    alvo.Evento::copiar(EventoNoteOnMidi(77, 0, C4, 1));
    EXPECT_EQ(descrever(alvo), descrever(EventoSoloOn(1, 1, 77, 2, 50)));
    // The unqualified call picks the solo-level copiar. It takes fret 9 and string 5 but not the
    // source's time 500, so time stays 77 and finger and intensity stay too.
    alvo.copiar(EventoSoloOff(9, 5, 500));
    EXPECT_EQ(descrever(alvo), descrever(EventoSoloOn(9, 5, 77, 2, 50)));
}

TEST(Evento, EqualityByKind) {
    // Each case wraps its comparison in a lambda, so every operator== runs inside its own
    // SCOPED_TRACE. The table shows what equality looks at. Picking events compare start flag, row
    // and intensity. Chords compare name and the full 64-bit key. Note-ons ignore the note but not
    // the time. Solo starts ignore finger and intensity. Marks compare only the time.
    struct Caso {
        std::string nome;
        std::function<bool()> iguais;
        bool esperado;
    } casos[] = {
        {"picking starts, same fields", [] { return EventoDedilhado(0, 1, 90) == EventoDedilhado(0, 1, 90); },
         true},
        {"picking start and end, same row", [] { return EventoDedilhado(0, 1, 90) == EventoDedilhado(0, 1); },
         false},
        {"picking starts, other row", [] { return EventoDedilhado(0, 1, 90) == EventoDedilhado(0, 2, 90); },
         false},
        {"chords, same key and name", [] { return EventoAcorde(0, "Am", 5) == EventoAcorde(0, "Am", 5); },
         true},
        {"chords, other name", [] { return EventoAcorde(0, "Am", 5) == EventoAcorde(0, "A-", 5); }, false},
        {"chords, other 64-bit key",
         [] { return EventoAcorde(0, "Am", 5) == EventoAcorde(0, "Am", 5 + (1ULL << 40)); }, false},
        {"chord and tempo", [] { return EventoAcorde(0, "Am", 5) == EventoAndamento(0, 120); }, false},
        {"tempo and chord", [] { return EventoAndamento(0, 120) == EventoAcorde(0, "Am", 5); }, false},
        {"tempi", [] { return EventoAndamento(0, 120) == EventoAndamento(0, 121); }, false},
        {"note-ons, other notes",
         [] { return EventoNoteOnMidi(96, 0, C4, 80) == EventoNoteOnMidi(96, 0, D4, 80); }, true},
        {"note-ons, other times",
         [] { return EventoNoteOnMidi(96, 0, C4, 80) == EventoNoteOnMidi(97, 0, C4, 80); }, false},
        {"solo starts, other frets, as events",
         [] {
             // Through an Evento reference the base operator== applies, and it ignores the fret.
             // Compared as solo notes, the fret 3 against 5 makes them differ.
             return static_cast<const Evento&>(EventoSoloOn(3, 1, 0, 1, 80)) == EventoSoloOn(5, 1, 0, 1, 80);
         },
         true},
        {"solo starts, other frets, as solo notes",
         [] { return EventoSoloOn(3, 1, 0, 1, 80) == EventoSoloOn(5, 1, 0, 1, 80); }, false},
        {"solo starts, other finger and intensity",
         [] { return EventoSoloOn(3, 1, 0, 1, 80) == EventoSoloOn(3, 1, 0, 4, 20); }, true},
        {"marks at the same time",
         [] { return EventoMarcacaoLetra(5, 0, 1, 0) == EventoMarcacaoLetra(5, 9, 9, 9); }, true},
    };
    for (const auto& caso : casos) {
        // Names the failing case in the output, since the loop body is shared by every case.
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(caso.iguais(), caso.esperado);
    }
    // != at the solo level must agree with the negation of ==.
    EXPECT_TRUE(EventoSoloOn(3, 1, 0, 1, 80) != EventoSoloOn(5, 1, 0, 1, 80));
    EXPECT_FALSE(EventoDedilhado(0, 1, 90) != EventoDedilhado(0, 1, 90));
}

TEST(Evento, SoloListsSearchByTimeFretAndString) {
    ColecaoPtr<EventoSolo> solo;
    solo.addElement(std::make_unique<EventoSoloOn>(3, 1, 0, 1, 80));
    solo.addElement(std::make_unique<EventoSoloOn>(5, 1, 0, 1, 80));
    EventoSoloOn procurada(5, 1, 0, 2, 10);
    // The probe has finger 2 and intensity 10, unlike both stored notes. It still matches the
    // fret-5 note, because solo equality looks at time, fret and string only. The matching element
    // is taken out and returned to the caller.
    std::unique_ptr<EventoSolo> retirada = solo.removeElement(&procurada);
    EXPECT_EQ(retirada->getCasa(), 5);
    // The fret-3 note remains and has moved up to index 0.
    EXPECT_EQ(solo.getElement(0)->getCasa(), 3);
}

TEST(Evento, TransposeMovesNotesOutsideTheDrumChannelOnly) {
    EventoNoteOnMidi on(0, 0, C4, 80);
    EventoNoteOffMidi off(0, 0, C4);
    EventoNoteOnMidi bumbo(0, CANAL_BATERIA, BUMBO, 80);
    EventoNoteOffMidi bumboFim(0, CANAL_BATERIA, BUMBO);
    for (EventoSequenciamentoMidi* e :
         std::initializer_list<EventoSequenciamentoMidi*>{&on, &off, &bumbo, &bumboFim}) {
        // Called through the base pointer, so each kind's own transpor runs.
        e->transpor(-2);
    }
    EXPECT_EQ(on.getFrequencia(), C4 - 2);
    EXPECT_EQ(off.getFrequencia(), C4 - 2);
    // Notes on channel 9, the drum channel, keep their pitch, since there a note number selects a
    // drum rather than a pitch.
    EXPECT_EQ(bumbo.getFrequencia(), BUMBO);
    EXPECT_EQ(bumboFim.getFrequencia(), BUMBO);

    EventoVolumeMidi volume(0, 0, 100);
    EventoGenericoMidi generico(0, 0xE0, 0, 0, 64);
    // Volume and generic MIDI events have no note to move, so transposing them must leave every
    // field as it was.
    volume.transpor(5);
    generico.transpor(5);
    EXPECT_EQ(descrever(volume), descrever(EventoVolumeMidi(0, 0, 100)));
    EXPECT_EQ(descrever(generico), descrever(EventoGenericoMidi(0, 0xE0, 0, 0, 64)));
}

TEST(Evento, OrderAtOneTime) {
    struct Caso {
        std::string nome;
        std::unique_ptr<Evento> a, b;
        bool aAntes, bAntes;
    };
    // Read together, the cases fix this order at one time: chord, then note-off or solo end,
    // tempo, picking end, picking starts by falling intensity, then note-ons, solo starts and the
    // rest. Two picking ends, two chords or two note-ons tie.
    Caso casos[] = {
        {"earlier time first", std::make_unique<EventoNoteOnMidi>(95, 0, C4, 1),
         std::make_unique<EventoAcorde>(96, "C", 0), true, false},
        {"note-off before note-on", std::make_unique<EventoNoteOffMidi>(96, 0, C4),
         std::make_unique<EventoNoteOnMidi>(96, 0, C4, 80), true, false},
        {"two note-ons", std::make_unique<EventoNoteOnMidi>(96, 0, C4, 80),
         std::make_unique<EventoNoteOnMidi>(96, 0, D4, 80), false, false},
        {"chord before tempo", std::make_unique<EventoAcorde>(0, "C", 0),
         std::make_unique<EventoAndamento>(0, 90), true, false},
        {"tempo before picking", std::make_unique<EventoAndamento>(0, 90),
         std::make_unique<EventoDedilhado>(0, 1, 80), true, false},
        {"tempo before note-on", std::make_unique<EventoAndamento>(0, 90),
         std::make_unique<EventoNoteOnMidi>(0, 0, C4, 9), true, false},
        {"note-off before tempo", std::make_unique<EventoNoteOffMidi>(0, 0, C4),
         std::make_unique<EventoAndamento>(0, 90), true, false},
        {"picking end before start", std::make_unique<EventoDedilhado>(0, 1),
         std::make_unique<EventoDedilhado>(0, 2, 10), true, false},
        {"louder start first", std::make_unique<EventoDedilhado>(0, 1, 100),
         std::make_unique<EventoDedilhado>(0, 2, 80), true, false},
        {"two picking ends", std::make_unique<EventoDedilhado>(0, 1), std::make_unique<EventoDedilhado>(0, 2),
         false, false},
        {"two chords", std::make_unique<EventoAcorde>(0, "C", 0), std::make_unique<EventoAcorde>(0, "G", 1),
         false, false},
        {"solo end before solo start", std::make_unique<EventoSoloOff>(1, 1, 0),
         std::make_unique<EventoSoloOn>(1, 1, 0, 1, 1), true, false},
        {"note-off before picking", std::make_unique<EventoNoteOffMidi>(0, 0, C4),
         std::make_unique<EventoDedilhado>(0, 1), true, false},
        // Left open by the rules, settled here: the chord change comes first.
        {"chord before note-off", std::make_unique<EventoAcorde>(0, "C", 0),
         std::make_unique<EventoNoteOffMidi>(0, 0, C4), true, false},
        {"chord before solo end", std::make_unique<EventoAcorde>(0, "C", 0),
         std::make_unique<EventoSoloOff>(1, 1, 0), true, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Both directions are checked: a pair expected to tie needs both false, and an ordered
        // pair must not also come out reversed.
        EXPECT_EQ(*caso.a < *caso.b, caso.aAntes);
        EXPECT_EQ(*caso.b < *caso.a, caso.bAntes);
    }
}

TEST(Evento, OrderIsAStrictWeakOrderingOverEveryKind) {
    // Two copies of each kind at times 0 and 48 test across-time ordering. The extras below add a
    // tie with the loudness-100 picking start, a quieter start, a second chord and a note-off on
    // another channel.
    std::vector<std::unique_ptr<Evento>> todos = umDeCada(0);
    for (auto& e : umDeCada(48)) {
        todos.push_back(std::move(e));
    }
    todos.push_back(std::make_unique<EventoDedilhado>(0, 1, 80));
    todos.push_back(std::make_unique<EventoDedilhado>(0, 4, 100));
    todos.push_back(std::make_unique<EventoAcorde>(0, "G", 7));
    todos.push_back(std::make_unique<EventoNoteOffMidi>(0, 2, D4));
    auto menor = [](const std::unique_ptr<Evento>& a, const std::unique_ptr<Evento>& b) { return *a < *b; };
    auto equivalentes = [&](const auto& a, const auto& b) { return !menor(a, b) && !menor(b, a); };
    for (const auto& a : todos) {
        // Irreflexivity: no event sorts before itself.
        EXPECT_FALSE(menor(a, a)) << descrever(*a);
        for (const auto& b : todos) {
            // Asymmetry: no pair may sort both ways.
            EXPECT_FALSE(menor(a, b) && menor(b, a)) << descrever(*a) << " / " << descrever(*b);
            // The triple loop runs over all 32 events, 32 × 32 × 32 = 32768 combinations. That is
            // affordable and leaves no pair or triple unchecked.
            for (const auto& c : todos) {
                if (menor(a, b) && menor(b, c)) {
                    EXPECT_TRUE(menor(a, c)) << descrever(*a) << " / " << descrever(*c);
                }
                // Equivalence must also be transitive. Without it std::sort may misbehave, even
                // though every pair looks fine on its own.
                if (equivalentes(a, b) && equivalentes(b, c)) {
                    EXPECT_TRUE(equivalentes(a, c)) << descrever(*a) << " / " << descrever(*c);
                }
            }
        }
    }
}

TEST(Evento, SortingAnyShuffleGivesOneOrder) {
    // At one time: the chord change, the note ends, the tempo, the picking end, the picking
    // starts loudest first, then the other events, which the rules leave side by side.
    std::vector<std::unique_ptr<Evento>> esperado;
    esperado.push_back(std::make_unique<EventoAcorde>(96, "C", CHAVE_DO));
    esperado.push_back(std::make_unique<EventoNoteOffMidi>(96, 0, C4));
    esperado.push_back(std::make_unique<EventoSoloOff>(2, 3, 96));
    esperado.push_back(std::make_unique<EventoAndamento>(96, 100));
    esperado.push_back(std::make_unique<EventoDedilhado>(96, 1));
    esperado.push_back(std::make_unique<EventoDedilhado>(96, 2, 120));
    esperado.push_back(std::make_unique<EventoDedilhado>(96, 3, 60));
    esperado.push_back(std::make_unique<EventoNoteOnMidi>(96, 0, D4, 80));
    esperado.push_back(std::make_unique<EventoSoloOn>(2, 3, 96, 1, 90));
    esperado.push_back(std::make_unique<EventoMarcacaoLetra>(96, 0, 3, 0));
    esperado.push_back(std::make_unique<EventoNoteOffMidi>(97, 0, D4));
    // Where each event stands: how many events of the set come strictly before it.
    auto posto = [&](const Evento& e) {
        return std::count_if(esperado.begin(), esperado.end(), [&](const auto& o) { return *o < e; });
    };
    // Worked ranks: the note-off and the solo end at 96 each have only the chord before them, so
    // both get 1 and nothing gets 2. The note-on, solo start and mark each have 7 before them. The
    // note-off at 97 has all 10 others before it.
    const std::vector<long> postosEsperados = {0, 1, 1, 3, 4, 5, 6, 7, 7, 7, 10};

    // A fixed seed makes the same 200 shuffles on every run, so a failing round number can be
    // reproduced.
    std::mt19937 gerador(2026);
    std::vector<size_t> ordem(esperado.size());
    for (size_t i = 0; i < ordem.size(); ++i) {
        ordem[i] = i;
    }
    for (int rodada = 0; rodada < 200; ++rodada) {
        std::shuffle(ordem.begin(), ordem.end(), gerador);
        ColecaoPtr<Evento> lista;
        for (size_t i : ordem) {
            lista.addElement(esperado[i].get());
        }
        lista.sort();
        std::vector<long> postos;
        for (int i = 0; i < lista.size(); ++i) {
            postos.push_back(posto(*lista.getElement(i)));
        }
        // ASSERT stops at the first bad shuffle and reports its round, instead of flooding the
        // output for the rest.
        ASSERT_EQ(postos, postosEsperados) << "shuffle " << rodada;
        // Indices 0, 3, 4, 5, 6 and 10 hold the only event of their rank, so their positions are
        // fixed. Positions 1–2 and 7–9 hold tied events whose order may vary.
        for (size_t i : {0, 3, 4, 5, 6, 10}) { // the events that stand alone come back exactly
            EXPECT_EQ(descrever(*lista.getElement(static_cast<int>(i))), descrever(*esperado[i]));
        }
    }
}
