#pragma once

#include <memory>

#include "converter/Comparador.h"
#include "converter/MatrizEquipolencia.h"

// Finds the runs that repeat in a sequence: the edit distance of every run against every later
// run that does not overlap it, the similar pairs counted for both runs, and the runs long enough
// and repeated often enough kept as prototypes, the most repeated and longest first. All of it
// happens in the constructor.
class ComparadorPY : public Comparador {
public:
    ComparadorPY(const SequenciaED& sequencia, const ConfiguracaoComparador& configuracao);

    const GrafoEquipolencia& getGrafo() const override { return *matriz_; }
    const ColecaoPrototipo& getPrototipos() const override { return prototipos_; }
    const MatrizEquipolencia& getMatriz() const { return *matriz_; }

private:
    void comparar();

    std::unique_ptr<MatrizEquipolencia> matriz_;
    ColecaoPrototipo prototipos_;
};
