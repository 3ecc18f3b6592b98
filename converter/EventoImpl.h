/*
 * Keeps an event's tick; because IEvento is inherited virtually, this one getInstante serves every
 * event interface a class also implements.
 */
#pragma once

#include "converter/IEvento.h"

class EventoImpl : public virtual IEvento {
public:
    explicit EventoImpl(int instante) : instante_(instante) {}
    int getInstante() const override { return instante_; }

private:
    int instante_;
};
