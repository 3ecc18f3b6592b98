#pragma once

#include "foundation/Notificador.h"

// The interface of every observable part; each such part holds its own Notificador.
class NotificadorAlteracao {
public:
    // Reports a change of this part to its listeners.
    virtual void notificar(unsigned char tipo) = 0;
    // Makes the given notifier's listeners and enabled state this part's own, replacing its own.
    virtual void setNotificador(Notificador notificador) = 0;
    // The part's own notifier, through which callers add and remove listeners.
    virtual Notificador* getNotificador() = 0;

protected:
    // Parts are never destroyed through this interface.
    ~NotificadorAlteracao() = default;
};
