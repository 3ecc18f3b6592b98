/*
 * A plain interchange instrument: every value is given at construction and returned unchanged; the
 * name, description and tuning are moved in.
 */
#pragma once

#include <string>
#include <vector>

#include "converter/IInstrumento.h"

class InstrumentoImpl : public IInstrumento {
public:
    /* No value is checked, so numeroCordas need not match the size of afinacao. */
    InstrumentoImpl(std::string nome, std::string descricao, int numeroCordas, int numeroCasas, int distancia,
                    int som, int volume, std::vector<int> afinacao)
        : nome_(std::move(nome)), descricao_(std::move(descricao)), numeroCordas_(numeroCordas),
          numeroCasas_(numeroCasas), distancia_(distancia), volume_(volume), som_(som),
          afinacao_(std::move(afinacao)) {}
    std::string getNome() const override { return nome_; }
    std::string getDescricao() const override { return descricao_; }
    int getNumeroCordas() const override { return numeroCordas_; }
    int getNumeroCasas() const override { return numeroCasas_; }
    int getDistancia() const override { return distancia_; }
    int getSom() const override { return som_; }
    int getVolume() const override { return volume_; }
    /* Returns the tuning by value, so each call hands back a new vector that callers may change
       without affecting the instrument. */
    std::vector<int> getAfinacao() const override { return afinacao_; }

private:
    std::string nome_;
    std::string descricao_;
    int numeroCordas_;
    int numeroCasas_;
    int distancia_;
    int volume_;
    int som_;
    std::vector<int> afinacao_;
};
