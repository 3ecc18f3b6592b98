#pragma once

#include <cstdint>

// One point of a bend or tremolo-bar shape, as stored.
class BendPoint {
public:
    BendPoint(int posicao, int valor, int8_t vibrato) : posicao_(posicao), valor_(valor), vibrato_(vibrato) {}

    int getPosicao() const { return posicao_; }
    int getValor() const { return valor_; }
    int8_t getVibrato() const { return vibrato_; }

private:
    int posicao_;
    int valor_;
    int8_t vibrato_;
};
