#pragma once

#include <cstdint>

// One value of a mix table change; a value of -1 leaves the setting unchanged.
class MixElement {
public:
    static constexpr int kSemMudanca = -1;

    bool isAplicarTodas() const { return aplicarTodas_; }
    void setAplicarTodas(bool aplicarTodas) { aplicarTodas_ = aplicarTodas; }
    int getValor() const { return valor_; }
    void setValor(int valor) { valor_ = valor; }
    uint8_t getDuracaoTransicao() const { return duracaoTransicao_; }
    void setDuracaoTransicao(uint8_t duracao) { duracaoTransicao_ = duracao; }

private:
    bool aplicarTodas_ = false;
    int valor_ = 0;
    uint8_t duracaoTransicao_ = 0;
};
