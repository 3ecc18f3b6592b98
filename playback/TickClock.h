#pragma once

#include <functional>
#include <memory>

// A clock that calls its handler once per tick while it runs, on the thread that owns it (the GUI
// thread in the program). Every elapsed tick is delivered, none twice.
class TickClock {
public:
    using Handler = std::function<void()>;
    using Factory = std::function<std::unique_ptr<TickClock>()>;

    virtual ~TickClock() = default;

    virtual void setTickHandler(Handler handler) = 0;
    // True when the clock is open afterwards.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // The first tick comes one period after the start. Nothing happens on a closed clock.
    virtual void start() = 0;
    // Ticks that have not been delivered yet are dropped.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The length of one tick in microseconds.
    virtual void setPeriod(int microsegundos) = 0;
    virtual int getPeriod() const = 0;

    // A new clock from the installed factory; until the program installs its own, a manual clock.
    static std::unique_ptr<TickClock> create();
    // An empty factory goes back to manual clocks.
    static void installFactory(Factory fabrica);
};
