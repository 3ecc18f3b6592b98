#pragma once

#include <vector>

#include "converter/ElementoSequenciaED.h"
#include "foundation/SequenciaPtr.h"

// A compared sequence: copies of its elements under the keys 0, 1, …, with one weight per
// attribute shared by all of them.
class SequenciaED : public SequenciaPtr<ElementoSequenciaED, int> {
public:
    explicit SequenciaED(std::vector<int> pesos) : pesos_(std::move(pesos)) {}

    int getNumeroAtributos() const { return static_cast<int>(pesos_.size()); }
    const std::vector<int>& getPesos() const { return pesos_; }
    // Appends a copy under the next key.
    void adicionar(const ElementoSequenciaED& elemento) {
        inserir(getTamanho(), const_cast<ElementoSequenciaED*>(&elemento));
    }
    // The distance between the elements at positions i and j.
    int distancia(int i, int j) const { return getElementoPosicao(i)->distancia(*getElementoPosicao(j), pesos_); }

private:
    std::vector<int> pesos_;
};
