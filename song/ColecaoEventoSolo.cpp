/*
 * Gives a solo its copy, comparison, append and removal, each passed straight to its owned event
 * collection, which keeps the events' order.
 */
#include "song/ColecaoEventoSolo.h"

ColecaoEventoSolo& ColecaoEventoSolo::operator=(const ColecaoEventoSolo& outra) {
    eventos_ = outra.eventos_;
    return *this;
}

bool ColecaoEventoSolo::operator==(const ColecaoEventoSolo& outra) const {
    return eventos_.equals(outra.eventos_);
}

void ColecaoEventoSolo::adicionarEvento(std::unique_ptr<EventoSolo> evento) {
    eventos_.addElement(std::move(evento));
}

void ColecaoEventoSolo::removerEvento(const EventoSolo* evento) {
    eventos_.removeElement(evento);
}
