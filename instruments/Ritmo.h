#pragma once

#include <string>
#include <vector>

#include "foundation/Colecao.h"
#include "instruments/Padrao.h"

// A named family of accompaniment patterns: one style with its variations, in insertion order.
class Ritmo {
public:
    Ritmo() = default;
    explicit Ritmo(std::string nome) : nome_(std::move(nome)) {}
    Ritmo(std::string nome, const Colecao<Padrao>& padroes) : nome_(std::move(nome)), padroes_(padroes) {}
    Ritmo(const Ritmo&) = default;
    Ritmo& operator=(const Ritmo&) = default;

    bool operator==(const Ritmo& outro) const { return nome_ == outro.nome_ && padroes_ == outro.padroes_; }
    bool operator!=(const Ritmo& outro) const { return !(*this == outro); }

    std::string getNome() const { return nome_; }
    int getNumeroPadroes() const { return padroes_.size(); }
    // The pattern inside the rhythm; OutOfBoundsException for a bad index.
    Padrao* getPadrao(int i) { return &padroes_.getElement(i); }
    const Padrao* getPadrao(int i) const { return &padroes_.getElement(i); }
    // The first pattern named exactly nome; -1 when none.
    int getIndicePadrao(const std::string& nome) const;
    // The first pattern named exactly nome; NotFoundException when none.
    Padrao* getPadraoPorNome(const std::string& nome);
    void adicionarPadrao(const Padrao& padrao) { padroes_.addElement(padrao); }
    // Removes pattern i itself, even when an earlier pattern has the same content.
    void removerPadrao(int i);
    std::vector<std::string> getNomesPadroes() const;
    const Colecao<Padrao>& getPadroes() const { return padroes_; }

private:
    std::string nome_;
    Colecao<Padrao> padroes_;
};
