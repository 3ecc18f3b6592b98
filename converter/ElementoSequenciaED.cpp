/*
 * Holds a row of owned attributes and compares rows by weighted difference. Copying clones every
 * attribute through its own clonar, so two elements never share an attribute.
 */
#include "converter/ElementoSequenciaED.h"

#include <algorithm>

#include "foundation/DException.h"

ElementoSequenciaED::ElementoSequenciaED(std::vector<std::unique_ptr<Atributo>> atributos)
    : atributos_(std::move(atributos)) {}

// Delegates to assignment so that copying and assigning share one deep-cloning path.
ElementoSequenciaED::ElementoSequenciaED(const ElementoSequenciaED& outro) { *this = outro; }

ElementoSequenciaED& ElementoSequenciaED::operator=(const ElementoSequenciaED& outro) {
    if (this != &outro) {
        std::vector<std::unique_ptr<Atributo>> copias;
        for (const auto& a : outro.atributos_) {
            copias.push_back(a->clonar());
        }
        // The clones are built first and swapped in last, so a clone that throws leaves the old
        // row in place.
        atributos_ = std::move(copias);
    }
    return *this;
}

std::unique_ptr<ElementoSequenciaED> ElementoSequenciaED::clonar() const {
    return std::make_unique<ElementoSequenciaED>(*this);
}

const Atributo& ElementoSequenciaED::getAtributo(int i) const {
    if (i < 0 || i >= getNumeroAtributos()) {
        throw OutOfBoundsException("Indice inv\xE1lido", i, "ElementoSequenciaED", "getAtributo(int)");
    }
    return *atributos_[static_cast<size_t>(i)];
}

int ElementoSequenciaED::distancia(const ElementoSequenciaED& outro, const std::vector<int>& pesos) const {
    // Only the shortest of the two rows and the weights is compared. For example, weights {3,2,1}
    // with only the first and last attributes differing, each giving 1, yield 4.
    size_t n = std::min({atributos_.size(), outro.atributos_.size(), pesos.size()});
    int soma = 0;
    for (size_t i = 0; i < n; ++i) {
        soma += atributos_[i]->diferente(*outro.atributos_[i]) * pesos[i];
    }
    return soma;
}
