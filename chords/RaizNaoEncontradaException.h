#pragma once

#include <string>

#include "foundation/DException.h"

// A chord symbol that does not begin with a known note name, or a chord asked for without a root.
class RaizNaoEncontradaException : public DException {
public:
    explicit RaizNaoEncontradaException(const std::string& texto)
        : DException("N\xE3o foi encontrada raiz para o acorde: " + texto) {}
};
