/*
 * Tests TimerTickClock on the Qt event loop, where ticks reach the handler only when events are
 * processed. The fixture opens the clock and counts ticks. bloquear sleeps as a busy loop would
 * block, so ticks that fall due meanwhile pile up for one processEvents. The tests pin that every
 * elapsed tick is then delivered, and that a stop, a restart or destroying the clock inside a tick
 * ends the pending delivery. They also check that a closed clock does not start.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <memory>
#include <thread>

#include "AplicacaoQt.h"
#include "platform/clock/TimerTickClock.h"

namespace {

// Periods are in microseconds, since bloquear sleeps periodos × periodo microseconds: bloquear(30,
// milissegundo) sleeps 30 ms.
constexpr int milissegundo = 1000;

// Keeps the event loop from running for a while, as a long event handler would.
void bloquear(int periodos, int periodo) {
    std::this_thread::sleep_for(std::chrono::microseconds(periodos * periodo));
}

class TimerTickClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        garantirAplicacao();
        // A failed ASSERT in SetUp ends the test before its body runs.
        ASSERT_TRUE(relogio.open());
        relogio.setTickHandler([this] { ++ticks; });
    }
    void processar() { QCoreApplication::processEvents(); }

    TimerTickClock relogio;
    int ticks = 0;
};

TEST_F(TimerTickClockTest, TicksKeepComingWhileItRuns) {
    relogio.setPeriod(milissegundo);
    relogio.start();
    EXPECT_TRUE(relogio.isRunning());
    QElapsedTimer limite;
    limite.start();
    // Waits in slices of up to 100 ms for 50 ticks, giving up after ten seconds.
    while (ticks < 50 && limite.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    EXPECT_GE(ticks, 50);
}

TEST_F(TimerTickClockTest, EveryTickThatElapsedWhileTheLoopWasBusyIsDelivered) {
    relogio.setPeriod(milissegundo);
    relogio.start();
    // 30 ms of blocking at a 1 ms period leaves at least 30 ticks due, and one processEvents must
    // deliver them all.
    bloquear(30, milissegundo);
    processar();
    EXPECT_GE(ticks, 30);
}

TEST_F(TimerTickClockTest, ATickThatStopsTheClockEndsTheDelivery) {
    relogio.setTickHandler([this] {
        if (++ticks == 3) {
            relogio.stop();
        }
    });
    relogio.setPeriod(milissegundo);
    relogio.start();
    bloquear(30, milissegundo);
    processar();
    // Of the 30 or more pending ticks only three run; the stop inside the third drops the rest.
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(relogio.isRunning());
}

TEST_F(TimerTickClockTest, ARestartInsideATickDropsTheTicksOfTheEarlierRun) {
    relogio.setTickHandler([this] {
        ++ticks;
        relogio.stop();
        // The one-second period keeps the new run from ticking during the test, so a count of one
        // shows the first run's pending ticks were dropped.
        relogio.setPeriod(1000 * milissegundo);
        relogio.start();
    });
    relogio.setPeriod(milissegundo);
    relogio.start();
    bloquear(30, milissegundo);
    processar();
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(relogio.isRunning());
}

TEST_F(TimerTickClockTest, NoTickComesAfterAStopNotEvenOneAlreadyElapsed) {
    relogio.setPeriod(milissegundo);
    relogio.start();
    bloquear(10, milissegundo);
    // Ticks already due when stop is called are dropped too.
    relogio.stop();
    processar();
    bloquear(10, milissegundo);
    processar();
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTickClockTest, AClockDestroyedByItsOwnTickDeliversNoMore) {
    auto proprio = std::make_unique<TimerTickClock>();
    ASSERT_TRUE(proprio->open());
    proprio->setTickHandler([&] {
        ++ticks;
        // The handler destroys the clock it runs in; with about ten ticks pending, only one may
        // run.
        proprio.reset();
    });
    proprio->setPeriod(milissegundo);
    proprio->start();
    bloquear(10, milissegundo);
    processar();
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTickClockTest, AClosedClockDoesNotStart) {
    relogio.close();
    EXPECT_FALSE(relogio.isOpen());
    relogio.setPeriod(milissegundo);
    relogio.start();
    EXPECT_FALSE(relogio.isRunning());
}

} // namespace
