#pragma once

#include <memory>
#include <vector>

#include "converter/Atributo.h"

// An element of a compared sequence: a row of attributes.
class ElementoSequenciaED {
public:
    ElementoSequenciaED() = default;
    explicit ElementoSequenciaED(std::vector<std::unique_ptr<Atributo>> atributos);
    ElementoSequenciaED(const ElementoSequenciaED& outro);
    ElementoSequenciaED& operator=(const ElementoSequenciaED& outro);
    virtual ~ElementoSequenciaED() = default;

    virtual std::unique_ptr<ElementoSequenciaED> clonar() const;

    int getNumeroAtributos() const { return static_cast<int>(atributos_.size()); }
    // OutOfBoundsException outside the row.
    const Atributo& getAtributo(int i) const;
    // The sum of the weights of the attributes that differ; an attribute without a weight, or
    // missing on one side, does not count.
    int distancia(const ElementoSequenciaED& outro, const std::vector<int>& pesos) const;

private:
    std::vector<std::unique_ptr<Atributo>> atributos_;
};
