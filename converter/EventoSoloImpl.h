/*
 * The tick, fret and string shared by solo note starts and ends; IEventoSolo is inherited
 * virtually, so these getters also answer for the On and Off subclasses.
 */
#pragma once

#include "converter/EventoImpl.h"
#include "converter/IEventoSolo.h"

class EventoSoloImpl : public virtual IEventoSolo, public EventoImpl {
public:
    EventoSoloImpl(int instante, int casa, int corda) : EventoImpl(instante), casa_(casa), corda_(corda) {}
    int getCasa() const override { return casa_; }
    int getCorda() const override { return corda_; }

private:
    int casa_;
    int corda_;
};
