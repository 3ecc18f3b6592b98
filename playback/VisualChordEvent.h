#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "song/EventoAcorde.h"

// A chord that falls inside a solo period: it is framed in the lyrics but neither sounds nor shows
// on the fretboard, since the solo is what plays there.
class VisualChordEvent : public EventoAcorde {
public:
    VisualChordEvent(int32_t instante, std::string nome, uint64_t codigo)
        : EventoAcorde(instante, std::move(nome), codigo) {}
    explicit VisualChordEvent(const EventoAcorde& acorde)
        : EventoAcorde(acorde.getInstante(), acorde.getNome(), acorde.getCodigo()) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<VisualChordEvent>(*this); }
};
