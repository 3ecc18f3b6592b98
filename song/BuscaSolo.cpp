#include "song/BuscaSolo.h"

int BuscaSolo::getIndiceSolo(const Sequencia<ColecaoEventoSolo, PeriodoInstante>& solos, Instante t) {
    // Periods are sorted by start, not by end, and may overlap: a solo further on can still
    // cover t, so the walk does not stop at the first period that ends before t.
    for (int i = 0; i < solos.getTamanho(); ++i) {
        const PeriodoInstante periodo = solos.getIndexador(i);
        if (periodo.getInicio() > t) {
            break;
        }
        if (t <= periodo.getFim()) {
            return i;
        }
    }
    return -1;
}
