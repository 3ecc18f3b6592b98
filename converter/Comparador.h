/*
 * Base for comparisons of the runs of one sequence. It keeps a reference to the sequence, which
 * must outlive the comparator, and its own copy of the settings; copying is disabled, and
 * subclasses supply the graph and the prototypes.
 */
#pragma once

#include "converter/ColecaoPrototipo.h"
#include "converter/ConfiguracaoComparador.h"
#include "converter/GrafoEquipolencia.h"
#include "converter/SequenciaED.h"

// A comparison of the runs of one sequence.
class Comparador {
public:
    Comparador(const SequenciaED& sequencia, const ConfiguracaoComparador& configuracao)
        : sequencia_(sequencia), configuracao_(configuracao) {}
    virtual ~Comparador() = default;
    Comparador(const Comparador&) = delete;
    Comparador& operator=(const Comparador&) = delete;

    virtual const GrafoEquipolencia& getGrafo() const = 0;
    virtual const ColecaoPrototipo& getPrototipos() const = 0;

protected:
    const SequenciaED& sequencia_;
    ConfiguracaoComparador configuracao_;
};
