#pragma once

#include "converter/IEventoDedilhado.h"
#include "song/EventoDedilhado.h"

// A picking event of a pattern seen as an interchange picking event, at its tick in the pattern.
class EventoDedilhadoFretwyn : public IEventoDedilhado {
public:
    explicit EventoDedilhadoFretwyn(const EventoDedilhado& dedilhado) : dedilhado_(dedilhado) {}

    int getInstante() const override { return dedilhado_.getInstante(); }
    // -1 for row 6.
    int getLinha() const override { return dedilhado_.getLinha() == 6 ? -1 : dedilhado_.getLinha(); }
    int getIntensidade() const override { return dedilhado_.getIntensidade(); }
    bool isInicio() const override { return dedilhado_.isInicio(); }

private:
    EventoDedilhado dedilhado_;
};
