#pragma once

#include <string>

#include "converter/SubSequencia.h"

// Where the detection keeps the distances between runs.
class GrafoEquipolencia {
public:
    virtual ~GrafoEquipolencia() = default;
    virtual int getDistancia(const SubSequencia& a, const SubSequencia& b) const = 0;
    // Sets the distance of both orders of the two runs.
    virtual void setDistancia(const SubSequencia& a, const SubSequencia& b, int distancia) = 0;
    virtual std::string getTexto() const = 0;
};
