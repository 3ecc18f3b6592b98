#pragma once

#include <cstdint>

// A position in a song: the 1-based index of a chord slot; -1 means unset.
class Instante {
public:
    constexpr Instante() = default;
    constexpr Instante(int32_t valor) : valor_(valor) {} // NOLINT: positions are written as numbers

    constexpr int32_t getValor() const { return valor_; }

    constexpr bool operator==(const Instante& o) const { return valor_ == o.valor_; }
    constexpr bool operator!=(const Instante& o) const { return valor_ != o.valor_; }
    constexpr bool operator<(const Instante& o) const { return valor_ < o.valor_; }
    constexpr bool operator>(const Instante& o) const { return valor_ > o.valor_; }
    constexpr bool operator<=(const Instante& o) const { return valor_ <= o.valor_; }
    constexpr bool operator>=(const Instante& o) const { return valor_ >= o.valor_; }

    constexpr Instante operator+(int n) const { return Instante(valor_ + n); }
    constexpr Instante operator-(int n) const { return Instante(valor_ - n); }
    constexpr int32_t operator-(const Instante& o) const { return valor_ - o.valor_; }

    // Always adds one, so an unset position becomes 0.
    constexpr Instante& operator++() {
        ++valor_;
        return *this;
    }
    // Never goes below -1: an unset position stays unset.
    constexpr Instante& operator--() {
        if (valor_ >= 0) {
            --valor_;
        }
        return *this;
    }

private:
    int32_t valor_ = -1;
};
