#include "song/Evento.h"

bool Evento::operator<(const Evento& outro) const {
    if (instante_ != outro.instante_) {
        return instante_ < outro.instante_;
    }
    return getOrdem() < outro.getOrdem();
}

Evento::Ordem Evento::getOrdem() const {
    // Priority 0 (note ends) goes before the tempo changes, higher priorities after them,
    // each priority after the lower ones.
    const int prioridade = getPrioridade();
    if (prioridade <= 0) {
        return {GRUPO_FIM_DE_NOTA, 0, prioridade};
    }
    return {GRUPO_DEMAIS, FASE_OUTROS, prioridade};
}
