/*
 * Logs each request in operacoes_ and tracks open and running flags. Ticks happen only through
 * avancar, which calls the handler while the clock runs.
 */
#include "playback/ManualTickClock.h"

bool ManualTickClock::open() {
    operacoes_.push_back("open");
    aberto_ = true;
    return true;
}

void ManualTickClock::close() {
    operacoes_.push_back("close");
    rodando_ = false;
    aberto_ = false;
}

void ManualTickClock::start() {
    operacoes_.push_back("start");
    // Starting a closed clock is logged but leaves the clock stopped, so avancar then delivers
    // nothing.
    rodando_ = aberto_;
}

void ManualTickClock::stop() {
    operacoes_.push_back("stop");
    rodando_ = false;
}

void ManualTickClock::setPeriod(int microsegundos) {
    operacoes_.push_back("period " + std::to_string(microsegundos));
    periodo_ = microsegundos;
}

int ManualTickClock::avancar(int ticks) {
    int entregues = 0;
    // rodando_ is checked before each tick, so a handler that stops the clock ends the loop after
    // its own tick.
    for (; entregues < ticks && rodando_; ++entregues) {
        if (handler_) {
            handler_();
        }
    }
    return entregues;
}
