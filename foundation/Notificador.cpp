#include "foundation/Notificador.h"

#include <algorithm>

#include "foundation/DException.h"

Notificador::Notificador(const Notificador& outro) {
    *this = outro;
}

Notificador& Notificador::operator=(const Notificador& outro) {
    if (this != &outro) {
        listeners_.clear();
        for (AlteracaoListener* l : outro.listeners_) {
            if (l != nullptr) {
                listeners_.push_back(l);
            }
        }
        habilitado_ = outro.habilitado_;
    }
    return *this;
}

void Notificador::addListener(AlteracaoListener* listener) {
    if (listener == nullptr) {
        throw IllegalArgumentException("Listener \xE9 NULL", "NULL", "Notificador",
                                       "addListener(AlteracaoListener*)");
    }
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void Notificador::removeListener(AlteracaoListener* listener) {
    retirar(listener, "removeListener(AlteracaoListener*)");
}

void Notificador::removeListener(const AlteracaoListener* listener) {
    retirar(listener, "removeListener(const AlteracaoListener*)");
}

void Notificador::retirar(const AlteracaoListener* listener, const char* metodo) {
    if (listener == nullptr) {
        throw IllegalArgumentException("Listener \xE9 NULL", "NULL", "Notificador", metodo);
    }
    // A listener that is not in the list (one that removed itself and then threw) changes nothing.
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end()) {
        listeners_.erase(it);
    }
}

void Notificador::notificar(unsigned char tipo) {
    if (!habilitado_) {
        return;
    }
    // The list may change while a listener is being told (a listener may add or remove
    // listeners, or itself). The walk follows the listener just told rather than a bare
    // position, so a removal during the call skips nobody and tells nobody twice.
    size_t i = 0;
    while (i < listeners_.size()) {
        AlteracaoListener* atual = listeners_[i];
        bool falhou = false;
        try {
            atual->alteracao(tipo);
        } catch (...) {
            falhou = true;
        }
        auto onde = std::find(listeners_.begin(), listeners_.end(), atual);
        if (onde == listeners_.end()) {
            // It removed itself: the listener that followed it now stands at position i.
            i = std::min(i, listeners_.size());
            continue;
        }
        i = static_cast<size_t>(onde - listeners_.begin());
        if (falhou) {
            removeListener(atual);
        } else {
            ++i;
        }
    }
}
