#pragma once

#include "converter/IEvento.h"

// A note start or end of a picking pattern, timed from the pattern's start.
class IEventoDedilhado : public virtual IEvento {
public:
    virtual int getLinha() const = 0;
    virtual int getIntensidade() const = 0;
    virtual bool isInicio() const = 0;
};
