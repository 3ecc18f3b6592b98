/*
 * Tests ColecaoEventoSolo's equality, removal and deep copying, the notifying collection, and
 * BuscaSolo's search for the solo whose period holds a slot. Collections are built by soloDe,
 * which turns each note into an on event and an off event. Equality and removal compare time, fret
 * and string only, so finger and intensity may differ. BuscaSolo returns the index of the first
 * period in insertion order that holds the slot, or −1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OuvinteGravador.h"
#include "song/BuscaSolo.h"
#include "song/ColecaoEventoSolo.h"
#include "song/ColecaoEventoSoloNotify.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

struct Nota {
    int casa, corda, instante, dedo;
};

// Each note gives an on event at its time, with intensity 100, and an off event 24 later. For
// example, a note at 48 yields an off at 72.
ColecaoEventoSolo soloDe(const std::vector<Nota>& notas) {
    ColecaoEventoSolo s;
    for (const Nota& n : notas) {
        s.adicionarEvento(std::make_unique<EventoSoloOn>(n.casa, n.corda, n.instante, n.dedo, 100));
        s.adicionarEvento(std::make_unique<EventoSoloOff>(n.casa, n.corda, n.instante + 24));
    }
    return s;
}

} // namespace

// Changing only fingers keeps the collections equal. A different string, fret or time, a missing
// note, or an empty collection makes them unequal, and != must always be the inverse.
TEST(ColecaoEventoSolo, EqualityLooksAtTimeFretAndStringOnly) {
    const ColecaoEventoSolo base = soloDe({{3, 5, 0, 1}, {5, 4, 48, 3}});
    struct Caso {
        const char* nome;
        ColecaoEventoSolo outra;
        bool iguais;
    } casos[] = {
        {"other fingers", soloDe({{3, 5, 0, 2}, {5, 4, 48, 4}}), true},
        {"other string", soloDe({{3, 5, 0, 1}, {5, 3, 48, 3}}), false},
        {"other fret", soloDe({{3, 5, 0, 1}, {6, 4, 48, 3}}), false},
        {"other time", soloDe({{3, 5, 0, 1}, {5, 4, 96, 3}}), false},
        {"one note fewer", soloDe({{3, 5, 0, 1}}), false},
        {"empty", ColecaoEventoSolo(), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(base == caso.outra, caso.iguais);
        EXPECT_EQ(base != caso.outra, !caso.iguais);
    }
}

// The four events are on 0, off 24, on 48, off 72. Removing an on at 48 (finger and intensity
// ignored) leaves off 72 at index 2. A missing event throws, adding null throws, and neither
// changes the count.
TEST(ColecaoEventoSolo, RemoveTakesTheFirstEqualEventAndRefusesWhatIsNotThere) {
    ColecaoEventoSolo s = soloDe({{3, 5, 0, 1}, {3, 5, 48, 1}});
    const EventoSoloOn procurado(3, 5, 48, 4, 10); // another finger and intensity still match
    s.removerEvento(&procurado);
    ASSERT_EQ(s.getNumEventos(), 3);
    EXPECT_EQ(s.getEventos().getElement(2)->getInstante(), 72);

    const EventoSoloOn ausente(3, 6, 0, 1, 100);
    EXPECT_THROW(s.removerEvento(&ausente), NotFoundException);
    EXPECT_THROW(s.adicionarEvento(nullptr), IllegalArgumentException);
    EXPECT_EQ(s.getNumEventos(), 3);
}

// Both copy construction and assignment must make new event objects of the same kind. Adding to
// the copy leaves the source at 2 events.
TEST(ColecaoEventoSolo, CopiesAreDeepAndKeepTheKindOfEachEvent) {
    ColecaoEventoSolo origem = soloDe({{3, 5, 0, 1}});
    ColecaoEventoSolo copia(origem);
    ColecaoEventoSolo atribuida = soloDe({{1, 1, 1, 1}, {2, 2, 2, 2}});
    atribuida = origem;
    for (ColecaoEventoSolo* s : {&copia, &atribuida}) {
        ASSERT_EQ(*s, origem);
        EXPECT_NE(s->getEventos().getElement(0), origem.getEventos().getElement(0));
        auto* inicio = dynamic_cast<EventoSoloOn*>(s->getEventos().getElement(0));
        ASSERT_NE(inicio, nullptr);
        EXPECT_EQ(inicio->getDedo(), 1);
        EXPECT_NE(dynamic_cast<EventoSoloOff*>(s->getEventos().getElement(1)), nullptr);
    }
    copia.adicionarEvento(std::make_unique<EventoSoloOn>(7, 1, 96, 1, 100));
    EXPECT_EQ(origem.getNumEventos(), 2);
}

// Adding, removing and assigning notify no one; only notificar and alteracao pass their codes on.
// Assignment keeps the target's listeners. A copy starts with none, while the source keeps its
// own.
TEST(ColecaoEventoSoloNotify, ReportsOnlyWhenToldAndPassesOnWhatItHears) {
    ColecaoEventoSoloNotify s;
    OuvinteGravador ouvinte;
    s.getNotificador()->addListener(&ouvinte);
    s.adicionarEvento(std::make_unique<EventoSoloOn>(3, 5, 0, 1, 100));
    const EventoSoloOn mesmo(3, 5, 0, 1, 100);
    s.removerEvento(&mesmo);
    s = ColecaoEventoSoloNotify(soloDe({{1, 1, 0, 1}}));
    EXPECT_TRUE(ouvinte.tipos.empty());
    EXPECT_EQ(s.getNumEventos(), 2);
    s.notificar(2);
    s.alteracao(3);
    EXPECT_EQ(ouvinte.tipos, (std::vector<int>{2, 3}));

    ColecaoEventoSoloNotify copia(s);
    EXPECT_EQ(copia, s);
    EXPECT_TRUE(copia.getNotificador()->getListeners().empty());
    EXPECT_EQ(s.getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&ouvinte});
}

// Periods include both ends. Slot 5 lies in (3, 10) and (5, 6), and 15 lies in (14, 20) and (15,
// 16); the earlier one wins each time. A slot in no period gives −1, and so does an empty
// sequence.
TEST(BuscaSolo, FindsTheFirstSoloWhosePeriodHoldsTheSlot) {
    Sequencia<ColecaoEventoSolo, PeriodoInstante> solos;
    // Overlapping on purpose: (3, 10) starts before (5, 6) and ends after it.
    for (PeriodoInstante p : {PeriodoInstante(3, 10), PeriodoInstante(5, 6), PeriodoInstante(12, 12),
                              PeriodoInstante(14, 20), PeriodoInstante(15, 16)}) {
        solos.inserir(p, ColecaoEventoSolo());
    }
    struct Caso {
        int instante;
        int indice;
    } casos[] = {
        {2, -1}, {3, 0}, {5, 0}, {10, 0}, {11, -1}, {12, 2}, {13, -1},
        {15, 3}, {17, 3}, {20, 3}, {21, -1}, {-1, -1},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(BuscaSolo::getIndiceSolo(solos, caso.instante), caso.indice) << "slot " << caso.instante;
    }
    EXPECT_EQ(BuscaSolo::getIndiceSolo(Sequencia<ColecaoEventoSolo, PeriodoInstante>(), 1), -1);
}

// Slot 7 is past (4, 5) yet still found in (1, 9). Slot 4 lies in both and returns the earlier,
// index 1.
TEST(BuscaSolo, ASoloThatEndsLaterIsFoundPastAShortOneStartingAfterIt) {
    Sequencia<ColecaoEventoSolo, PeriodoInstante> solos;
    solos.inserir(PeriodoInstante(1, 2), ColecaoEventoSolo());
    solos.inserir(PeriodoInstante(1, 9), ColecaoEventoSolo());
    solos.inserir(PeriodoInstante(4, 5), ColecaoEventoSolo());
    EXPECT_EQ(BuscaSolo::getIndiceSolo(solos, 7), 1);
    EXPECT_EQ(BuscaSolo::getIndiceSolo(solos, 4), 1);
}
