/*
 * Bounds-checks each element access of a MixTableChange: an index outside 0 to NUMERO_ELEMENTOS -
 * 1 throws OutOfBoundsException, naming the method, before the array is touched.
 */
#include "gpreader/MixTableChange.h"

#include "foundation/DException.h"

namespace {
void verificarIndice(int indice, const char* metodo) {
    if (indice < 0 || indice >= MixTableChange::NUMERO_ELEMENTOS) {
        throw OutOfBoundsException("Indice inv\xE1lido", indice, "MixTableChange", metodo);
    }
}
} // namespace

const MixElement& MixTableChange::getElemento(int indice) const {
    verificarIndice(indice, "getElemento(int)");
    return elementos_[indice];
}

void MixTableChange::setElemento(int indice, const MixElement& elemento) {
    verificarIndice(indice, "setElemento(int, MixElement)");
    elementos_[indice] = elemento;
}
