/*
 * A track's MIDI message, stored as its message kind and two data values, all fixed at
 * construction; the tick is kept by EventoImpl.
 */
#pragma once

#include "converter/EventoImpl.h"
#include "converter/IEventoMIDI.h"

class EventoMIDIImpl : public IEventoMIDI, public EventoImpl {
public:
    EventoMIDIImpl(int instante, int status, int data1, int data2)
        : EventoImpl(instante), status_(status), data1_(data1), data2_(data2) {}
    int getStatus() const override { return status_; }
    int getData1() const override { return data1_; }
    int getData2() const override { return data2_; }

private:
    int status_;
    int data1_;
    int data2_;
};
