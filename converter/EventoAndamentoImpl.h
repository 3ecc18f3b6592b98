/*
 * A tempo change stored as its tick and beats per minute, both fixed at construction.
 */
#pragma once

#include "converter/EventoImpl.h"
#include "converter/IEventoAndamento.h"

class EventoAndamentoImpl : public IEventoAndamento, public EventoImpl {
public:
    EventoAndamentoImpl(int instante, int bpm) : EventoImpl(instante), bpm_(bpm) {}
    int getAndamento() const override { return bpm_; }

private:
    int bpm_;
};
