#pragma once

#include "foundation/Notificador.h"
#include "foundation/NotificadorAlteracao.h"

// An observable part's own listeners: NotificadorAlteracao over one held Notificador.
// Listeners belong to the object, not to its value: a copy starts with none, and an
// assignment keeps the target's own.
class NotificadorProprio : public NotificadorAlteracao {
public:
    void setNotificador(Notificador notificador) override { notificador_ = notificador; }
    Notificador* getNotificador() override { return &notificador_; }
    void notificar(unsigned char tipo) override { notificador_.notificar(tipo); }

protected:
    NotificadorProprio() = default;
    NotificadorProprio(const NotificadorProprio&) : NotificadorAlteracao() {}
    NotificadorProprio& operator=(const NotificadorProprio&) { return *this; }
    ~NotificadorProprio() = default;

private:
    Notificador notificador_;
};
