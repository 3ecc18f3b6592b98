#pragma once

#include <cstdint>

#include "converter/Atributo.h"

// A note's duration code (-2 whole note … 4 sixty-fourth); its text is the length in ticks.
class AtributoDuracao : public AtributoDeValor<AtributoDuracao, int8_t> {
public:
    using AtributoDeValor::AtributoDeValor;
    std::string getTexto() const override;
};
