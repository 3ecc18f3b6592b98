/*
 * Owns the events in a vector and keeps a (tick, position) index sorted beside it. The index is
 * rebuilt lazily: adicionar and ordenar clear indexado_, and the next getEventos rebuilds the
 * index before it searches.
 */
#include "playback/ListaEventosExecucao.h"

#include <algorithm>

void ListaEventosExecucao::limpar() {
    eventosTick_.clear();
    eventos_.clear();
    indice_.clear();
    // An empty list has an empty index, so that index is already current.
    indexado_ = true;
}

void ListaEventosExecucao::adicionar(std::unique_ptr<Evento> evento) {
    eventos_.push_back(std::move(evento));
    indexado_ = false;
}

void ListaEventosExecucao::ordenar() {
    std::stable_sort(
        eventos_.begin(), eventos_.end(),
        [](const std::unique_ptr<Evento>& a, const std::unique_ptr<Evento>& b) { return *a < *b; });
    indexado_ = false;
}

void ListaEventosExecucao::indexar() {
    indice_.clear();
    indice_.reserve(eventos_.size());
    for (size_t i = 0; i < eventos_.size(); ++i) {
        indice_.emplace_back(eventos_[i]->getInstante(), static_cast<int>(i));
    }
    // Pairs sort by tick and then by list position, so the events of one tick come out in list
    // order.
    std::sort(indice_.begin(), indice_.end());
    indexado_ = true;
}

const std::vector<Evento*>& ListaEventosExecucao::getEventos(int tick) {
    if (!indexado_) {
        indexar();
    }
    eventosTick_.clear();
    // Pairing the tick with position 0, the lowest, finds that tick's first entry. For example, in
    // (0,0),(4,1),(4,2), tick 4 starts at (4,1).
    auto primeiro = std::lower_bound(indice_.begin(), indice_.end(), std::make_pair(tick, 0));
    for (auto it = primeiro; it != indice_.end() && it->first == tick; ++it) {
        eventosTick_.push_back(eventos_[it->second].get());
    }
    return eventosTick_;
}
