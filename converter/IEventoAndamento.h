#pragma once

#include "converter/IEvento.h"

// A tempo from its time on, in beats per minute.
class IEventoAndamento : public virtual IEvento {
public:
    virtual int getAndamento() const = 0;
};
