#pragma once

#include <string>

#include "converter/IEvento.h"

// A chord with one fret, finger and further value per string, the first string first.
class IEventoAcorde : public virtual IEvento {
public:
    virtual std::string getNome() const = 0;
    // -1 outside 0 .. getNumeroCordas() - 1.
    virtual int getCasa(int corda) const = 0;
    virtual int getDedo(int corda) const = 0;
    virtual int getValorCorda(int corda) const = 0;
    virtual int getNumeroCordas() const = 0;
};
