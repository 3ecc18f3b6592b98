#pragma once

#include "converter/IEventoSolo.h"

// The start of a solo note, with its left-hand finger and intensity.
class IEventoSoloOn : public virtual IEventoSolo {
public:
    virtual int getDedo() const = 0;
    virtual int getIntensidade() const = 0;
};
