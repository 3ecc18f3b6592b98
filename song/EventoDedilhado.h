#pragma once

#include "song/Evento.h"

// A note start or end of an accompaniment pattern's picking, on one pattern row (voice).
class EventoDedilhado : public Evento {
public:
    // A note start.
    EventoDedilhado(int32_t instante, int32_t linha, int32_t intensidade)
        : Evento(instante), inicio_(true), linha_(linha), intensidade_(intensidade) {}
    // A note end.
    EventoDedilhado(int32_t instante, int32_t linha) : Evento(instante), inicio_(false), linha_(linha) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoDedilhado>(*this); }
    // Ends before starts, louder starts first.
    Ordem getOrdem() const override {
        return inicio_ ? Ordem{GRUPO_DEMAIS, FASE_INICIO_DEDILHADO, -intensidade_}
                       : Ordem{GRUPO_DEMAIS, FASE_FIM_DEDILHADO, 0};
    }

    bool isInicio() const { return inicio_; }
    int32_t getLinha() const { return linha_; }
    int32_t getIntensidade() const { return inicio_ ? intensidade_ : 0; }

protected:
    bool igual(const Evento& outro) const override {
        const auto* o = dynamic_cast<const EventoDedilhado*>(&outro);
        return o != nullptr && getInstante() == o->getInstante() && inicio_ == o->inicio_ &&
               linha_ == o->linha_ && intensidade_ == o->intensidade_;
    }

private:
    bool inicio_;
    int32_t linha_;
    int32_t intensidade_ = 0;
};
