#pragma once

#include "song/Evento.h"

// A tempo change in the playback, in beats per minute.
class EventoAndamento : public Evento {
public:
    EventoAndamento(int32_t instante, int32_t andamento) : Evento(instante), andamento_(andamento) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoAndamento>(*this); }
    // After chord changes and note ends, before the other events of its time.
    Ordem getOrdem() const override { return {GRUPO_ANDAMENTO, 0, 0}; }

    int32_t getAndamento() const { return andamento_; }

protected:
    bool igual(const Evento& outro) const override {
        const auto* o = dynamic_cast<const EventoAndamento*>(&outro);
        return o != nullptr && getInstante() == o->getInstante() && andamento_ == o->andamento_;
    }

private:
    int32_t andamento_;
};
