/*
 * Tests the song track Trilha and its observable wrapper TrilhaNotify. A shared builder makes a
 * track with set fields and four events, which the tests copy, clone, assign and transpose. They
 * check that events are cloned rather than shared and that copying does not carry the solo. The
 * TrilhaNotify cases attach an OuvinteGravador and compare the change types it records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OuvinteGravador.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOn.h"
#include "song/EventoVolumeMidi.h"
#include "song/Trilha.h"
#include "song/TrilhaNotify.h"

namespace {

constexpr int C4 = 60;
constexpr int E4 = 64;
constexpr int BUMBO = 36; // bass drum
// Channel index 9 is the General MIDI percussion channel; transpor leaves notes on it unchanged,
// as the transpose test checks.
constexpr int CANAL_BATERIA = 9;

using Tipos = std::vector<int>;

// A track with one note on channel 0, one on the drum channel and a volume change.
Trilha trilhaDeTeste() {
    // The track's channel is 2 while its events use channels 0 and 9, so tests can tell track
    // settings from event data.
    Trilha t;
    t.setNomeTrilha("Baixo");
    t.setNumInstrumento(33);
    t.setNomeInstrumento("Electric Bass");
    t.setInstanteInicio(5);
    t.setCanal(2);
    t.setVolume(90);
    t.setBateria();
    t.addEvento(std::make_unique<EventoNoteOnMidi>(0, 0, C4, 100));
    t.addEvento(std::make_unique<EventoNoteOffMidi>(48, 0, C4));
    t.addEvento(std::make_unique<EventoNoteOnMidi>(48, CANAL_BATERIA, BUMBO, 100));
    t.addEvento(std::make_unique<EventoVolumeMidi>(96, 0, 70));
    return t;
}

// Reads the note number of the event at index i; the reference dynamic_cast throws std::bad_cast
// if that event is not a note-on, failing the test rather than reading a wrong type.
int nota(const Trilha& t, int i) {
    return dynamic_cast<const EventoNoteOnMidi&>(*t.getEventos().getElement(i)).getFrequencia();
}

ColecaoEventoSolo soloDeUmaNota() {
    ColecaoEventoSolo s;
    s.adicionarEvento(std::make_unique<EventoSoloOn>(3, 5, 0, 1, 100));
    return s;
}

} // namespace

TEST(Trilha, NewTracksTakeConsecutiveIdsAndCopiesKeepTheirSource) {
    Trilha primeira;
    Trilha segunda;
    EXPECT_EQ(segunda.getId(), primeira.getId() + 1);

    // Copy construction and clonar keep the source id and are judged equal to it.
    Trilha copia(primeira);
    std::unique_ptr<Trilha> clone = primeira.clonar();
    EXPECT_EQ(copia.getId(), primeira.getId());
    EXPECT_EQ(clone->getId(), primeira.getId());
    EXPECT_TRUE(copia == primeira);
    EXPECT_FALSE(*clone != primeira);
    EXPECT_TRUE(segunda != primeira);

    // Copies drew no id; wrapping a track in its observable form draws one.
    Trilha terceira;
    EXPECT_EQ(terceira.getId(), segunda.getId() + 1);
    TrilhaNotify observavel(terceira);
    EXPECT_EQ(observavel.getId(), terceira.getId());
    Trilha quinta;
    // Worked through: terceira has id n, the wrapper keeps n but draws n+1 from the counter, so
    // quinta gets n+2.
    EXPECT_EQ(quinta.getId(), terceira.getId() + 2);

    // Ids are restored from files as they were stored, so equal ids make equal tracks.
    quinta.setId(primeira.getId());
    EXPECT_TRUE(quinta == primeira);
    // Ordering by < is expected false in both directions here, for equal ids and for the distinct
    // ids of primeira and segunda alike.
    EXPECT_FALSE(quinta < primeira);
    EXPECT_FALSE(primeira < quinta);
    EXPECT_FALSE(primeira < segunda);
    EXPECT_FALSE(segunda < primeira);
}

TEST(Trilha, NewTrackStartsAtTheFirstSlotEmpty) {
    Trilha t;
    EXPECT_EQ(t.getInstanteInicio(), Instante(1));
    EXPECT_EQ(t.getEventos().size(), 0);
    EXPECT_EQ(t.getSolo().getNumEventos(), 0);
    EXPECT_EQ(t.getNomeTrilha(), "");
    EXPECT_EQ(t.getNomeInstrumento(), "");
    EXPECT_FALSE(t.isBateria());
}

TEST(Trilha, CopyIsDeepAndLeavesTheSoloBehind) {
    Trilha original = trilhaDeTeste();
    original.setSolo(soloDeUmaNota());
    ASSERT_EQ(original.getSolo().getNumEventos(), 1);

    auto verificarCopia = [&](Trilha& copia, int eventosDoSolo) {
        EXPECT_EQ(copia.getId(), original.getId());
        EXPECT_EQ(copia.getNomeTrilha(), "Baixo");
        EXPECT_EQ(copia.getNumInstrumento(), 33);
        EXPECT_EQ(copia.getNomeInstrumento(), "Electric Bass");
        EXPECT_EQ(copia.getInstanteInicio(), Instante(5));
        EXPECT_EQ(copia.getCanal(), 2);
        EXPECT_EQ(copia.getVolume(), 90);
        EXPECT_TRUE(copia.isBateria());
        ASSERT_EQ(copia.getEventos().size(), 4);
        EXPECT_EQ(copia.getEventos(), original.getEventos());
        // Different pointers with equal contents prove each event was cloned, not shared with the
        // original.
        EXPECT_NE(copia.getEventos().getElement(0), original.getEventos().getElement(0));
        EXPECT_EQ(copia.getSolo().getNumEventos(), eventosDoSolo);
        copia.transpor(1); // the original's events are its own
        EXPECT_EQ(nota(original, 0), C4);
    };
    Trilha construida(original);
    verificarCopia(construida, 0);
    Trilha atribuida;
    ColecaoEventoSolo soloProprio = soloDeUmaNota();
    soloProprio.adicionarEvento(std::make_unique<EventoSoloOn>(5, 2, 24, 1, 100));
    atribuida.setSolo(soloProprio);
    // The target held a two-event solo before the assignment; every other field comes from
    // original, yet the solo count stays 2.
    atribuida = original;
    verificarCopia(atribuida, 2); // the target keeps its own solo

    // The solo given to a track is a copy too.
    ColecaoEventoSolo solo = soloDeUmaNota();
    original.setSolo(solo);
    // Growing the local collection after setSolo leaves the track's solo at one event, so the
    // track stored its own copy.
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(5, 2, 24, 1, 100));
    EXPECT_EQ(original.getSolo().getNumEventos(), 1);

    Trilha& mesma = original;
    // Self-assignment through an alias must leave the four events and the name intact; clearing
    // the target before copying would empty both.
    original = mesma;
    EXPECT_EQ(original.getEventos().size(), 4);
    EXPECT_EQ(original.getNomeTrilha(), "Baixo");
}

TEST(Trilha, TransposeMovesNotesButNotTheDrumChannel) {
    Trilha t = trilhaDeTeste();
    // Transposing by 4 moves C4 (60) to E4 (64) on channel 0, for the note-on and its note-off,
    // while the drum note at index 2 stays 36; -4 restores 60.
    t.transpor(4);
    EXPECT_EQ(nota(t, 0), E4);
    EXPECT_EQ(dynamic_cast<const EventoNoteOffMidi&>(*t.getEventos().getElement(1)).getFrequencia(), E4);
    EXPECT_EQ(nota(t, 2), BUMBO);
    t.transpor(-4);
    EXPECT_EQ(nota(t, 0), C4);
}

TEST(Trilha, NullEventIsRefused) {
    Trilha t = trilhaDeTeste();
    EXPECT_THROW(t.addEvento(nullptr), IllegalArgumentException);
    EXPECT_EQ(t.getEventos().size(), 4);
}

TEST(TrilhaNotify, NameProgramStartAndTransposeReportContentTheOtherSettersNothing) {
    // Only transpor, setNomeTrilha, setNumInstrumento and setInstanteInicio should record one
    // change of type 2; every other call records none.
    struct Caso {
        const char* operacao;
        std::function<void(Trilha&)> fazer;
        Tipos esperados;
    } casos[] = {
        {"transpor", [](Trilha& t) { t.transpor(2); }, {2}},
        {"setNomeTrilha", [](Trilha& t) { t.setNomeTrilha("Solo"); }, {2}},
        {"setNumInstrumento", [](Trilha& t) { t.setNumInstrumento(25); }, {2}},
        {"setInstanteInicio", [](Trilha& t) { t.setInstanteInicio(9); }, {2}},
        {"setCanal", [](Trilha& t) { t.setCanal(3); }, {}},
        {"setVolume", [](Trilha& t) { t.setVolume(3); }, {}},
        {"setNomeInstrumento", [](Trilha& t) { t.setNomeInstrumento("x"); }, {}},
        {"setId", [](Trilha& t) { t.setId(77); }, {}},
        {"setSolo", [](Trilha& t) { t.setSolo(soloDeUmaNota()); }, {}},
        {"setBateria", [](Trilha& t) { t.setBateria(); }, {}},
        {"addEvento", [](Trilha& t) { t.addEvento(std::make_unique<EventoVolumeMidi>(0, 0, 1)); }, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        TrilhaNotify t(trilhaDeTeste());
        OuvinteGravador ouvinte;
        t.getNotificador()->addListener(&ouvinte);
        caso.fazer(t); // through the base, as the song's tabs hold it
        EXPECT_EQ(ouvinte.tipos, caso.esperados);
    }
}

TEST(TrilhaNotify, CopiesAndClonesHaveNoListenersAndAssignmentKeepsTheTargets) {
    TrilhaNotify origem(trilhaDeTeste());
    OuvinteGravador ouvinteOrigem;
    origem.getNotificador()->addListener(&ouvinteOrigem);

    TrilhaNotify copia(origem);
    std::unique_ptr<Trilha> clone = origem.clonar();
    // clonar returns a TrilhaNotify behind the Trilha pointer, so cloning keeps the dynamic type.
    ASSERT_NE(dynamic_cast<TrilhaNotify*>(clone.get()), nullptr);
    EXPECT_EQ(clone->getId(), origem.getId());
    EXPECT_EQ(clone->getEventos().size(), 4);
    EXPECT_TRUE(copia.getNotificador()->getListeners().empty());
    EXPECT_TRUE(dynamic_cast<TrilhaNotify&>(*clone).getNotificador()->getListeners().empty());

    TrilhaNotify alvo(Trilha{});
    OuvinteGravador ouvinteAlvo;
    alvo.getNotificador()->addListener(&ouvinteAlvo);
    // Assignment copies track data from origem but keeps alvo's own listener list, and neither
    // listener hears anything from the copy.
    alvo = origem;
    EXPECT_EQ(alvo.getNomeTrilha(), "Baixo");
    EXPECT_EQ(alvo.getNotificador()->getListeners(), std::vector<AlteracaoListener*>{&ouvinteAlvo});
    EXPECT_TRUE(ouvinteAlvo.tipos.empty());
    EXPECT_TRUE(ouvinteOrigem.tipos.empty());
}
