/*
 * Builds an element from a note as a row of three attributes, in the order finger, position value,
 * duration. Index i of this row meets weight i in distancia.
 */
#include "converter/ElementoPadrao.h"

#include "converter/AtributoDedo.h"
#include "converter/AtributoDelta.h"
#include "converter/AtributoDuracao.h"

namespace {

std::vector<std::unique_ptr<Atributo>> atributosDe(const NotaGP4& nota) {
    std::vector<std::unique_ptr<Atributo>> atributos;
    atributos.push_back(std::make_unique<AtributoDedo>(nota.getDedo()));
    atributos.push_back(std::make_unique<AtributoDelta>(nota.getPosicao()));
    atributos.push_back(std::make_unique<AtributoDuracao>(nota.getDuracao()));
    return atributos;
}

} // namespace

ElementoPadrao::ElementoPadrao(const NotaGP4& nota) : ElementoSequenciaED(atributosDe(nota)) {}

// The copy goes through the base copy constructor, which clones each attribute, and keeps the
// ElementoPadrao type.
std::unique_ptr<ElementoSequenciaED> ElementoPadrao::clonar() const { return std::make_unique<ElementoPadrao>(*this); }
