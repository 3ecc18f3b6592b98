/*
 * Copies the pattern and keeps adapters for its picking events only. Other event kinds are
 * dropped, so the count and the indices of getEvento cover that filtered list.
 */
#include "converter/PadraoFretwyn.h"

#include "converter/ConversaoFretwyn.h"
#include "converter/ListaPtr.h"

PadraoFretwyn::PadraoFretwyn(const Padrao& padrao, Instante instante) : padrao_(padrao), instante_(instante) {
    const ColecaoPtr<Evento>& eventos = padrao_.eventos();
    for (int i = 0; i < eventos.size(); ++i) {
        if (const auto* dedilhado = dynamic_cast<const EventoDedilhado*>(eventos.getElement(i))) {
            eventos_.push_back(std::make_unique<EventoDedilhadoFretwyn>(*dedilhado));
        }
    }
}

int PadraoFretwyn::getInstante() const { return ConversaoFretwyn::ticks(instante_); }

const IEventoDedilhado* PadraoFretwyn::getEvento(int indice) const { return ListaPtr::elemento(eventos_, indice); }
