#pragma once

#include <vector>

#include "editors/EventoEdicao.h"

// One row of an editor grid: notes kept in start order, no two of them overlapping.
class SequenciaEventoEdicao {
public:
    int size() const { return static_cast<int>(celulas_.size()); }
    // The cell at that position in start order; the caller stays below size().
    EventoEdicao& getEventoEdicao(int indice) { return celulas_[static_cast<size_t>(indice)]; }
    const EventoEdicao& getEventoEdicao(int indice) const { return celulas_[static_cast<size_t>(indice)]; }

    // Whether a note from inicio to fim fits without overlapping a cell. With estrito, notes may
    // touch end to start (open test); without, they may not (closed test). An empty or reversed
    // range never fits.
    bool isIntervaloLivre(int inicio, int fim, bool estrito) const;
    // Adds a copy of the cell when its range is free (the open test when the cell is marked
    // playing, the closed one otherwise); the stored copy is not playing. A refused cell changes nothing.
    void inserir(const EventoEdicao& celula);
    // Removes the first cell holding the tick: inicio <= tempo < fim with semiAberto, else
    // inicio <= tempo <= fim. Nothing when none does.
    void remover(int tempo, bool semiAberto);
    // A copy of the first cell holding the tick under the same tests; the empty cell when none does.
    EventoEdicao buscarEvento(int tempo, bool semiAberto) const;

private:
    int indiceCom(int tempo, bool semiAberto) const;

    std::vector<EventoEdicao> celulas_;
};
