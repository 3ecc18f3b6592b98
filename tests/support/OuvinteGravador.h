#pragma once

#include <vector>

#include "foundation/AlteracaoListener.h"

// A listener that records every change kind it is told of, in order.
class OuvinteGravador : public AlteracaoListener {
public:
    void alteracao(unsigned char tipo) override { tipos.push_back(tipo); }
    std::vector<int> tipos;
};
