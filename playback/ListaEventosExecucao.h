#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "song/Evento.h"

// The assembled events of a song, owned, each at its tick, and the events of any one tick found
// through an index by tick, so that a tick costs a search rather than a walk of the whole song.
class ListaEventosExecucao {
public:
    void limpar();
    // Appends at the end of the list.
    void adicionar(std::unique_ptr<Evento> evento);
    // Sorts the events added so far by tick and, at one tick, by their order; events added later
    // follow them as they come.
    void ordenar();

    // The events whose tick equals tick, in list order; valid until the list changes or the next
    // call.
    const std::vector<Evento*>& getEventos(int tick);
    int size() const { return static_cast<int>(eventos_.size()); }
    Evento* getEvento(int indice) const { return eventos_.at(indice).get(); }

private:
    void indexar();

    std::vector<std::unique_ptr<Evento>> eventos_;
    // (tick, list position) of every event, by tick and then position; rebuilt after a change.
    std::vector<std::pair<int, int>> indice_;
    bool indexado_ = true;
    std::vector<Evento*> eventosTick_;
};
