/*
 * Holds fixed chord-shape limits; only the repetition lookup needs code, and it refuses any index
 * outside its table.
 */
#include "chords/RestricaoAcordes.h"

#include "foundation/DException.h"

RestricaoAcordes::RestricaoAcordes() = default;

int RestricaoAcordes::getMaximoRepeticoes(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(maximoRepeticoes.size()))
        throw OutOfBoundsException("Indice inv\xE1lido", indice, "RestricaoAcordes", "getMaximoRepeticoes(int)");
    return maximoRepeticoes[static_cast<std::size_t>(indice)];
}
