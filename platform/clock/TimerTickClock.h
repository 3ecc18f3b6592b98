#pragma once

#include <memory>

#include "playback/TickClock.h"

class QSocketNotifier;

// The program's tick clock: a periodic timerfd watched by the Qt event loop of the thread that
// opens it. The kernel keeps the ticks on their ideal times (each expiry is the previous one plus
// the period, so no drift builds up), and every expiry that elapsed before the event loop got to
// the timer is delivered, one handler call each.
class TimerTickClock : public TickClock {
public:
    // Makes this the clock of every sequencer created afterwards.
    static void installFactory();

    TimerTickClock();
    ~TimerTickClock() override;
    TimerTickClock(const TimerTickClock&) = delete;
    TimerTickClock& operator=(const TimerTickClock&) = delete;

    void setTickHandler(Handler handler) override { handler_ = std::move(handler); }
    bool open() override;
    void close() override;
    bool isOpen() const override { return fd_ >= 0; }
    void start() override;
    void stop() override;
    bool isRunning() const override { return rodando_; }
    void setPeriod(int microsegundos) override;
    int getPeriod() const override { return periodo_; }

private:
    void armar(int microsegundos);
    void aoDisparar();

    Handler handler_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notificador_;
    bool rodando_ = false;
    int periodo_ = 10417;
    // Changes on every start and stop, so that ticks of an earlier run are not delivered.
    unsigned geracao_ = 0;
    // False once the clock is destroyed, so that a handler that destroys it ends the delivery.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};
