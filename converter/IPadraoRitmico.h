#pragma once

#include <string>

#include "converter/IEvento.h"
#include "converter/IEventoDedilhado.h"

// An accompaniment pattern placed in a song, with its picking events.
class IPadraoRitmico : public virtual IEvento {
public:
    virtual std::string getNomeRitmo() const = 0;
    virtual std::string getNome() const = 0;
    virtual int getBatidasCompasso() const = 0;
    virtual int getFiguraCompasso() const = 0;
    virtual int getQuantidadeEventos() const = 0;
    virtual int getDuracaoTicks() const = 0;
    // Null outside 0 .. getQuantidadeEventos() - 1.
    virtual const IEventoDedilhado* getEvento(int indice) const = 0;
};
