/*
 * Creates clocks from a process-wide factory held in a function-local static, falling back to
 * ManualTickClock while no factory, or an empty one, is installed.
 */
#include "playback/TickClock.h"

#include "playback/ManualTickClock.h"

namespace {

TickClock::Factory& fabricaInstalada() {
    static TickClock::Factory fabrica;
    return fabrica;
}

} // namespace

std::unique_ptr<TickClock> TickClock::create() {
    if (fabricaInstalada()) {
        return fabricaInstalada()();
    }
    return std::make_unique<ManualTickClock>();
}

void TickClock::installFactory(Factory fabrica) { fabricaInstalada() = std::move(fabrica); }
