#pragma once

#include <cstdint>
#include <string>

// One step of an edit script over a list of chord names. The position counts in the list as it was
// when the script was computed; an insertion goes after its position (-1: before the first name).
class PassoEdicao {
public:
    static constexpr uint8_t REMOVER = 0;
    static constexpr uint8_t INSERIR = 1;
    static constexpr uint8_t SUBSTITUIR = 2;

    PassoEdicao() = default;
    PassoEdicao(int posicao, uint8_t tipo, std::string nome) : posicao(posicao), tipo(tipo), nome(std::move(nome)) {}

    int getPosicao() const { return posicao; }
    uint8_t getTipo() const { return tipo; }
    std::string getNome() const { return nome; }

    int posicao = 0;
    uint8_t tipo = REMOVER;
    std::string nome;
};
