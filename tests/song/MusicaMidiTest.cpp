/*
 * Tests the list of MIDI tracks in its plain and observable forms. Adding stores a copy of each
 * track that keeps its dynamic type and id. Removal works by index or by first matching id. Bad
 * indexes and null tracks throw and leave the list alone, and transposing skips the drum channel.
 * The parameterized fixture runs the shared checks on both forms through nova(). The
 * observable-only tests use OuvinteGravador to record which kinds reach a listener, and check that
 * failed calls record nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OuvinteGravador.h"
#include "song/EventoNoteOnMidi.h"
#include "song/MusicaMidi.h"
#include "song/MusicaMidiNotify.h"
#include "song/TrilhaNotify.h"

namespace {

// MIDI note numbers: transposing 60 up by 2 semitones gives 62.
constexpr int C4 = 60;
constexpr int D4 = 62;
constexpr int CAIXA = 38; // snare drum
// Zero-based channel 9, the General MIDI percussion channel, which transpor must leave alone.
constexpr int CANAL_BATERIA = 9;

using Tipos = std::vector<int>;
using Nomes = std::vector<std::string>;

Trilha trilha(const std::string& nome) {
    Trilha t;
    t.setNomeTrilha(nome);
    return t;
}

// Names in list order, so one comparison checks both which tracks remain and their order.
Nomes nomes(const MusicaMidi& m) {
    Nomes n;
    for (int i = 0; i < m.getNumTrilhas(); ++i) {
        n.push_back(m.getTrilha(i)->getNomeTrilha());
    }
    return n;
}

// Both getTrilha and removerTrilha by index fail inside ColecaoPtr::getElement, so they report the
// same trace and echo the bad index, -1 included.
void esperarIndiceInvalido(const std::function<void()>& chamada, int indice) {
    try {
        chamada();
        FAIL() << "no exception for index " << indice;
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMessage(), "Indice inv\xE1lido");
        EXPECT_EQ(e.getIndice(), indice);
        EXPECT_EQ(e.getTrace(), std::vector<std::string>{"ColecaoPtr<T>::getElement(int)"});
    }
}

// Runs every check on both forms of the list.
class MusicaMidiTest : public testing::TestWithParam<bool> {
protected:
    // true gives the observable list and false the plain one, both handed out as the base type.
    std::unique_ptr<MusicaMidi> nova() const {
        return GetParam() ? std::make_unique<MusicaMidiNotify>() : std::make_unique<MusicaMidi>();
    }
};

} // namespace

// The name generator makes each instantiated test name end in Plain or Notify.
INSTANTIATE_TEST_SUITE_P(AmbasAsFormas, MusicaMidiTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Notify" : "Plain"; });

TEST_P(MusicaMidiTest, AddStoresACopyAndTheCallerKeepsItsTrack) {
    auto m = nova();
    Trilha minha = trilha("Piano");
    minha.addEvento(std::make_unique<EventoNoteOnMidi>(0, 0, C4, 90));
    // Adding by pointer copies the track: the stored object is distinct but has the same id and
    // equal events.
    m->addTrilha(&minha);
    ASSERT_EQ(m->getNumTrilhas(), 1);
    Trilha* guardada = m->getTrilha(0);
    EXPECT_NE(guardada, &minha);
    EXPECT_EQ(guardada->getId(), minha.getId());
    EXPECT_EQ(guardada->getEventos(), minha.getEventos());

    // What the caller does with its own track afterwards is its own affair.
    minha.setNomeTrilha("Outra");
    minha.transpor(2);
    EXPECT_EQ(guardada->getNomeTrilha(), "Piano");
    // The stored note is still 60 after the caller transposed its own track, so the events were
    // copied too, not shared.
    EXPECT_EQ(dynamic_cast<EventoNoteOnMidi&>(*guardada->getEventos().getElement(0)).getFrequencia(), C4);

    // A track built only to be added is taken and let go.
    m->addTrilha(std::make_unique<Trilha>(trilha("Baixo")));
    EXPECT_EQ(nomes(*m), (Nomes{"Piano", "Baixo"}));
}

// A TrilhaNotify added by pointer stays a TrilhaNotify. A plain Trilha becomes observable only in
// the Notify list, hence the expectation GetParam() || i == 0.
TEST_P(MusicaMidiTest, AddKeepsTheDynamicTypeAndTheObservableListStoresObservableTracks) {
    auto m = nova();
    TrilhaNotify observavel(trilha("A"));
    OuvinteGravador ouvinte;
    observavel.getNotificador()->addListener(&ouvinte);
    m->addTrilha(&observavel);
    m->addTrilha(std::make_unique<Trilha>(trilha("B")));
    for (int i = 0; i < 2; ++i) {
        auto* guardada = dynamic_cast<TrilhaNotify*>(m->getTrilha(i));
        const bool observavelEsperada = GetParam() || i == 0;
        ASSERT_EQ(guardada != nullptr, observavelEsperada) << i;
        if (guardada != nullptr) {
            // Stored copies start without listeners, so the caller's listener is not carried over.
            EXPECT_TRUE(guardada->getNotificador()->getListeners().empty());
        }
    }
    m->getTrilha(0)->setNomeTrilha("A2"); // the caller's listener hears nothing of the stored copy
    EXPECT_TRUE(ouvinte.tipos.empty());
}

TEST_P(MusicaMidiTest, RemoveByIndexTakesThatTrackEvenWhenAnEarlierOneSharesItsId) {
    auto m = nova();
    Trilha a = trilha("A");
    Trilha b = trilha("B");
    Trilha c = trilha("C");
    b.setId(a.getId()); // as a song file may restore them
    for (const Trilha* t : {&a, &b, &c}) {
        m->addTrilha(t);
    }
    // Removal by index ignores ids: index 1 takes B although it shares A's id. The next removal at
    // 1 then takes C.
    m->removerTrilha(1);
    EXPECT_EQ(nomes(*m), (Nomes{"A", "C"}));
    m->removerTrilha(1);
    EXPECT_EQ(nomes(*m), (Nomes{"A"}));
}

TEST_P(MusicaMidiTest, RemoveByTrackTakesTheFirstWithItsId) {
    auto m = nova();
    Trilha a = trilha("A");
    Trilha b = trilha("B");
    Trilha c = trilha("C");
    c.setId(a.getId());
    for (const Trilha* t : {&a, &b, &c}) {
        m->addTrilha(t);
    }
    Trilha procurada = trilha("qualquer nome");
    procurada.setId(a.getId());
    // Matching uses the id alone, since the name differs. It takes the first match, A, and leaves
    // C with the same id in place.
    m->removerTrilha(&procurada);
    EXPECT_EQ(nomes(*m), (Nomes{"B", "C"}));

    Trilha ausente;
    // A track whose id matches none, and a null pointer, both throw NotFoundException and leave
    // the list as it was.
    EXPECT_THROW(m->removerTrilha(&ausente), NotFoundException);
    EXPECT_THROW(m->removerTrilha(static_cast<const Trilha*>(nullptr)), NotFoundException);
    EXPECT_EQ(nomes(*m), (Nomes{"B", "C"}));
}

TEST_P(MusicaMidiTest, BadIndexesThrowWithTheIndexAndChangeNothing) {
    auto m = nova();
    Trilha a = trilha("A");
    Trilha b = trilha("B");
    m->addTrilha(&a);
    m->addTrilha(&b);
    // One past the end and -1 are both rejected.
    for (int indice : {2, -1}) {
        esperarIndiceInvalido([&] { m->getTrilha(indice); }, indice);
        esperarIndiceInvalido([&] { m->removerTrilha(indice); }, indice);
    }
    EXPECT_EQ(nomes(*m), (Nomes{"A", "B"}));
}

TEST_P(MusicaMidiTest, NullTrackIsRefused) {
    auto m = nova();
    // Both overloads reject null before anything is stored.
    EXPECT_THROW(m->addTrilha(static_cast<const Trilha*>(nullptr)), IllegalArgumentException);
    EXPECT_THROW(m->addTrilha(std::unique_ptr<Trilha>()), IllegalArgumentException);
    EXPECT_EQ(m->getNumTrilhas(), 0);
}

TEST_P(MusicaMidiTest, TransposeMovesEveryTrackButNotTheDrums) {
    auto m = nova();
    Trilha melodia = trilha("melodia");
    melodia.addEvento(std::make_unique<EventoNoteOnMidi>(0, 0, C4, 90));
    Trilha bateria = trilha("bateria");
    bateria.addEvento(std::make_unique<EventoNoteOnMidi>(0, CANAL_BATERIA, CAIXA, 90));
    m->addTrilha(&melodia);
    m->addTrilha(&bateria);
    // Only the note on channel 9 is left alone: the melody's 60 becomes 62 while the snare stays
    // 38.
    m->transpor(2);
    auto nota = [&](int t) {
        return dynamic_cast<EventoNoteOnMidi&>(*m->getTrilha(t)->getEventos().getElement(0)).getFrequencia();
    };
    EXPECT_EQ(nota(0), D4);
    EXPECT_EQ(nota(1), CAIXA);
}

TEST(MusicaMidi, CopiesAndAssignmentsCloneEveryTrack) {
    MusicaMidiNotify origem;
    Trilha a = trilha("A");
    Trilha b = trilha("B");
    origem.addTrilha(&a);
    origem.addTrilha(&b);

    MusicaMidi copia(origem);
    MusicaMidi atribuida;
    Trilha velha = trilha("velha");
    atribuida.addTrilha(&velha);
    // Assignment discards the target's own track velha before taking clones of the source's
    // tracks.
    atribuida = origem;
    for (MusicaMidi* m : {&copia, &atribuida}) {
        ASSERT_EQ(nomes(*m), (Nomes{"A", "B"}));
        EXPECT_NE(m->getTrilha(0), origem.getTrilha(0));
        EXPECT_EQ(m->getTrilha(0)->getId(), a.getId());
        // A copy of the observable list holds observable tracks, without listeners.
        ASSERT_NE(dynamic_cast<TrilhaNotify*>(m->getTrilha(1)), nullptr);
    }
    // Renaming a copied track leaves the source's track as it was, so copies are deep.
    copia.getTrilha(0)->setNomeTrilha("mudada");
    EXPECT_EQ(origem.getTrilha(0)->getNomeTrilha(), "A");

    MusicaMidi& mesma = atribuida;
    // Self-assignment must keep the list intact rather than empty it.
    atribuida = mesma;
    EXPECT_EQ(nomes(atribuida), (Nomes{"A", "B"}));
}

TEST(MusicaMidiNotify, AddingAndRemovingReportContentOnceFailuresNothing) {
    MusicaMidiNotify m;
    OuvinteGravador ouvinte;
    m.getNotificador()->addListener(&ouvinte);
    Trilha a = trilha("A");
    Trilha b = trilha("B");
    m.addTrilha(&a);
    // Each successful add or remove reports kind 2 exactly once, for both overloads.
    EXPECT_EQ(ouvinte.tipos, (Tipos{2}));
    m.addTrilha(std::make_unique<Trilha>(b));
    m.removerTrilha(0);
    // Finds the copy made from b by its id, not by address.
    m.removerTrilha(&b);
    EXPECT_EQ(ouvinte.tipos, (Tipos{2, 2, 2, 2}));

    ouvinte.tipos.clear();
    EXPECT_THROW(m.removerTrilha(0), OutOfBoundsException);
    // a was removed at index 0 earlier, so it is no longer found.
    EXPECT_THROW(m.removerTrilha(&a), NotFoundException);
    EXPECT_THROW(m.addTrilha(static_cast<const Trilha*>(nullptr)), IllegalArgumentException);
    // None of the three failed calls reported anything.
    EXPECT_TRUE(ouvinte.tipos.empty());

    // A change made to a stored track does not travel through the list.
    m.addTrilha(&a);
    ouvinte.tipos.clear();
    m.getTrilha(0)->setNomeTrilha("A2");
    EXPECT_TRUE(ouvinte.tipos.empty());

    // What the list is told, it passes on unchanged.
    m.alteracao(3);
    EXPECT_EQ(ouvinte.tipos, (Tipos{3}));
}

TEST(MusicaMidiNotify, CopiesHaveNoListenersAndAssignmentKeepsTheTargetsAndReportsNothing) {
    MusicaMidiNotify origem;
    OuvinteGravador ouvinteOrigem;
    origem.getNotificador()->addListener(&ouvinteOrigem);
    Trilha a = trilha("A");
    origem.addTrilha(&a);
    ouvinteOrigem.tipos.clear();

    // The copy constructor copies the tracks but no listeners.
    MusicaMidiNotify copia(origem);
    EXPECT_EQ(nomes(copia), (Nomes{"A"}));
    EXPECT_TRUE(copia.getNotificador()->getListeners().empty());

    MusicaMidiNotify alvo;
    OuvinteGravador ouvinteAlvo;
    alvo.getNotificador()->addListener(&ouvinteAlvo);
    alvo = origem;
    // Assigning through the base reference touches only the track list, so the target's notifier
    // and listener stay in place whichever assignment runs last.
    static_cast<MusicaMidi&>(alvo) = MusicaMidi(origem);
    EXPECT_EQ(nomes(alvo), (Nomes{"A"}));
    EXPECT_EQ(alvo.getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&ouvinteAlvo});
    // Neither assignment reported anything to the target's or the source's listener.
    EXPECT_TRUE(ouvinteAlvo.tipos.empty());
    EXPECT_TRUE(ouvinteOrigem.tipos.empty());
}
