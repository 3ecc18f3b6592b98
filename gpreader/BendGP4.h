#pragma once

#include <cstdint>
#include <vector>

#include "gpreader/BendPoint.h"

// A note's bend or a beat's tremolo bar: a type, a value and the points of its shape.
class BendGP4 {
public:
    int8_t getTipo() const { return tipo_; }
    void setTipo(int8_t tipo) { tipo_ = tipo; }
    int getValor() const { return valor_; }
    void setValor(int valor) { valor_ = valor; }
    const std::vector<BendPoint>& getPontos() const { return pontos_; }
    std::vector<BendPoint>& getPontos() { return pontos_; }
    void setPontos(std::vector<BendPoint> pontos) { pontos_ = std::move(pontos); }

private:
    int8_t tipo_ = 0;
    int valor_ = 0;
    std::vector<BendPoint> pontos_;
};
