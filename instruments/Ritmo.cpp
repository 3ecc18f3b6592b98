#include "instruments/Ritmo.h"

#include "foundation/GerenciadorIdiomas.h"

int Ritmo::getIndicePadrao(const std::string& nome) const {
    for (int i = 0; i < padroes_.size(); ++i) {
        if (padroes_.getElement(i).getNome() == nome) {
            return i;
        }
    }
    return -1;
}

Padrao* Ritmo::getPadraoPorNome(const std::string& nome) {
    const int i = getIndicePadrao(nome);
    if (i < 0) {
        throw NotFoundException(GerenciadorIdiomas::getInstance().getTexto("exception", "padraoNaoEncontrado"));
    }
    return getPadrao(i);
}

void Ritmo::removerPadrao(int i) {
    // Pattern equality ignores names, so removing by value could take an earlier pattern of the
    // same content (an edited copy saved under a new name would delete its original). Removing by
    // position keeps every other pattern.
    padroes_.getElement(i);
    Colecao<Padrao> restantes;
    for (int j = 0; j < padroes_.size(); ++j) {
        if (j != i) {
            restantes.addElement(padroes_.getElement(j));
        }
    }
    padroes_ = restantes;
}

std::vector<std::string> Ritmo::getNomesPadroes() const {
    std::vector<std::string> nomes;
    nomes.reserve(static_cast<size_t>(padroes_.size()));
    for (int i = 0; i < padroes_.size(); ++i) {
        nomes.push_back(padroes_.getElement(i).getNome());
    }
    return nomes;
}
