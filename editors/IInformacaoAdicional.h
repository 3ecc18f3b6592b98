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

// A solo note's fret, 0 the open string.
class InfAdicionalCasa : public IInformacaoAdicional {
public:
    explicit InfAdicionalCasa(int32_t valor) : IInformacaoAdicional(valor) {}
    std::string getNome() const override { return "Casa"; }
};

// A solo note's left-hand finger, 1 to 4, 0 none (an open string).
class InfAdicionalDedo : public IInformacaoAdicional {
public:
    explicit InfAdicionalDedo(int32_t valor) : IInformacaoAdicional(valor) {}
    std::string getNome() const override { return "Dedo"; }
};

// The three values of one solo note, made together, in the order every solo cell keeps them.
class InfAdicionalSolo {
public:
    InfAdicionalSolo(int32_t intensidade, int32_t casa, int32_t dedo)
        : informacoes_{std::make_shared<InfAdicionalIntensidade>(intensidade), std::make_shared<InfAdicionalCasa>(casa),
                       std::make_shared<InfAdicionalDedo>(dedo)} {}
    // Intensity, fret, finger.
    const InformacoesAdicionais& getInformacoes() const { return informacoes_; }

private:
    InformacoesAdicionais informacoes_;
};
