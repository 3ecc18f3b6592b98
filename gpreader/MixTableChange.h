#pragma once

#include <array>

#include "gpreader/MixElement.h"

// The mix changes of a beat: eight elements in a fixed order.
class MixTableChange {
public:
    enum Elemento {
        INSTRUMENTO,
        VOLUME,
        BALANCO,
        CHORUS,
        REVERB,
        PHASER,
        TREMOLO,
        ANDAMENTO,
        NUMERO_ELEMENTOS
    };

    // An index outside 0..7 raises OutOfBoundsException.
    const MixElement& getElemento(int indice) const;
    void setElemento(int indice, const MixElement& elemento);

private:
    std::array<MixElement, NUMERO_ELEMENTOS> elementos_{};
};
