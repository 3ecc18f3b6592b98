#pragma once

#include "converter/IEvento.h"

// A note start or end of a solo: fret and string number, 0 the instrument's lowest string.
class IEventoSolo : public virtual IEvento {
public:
    virtual int getCasa() const = 0;
    virtual int getCorda() const = 0;
};
