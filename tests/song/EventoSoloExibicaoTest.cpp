/*
 * Checks the solo events that start and end a displayed note. An end sorts just before a start at
 * its own time but after anything earlier. A display start ties with an ordinary solo start.
 * Clones keep their dynamic kind and every value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "song/EventoSoloExibicaoOff.h"
#include "song/EventoSoloExibicaoOn.h"
#include "song/EventoSoloOn.h"

TEST(EventoSoloExibicao, AnEndSortsBeforeAStartOfItsTimeAndAfterEarlierTimes) {
    const EventoSoloExibicaoOn inicio(3, 2, 96, 1);
    const EventoSoloExibicaoOff fim(5, 1, 96);
    // Both events sit at time 96. The end is put first by its kind, not by its fret or string.
    EXPECT_TRUE(fim < inicio);
    EXPECT_FALSE(inicio < fim);
    EXPECT_TRUE(EventoSoloExibicaoOff(5, 1, 95) < inicio);
    EXPECT_TRUE(inicio < EventoSoloExibicaoOff(5, 1, 97));
    // A display start stands with the solo's own starts.
    const EventoSoloOn on(0, 0, 96, 0, 120);
    EXPECT_FALSE(on < inicio);
    EXPECT_FALSE(inicio < on);
}

TEST(EventoSoloExibicao, ClonesKeepKindAndValues) {
    const EventoSoloExibicaoOn inicio(3, 2, 96, 4);
    const std::unique_ptr<Evento> copia = inicio.clonar();
    const auto* on = dynamic_cast<const EventoSoloExibicaoOn*>(copia.get());
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->getCasa(), 3);
    EXPECT_EQ(on->getCorda(), 2);
    EXPECT_EQ(on->getInstante(), 96);
    EXPECT_EQ(on->getDedo(), 4);

    const std::unique_ptr<Evento> fim = EventoSoloExibicaoOff(7, 5, 10).clonar();
    const auto* off = dynamic_cast<const EventoSoloExibicaoOff*>(fim.get());
    ASSERT_NE(off, nullptr);
    // The end's arguments are fret, string and time, so the clone holds fret 7, string 5 and time
    // 10.
    EXPECT_EQ(*off, EventoSoloExibicaoOff(7, 5, 10));
    EXPECT_EQ(off->getPrioridade(), 0);
}
