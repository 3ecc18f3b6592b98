/*
 * Stores the instrument part and fills an empty track name from it.
 */
#include "gpreader/TrackGP4.h"

void TrackGP4::setInstrumento(const InstrumentoGP4& instrumento) {
    instrumento_ = instrumento;
    if (nome_.empty()) {
        nome_ = instrumento_.getNome();
    }
}
