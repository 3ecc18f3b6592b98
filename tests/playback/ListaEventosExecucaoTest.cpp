/*
 * Checks ListaEventosExecucao, which hands out the events of one tick at a time. Events added
 * before ordenar come back sorted within their tick, those added after follow in insertion order,
 * and size counts all of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TextoEvento.h"
#include "playback/ListaEventosExecucao.h"
#include "song/EventoAcorde.h"
#include "song/EventoAndamento.h"
#include "song/EventoDedilhado.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"

namespace {

std::vector<std::string> nomes(const std::vector<Evento*>& eventos) { return TextoEvento::descrever(eventos); }

TEST(ListaEventosExecucaoTest, ATickGetsTheSortedEventsFirstThenThoseAddedAfterInTheirOrder) {
    ListaEventosExecucao lista;
    lista.adicionar(std::make_unique<EventoDedilhado>(48, 5, 100));
    lista.adicionar(std::make_unique<EventoDedilhado>(0, 1, 90));
    lista.adicionar(std::make_unique<EventoSoloOff>(0, 1, 48));
    lista.adicionar(std::make_unique<EventoAndamento>(48, 100));
    lista.adicionar(std::make_unique<EventoDedilhado>(48, 5));
    lista.adicionar(std::make_unique<EventoAcorde>(48, "C", 1));
    // At tick 48 the sort puts the chord first, then the solo end, the tempo, and the finger event
    // without a third argument ahead of the one with it, whatever order they were added in.
    lista.ordenar();
    // Lyric marks and track events follow, unsorted.
    lista.adicionar(std::make_unique<EventoMarcacaoLetra>(96, 0, 2, 0));
    lista.adicionar(std::make_unique<EventoMarcacaoLetra>(48, 7, 2, 0));
    lista.adicionar(std::make_unique<EventoNoteOnMidi>(48, 2, 60, 90));
    // This mark at tick -1 is counted by size, but no tick lookup returns it.
    lista.adicionar(std::make_unique<EventoMarcacaoLetra>(-1, 3, 2, 0));

    EXPECT_EQ(nomes(lista.getEventos(48)), (std::vector<std::string>{"acorde C@48", "soloOff 0/1@48", "andamento 100@48",
                                                                    "dedo-5@48", "dedo+5@48", "silaba 7@48",
                                                                    "noteOn 2:60@48"}));
    EXPECT_EQ(nomes(lista.getEventos(0)), (std::vector<std::string>{"dedo+1@0"}));
    EXPECT_EQ(nomes(lista.getEventos(96)), (std::vector<std::string>{"silaba 0@96"}));
    EXPECT_TRUE(lista.getEventos(47).empty());
    // A tick beyond the last event gives an empty list, not an error.
    EXPECT_TRUE(lista.getEventos(1000).empty());
    EXPECT_EQ(lista.size(), 10);
}

TEST(ListaEventosExecucaoTest, AddingAfterALookupIsSeenByTheNextAndClearingEmptiesIt) {
    ListaEventosExecucao lista;
    lista.adicionar(std::make_unique<EventoAndamento>(10, 90));
    EXPECT_EQ(lista.getEventos(10).size(), 1u);
    lista.adicionar(std::make_unique<EventoAndamento>(10, 100));
    lista.adicionar(std::make_unique<EventoAndamento>(5, 80));
    // The lookup of tick 10 made before these additions does not hide them from the next lookup.
    EXPECT_EQ(lista.getEventos(10).size(), 2u);
    EXPECT_EQ(lista.getEventos(5).size(), 1u);
    lista.limpar();
    EXPECT_TRUE(lista.getEventos(10).empty());
    EXPECT_EQ(lista.size(), 0);
}

} // namespace
