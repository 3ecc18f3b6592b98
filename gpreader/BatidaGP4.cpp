#include "gpreader/BatidaGP4.h"

void BatidaGP4::setNotas(std::vector<NotaGP4> notas) {
    notas_ = std::move(notas);
    // The file lists a beat's notes from the highest string down. Bit 6 is string 5 (the highest
    // of six), bit 1 string 0; a note on bit 0, a seventh string, keeps no string.
    std::size_t k = 0;
    for (int bit = kBitsCordas - 1; bit >= 1 && k < notas_.size(); --bit) {
        if (cordas_[bit]) {
            notas_[k++].setCorda(bit - 1);
        }
    }
}
