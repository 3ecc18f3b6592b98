#pragma once

#include <memory>

#include "converter/IEventoSolo.h"
#include "song/EventoSolo.h"

// A note event of a solo seen as an interchange solo event. The song keeps its time in ticks from
// the solo's start; the adapter adds the ticks before the solo, so the event keeps its place in the
// song.
class SoloFretwyn : public virtual IEventoSolo {
public:
    explicit SoloFretwyn(const EventoSolo& solo, int deslocamento = 0);

    // A note start as an IEventoSoloOn, a note end as an IEventoSoloOff, so that a loader can place
    // them; any other solo event as a plain one.
    static std::unique_ptr<SoloFretwyn> criar(const EventoSolo& solo, int deslocamento = 0);

    int getInstante() const override { return solo_->getInstante() + deslocamento_; }
    int getCasa() const override { return solo_->getCasa(); }
    int getCorda() const override { return solo_->getCorda(); }

protected:
    const EventoSolo& getSolo() const { return *solo_; }

private:
    std::unique_ptr<EventoSolo> solo_;
    int deslocamento_;
};
