#pragma once

#include <cstdint>
#include <string>

#include "song/Evento.h"

// A chord change in the playback: the key of the chord's voicing and the chord's name.
class EventoAcorde : public Evento {
public:
    EventoAcorde(int32_t instante, std::string nome, uint64_t codigo)
        : Evento(instante), codigo_(codigo), nome_(std::move(nome)) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoAcorde>(*this); }
    // Chord changes come before everything else at their time.
    Ordem getOrdem() const override { return {GRUPO_ACORDE, 0, 0}; }

    uint64_t getCodigo() const { return codigo_; }
    std::string getNome() const { return nome_; }

protected:
    bool igual(const Evento& outro) const override {
        const auto* o = dynamic_cast<const EventoAcorde*>(&outro);
        return o != nullptr && getInstante() == o->getInstante() && codigo_ == o->codigo_ &&
               nome_ == o->nome_;
    }

private:
    uint64_t codigo_;
    std::string nome_;
};
