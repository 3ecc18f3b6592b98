#pragma once

#include "converter/IEvento.h"

// A MIDI message of a track. The status is the message kind only (0x80 note off, 0x90 note
// on, 0xB0 controller, 0xC0 program change, 0xE0 pitch bend); the channel belongs to the track.
class IEventoMIDI : public virtual IEvento {
public:
    virtual int getStatus() const = 0;
    virtual int getData1() const = 0;
    virtual int getData2() const = 0;
};
