#pragma once

#include <memory>
#include <vector>

#include "foundation/AlteracaoListener.h"

// The listeners of one observable part, with an enabled switch. Listeners are borrowed: the
// notifier never frees them and does not learn when one is destroyed. A copy shares the
// listener pointers and takes over the enabled state.
class Notificador final {
public:
    Notificador() = default;
    Notificador(const Notificador& outro);
    Notificador& operator=(const Notificador& outro);

    // Appends listener unless it is already there; a null listener is an IllegalArgumentException.
    virtual void addListener(AlteracaoListener* listener);
    virtual void removeListener(AlteracaoListener* listener);
    virtual void removeListener(const AlteracaoListener* listener);
    // Tells every listener, in the order they were added, of the change tipo. A listener that
    // throws is dropped for good and the others are still told; nothing reaches the caller.
    virtual void notificar(unsigned char tipo);
    virtual void setHabilitado(bool habilitado) { habilitado_ = habilitado; }
    virtual bool isHabilitado() const { return habilitado_; }
    virtual std::unique_ptr<Notificador> clonar() const { return std::make_unique<Notificador>(*this); }

    const std::vector<AlteracaoListener*>& getListeners() const { return listeners_; }

private:
    void retirar(const AlteracaoListener* listener, const char* metodo);

    std::vector<AlteracaoListener*> listeners_;
    bool habilitado_ = true;
};
