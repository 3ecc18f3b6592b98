#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A named integer attached to a note of an editor grid (its intensity, fret or finger).
class IInformacaoAdicional {
public:
    explicit IInformacaoAdicional(int32_t valor) : valor_(valor) {}
    virtual ~IInformacaoAdicional() = default;

    virtual int32_t getValor() const { return valor_; }
    virtual std::string getNome() const = 0;

private:
    int32_t valor_;
};

// A note's values are shared by the copies of its cell, and live as long as one of them does.
using InformacoesAdicionais = std::vector<std::shared_ptr<const IInformacaoAdicional>>;

// A note's velocity, 0 to 127.
class InfAdicionalIntensidade : public IInformacaoAdicional {
public:
    explicit InfAdicionalIntensidade(int32_t valor) : IInformacaoAdicional(valor) {}
    std::string getNome() const override { return "Intensidade"; }
};
