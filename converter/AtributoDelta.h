#pragma once

#include "converter/Atributo.h"

// A note's position value in its track.
class AtributoDelta : public AtributoDeValor<AtributoDelta, int> {
public:
    using AtributoDeValor::AtributoDeValor;
};
