/*
 * Keeps a handler's MIDI channel valid; an invalid one at construction leaves channel 0.
 */
#include "playback/EventHandler.h"

namespace {
constexpr int canalPercussao = 9;
}

EventHandler::EventHandler(int canal) { setCanal(canal); }

void EventHandler::setCanal(int canal) {
    if (canal >= 0 && canal <= 15 && canal != canalPercussao) {
        canal_ = canal;
    }
}
