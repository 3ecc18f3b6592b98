#pragma once

#include <memory>

#include "converter/IEventoSolo.h"
#include "song/EventoSolo.h"

// A note event of a solo seen as an interchange solo event, at its time in ticks from the
// solo's start.
class SoloFretwyn : public virtual IEventoSolo {
public:
    explicit SoloFretwyn(const EventoSolo& solo);

    // A note start as an IEventoSoloOn, a note end as an IEventoSoloOff, so that a loader can place
    // them; any other solo event as a plain one.
    static std::unique_ptr<SoloFretwyn> criar(const EventoSolo& solo);

    int getInstante() const override { return solo_->getInstante(); }
    int getCasa() const override { return solo_->getCasa(); }
    int getCorda() const override { return solo_->getCorda(); }

protected:
    const EventoSolo& getSolo() const { return *solo_; }

private:
    std::unique_ptr<EventoSolo> solo_;
};
