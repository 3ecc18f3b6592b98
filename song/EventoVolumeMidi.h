/*
 * A MIDI volume change; it keeps the base transpor, so transposing leaves it unchanged, and it
 * sorts after note ends and tempo changes.
 */
#pragma once

#include "song/EventoSequenciamentoMidi.h"

// A channel volume change of a MIDI track.
class EventoVolumeMidi : public EventoSequenciamentoMidi {
public:
    EventoVolumeMidi(int32_t instante, int32_t canal, int32_t volume)
        : EventoSequenciamentoMidi(instante, canal), volume_(volume) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoVolumeMidi>(*this); }

    int32_t getVolume() const { return volume_; }

private:
    int32_t volume_;
};
