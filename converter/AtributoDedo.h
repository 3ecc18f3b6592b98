#pragma once

#include "converter/Atributo.h"

// A note's right-hand finger.
class AtributoDedo : public AtributoDeValor<AtributoDedo, int> {
public:
    using AtributoDeValor::AtributoDeValor;
};
