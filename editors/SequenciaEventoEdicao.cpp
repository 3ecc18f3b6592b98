/*
 * Keeps one editor row's cells sorted by start and refuses inserts whose range is not free.
 * Lookups scan the cells in that order and return the first one that holds a tick, so remover and
 * buscarEvento share indiceCom and agree on which cell a tick selects.
 */
#include "editors/SequenciaEventoEdicao.h"

#include <algorithm>

namespace {

bool dentroAberto(int t, int a, int b) { return a < t && t < b; }
bool dentroFechado(int t, int a, int b) { return a <= t && t <= b; }

} // namespace

// Example with a cell 10..20: with estrito, 20..30 passes every open test and its midpoint 25 lies
// outside, so it fits. Without estrito, 20 lies in the closed range 10..20, so it is refused.
bool SequenciaEventoEdicao::isIntervaloLivre(int inicio, int fim, bool estrito) const {
    if (inicio >= fim) {
        return false;
    }
    const auto dentro = estrito ? dentroAberto : dentroFechado;
    // 64-bit: the midpoint of a range near the int limits must not overflow.
    const int meio = static_cast<int>(inicio + (static_cast<long long>(fim) - inicio) / 2);
    for (const EventoEdicao& c : celulas_) {
        if (dentro(inicio, c.inicio, c.fim) || dentro(fim, c.inicio, c.fim) || dentro(c.inicio, inicio, fim) ||
            dentro(c.fim, inicio, fim)) {
            return false;
        }
        // A range equal to a cell passes the four open tests; its midpoint does not.
        if (estrito && dentro(meio, c.inicio, c.fim)) {
            return false;
        }
    }
    return true;
}

void SequenciaEventoEdicao::inserir(const EventoEdicao& celula) {
    if (!isIntervaloLivre(celula.inicio, celula.fim, celula.tocando)) {
        return;
    }
    EventoEdicao copia = celula;
    copia.tocando = false;
    celulas_.push_back(std::move(copia));
    // Appending puts the new cell last, so sorting by start restores the order that lookups rely
    // on.
    std::sort(celulas_.begin(), celulas_.end(),
              [](const EventoEdicao& a, const EventoEdicao& b) { return a.inicio < b.inicio; });
}

int SequenciaEventoEdicao::indiceCom(int tempo, bool semiAberto) const {
    for (size_t i = 0; i < celulas_.size(); ++i) {
        const EventoEdicao& c = celulas_[i];
        // Example with cells 0..10 and 10..20 and tempo 10: the closed test matches index 0 first,
        // while the half-open one skips it and matches index 1.
        if (semiAberto ? (c.inicio <= tempo && tempo < c.fim) : dentroFechado(tempo, c.inicio, c.fim)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SequenciaEventoEdicao::remover(int tempo, bool semiAberto) {
    const int i = indiceCom(tempo, semiAberto);
    if (i >= 0) {
        celulas_.erase(celulas_.begin() + i);
    }
}

EventoEdicao SequenciaEventoEdicao::buscarEvento(int tempo, bool semiAberto) const {
    const int i = indiceCom(tempo, semiAberto);
    return i >= 0 ? celulas_[static_cast<size_t>(i)] : EventoEdicao{};
}
