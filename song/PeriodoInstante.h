#pragma once

#include "song/Instante.h"

// A span of chord slots, first and last slot; the key of a song's solos.
class PeriodoInstante {
public:
    constexpr PeriodoInstante() = default;
    constexpr PeriodoInstante(Instante inicio, Instante fim) : inicio_(inicio), fim_(fim) {}

    Instante& getInicio() { return inicio_; }
    Instante& getFim() { return fim_; }
    constexpr const Instante& getInicio() const { return inicio_; }
    constexpr const Instante& getFim() const { return fim_; }

    constexpr bool operator==(const PeriodoInstante& o) const { return inicio_ == o.inicio_ && fim_ == o.fim_; }
    constexpr bool operator!=(const PeriodoInstante& o) const { return !(*this == o); }
    // By start, then by end.
    constexpr bool operator<(const PeriodoInstante& o) const {
        return inicio_ == o.inicio_ ? fim_ < o.fim_ : inicio_ < o.inicio_;
    }

private:
    Instante inicio_;
    Instante fim_;
};
