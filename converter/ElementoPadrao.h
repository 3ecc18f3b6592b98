#pragma once

#include "converter/ElementoSequenciaED.h"
#include "gpreader/NotaGP4.h"

// The element made from a note: its right-hand finger, its position value and its own duration.
class ElementoPadrao : public ElementoSequenciaED {
public:
    explicit ElementoPadrao(const NotaGP4& nota);
    std::unique_ptr<ElementoSequenciaED> clonar() const override;
};
