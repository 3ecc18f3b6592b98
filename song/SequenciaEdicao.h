#pragma once

#include <utility>
#include <vector>

#include "song/PassoEdicao.h"

// An edit script: its total cost and its steps in increasing order of position (steps at the same
// position in the order of their names in the target list).
class SequenciaEdicao {
public:
    SequenciaEdicao(double custo, std::vector<PassoEdicao> passos) : custo(custo), passos(std::move(passos)) {}

    double getCusto() const { return custo; }
    std::vector<PassoEdicao> getPassos() const { return passos; }

    double custo;
    std::vector<PassoEdicao> passos;
};
