#pragma once

#include <string>
#include <vector>

#include "converter/EventoImpl.h"
#include "converter/IEventoAcorde.h"

// A chord with per-string frets, fingers and further values, the first string first. The
// number of strings is the number of frets; a string missing from a list reads -1.
class EventoAcordeImpl : public IEventoAcorde, public EventoImpl {
public:
    EventoAcordeImpl(int instante, std::string nome, std::vector<int> casas, std::vector<int> dedos,
                     std::vector<int> valores)
        : EventoImpl(instante), nome_(std::move(nome)), casas_(std::move(casas)), dedos_(std::move(dedos)),
          valores_(std::move(valores)) {}
    std::string getNome() const override { return nome_; }
    int getCasa(int corda) const override { return ler(casas_, corda); }
    int getDedo(int corda) const override { return ler(dedos_, corda); }
    int getValorCorda(int corda) const override { return ler(valores_, corda); }
    int getNumeroCordas() const override { return static_cast<int>(casas_.size()); }

private:
    int ler(const std::vector<int>& lista, int corda) const {
        if (corda < 0 || corda >= getNumeroCordas() || static_cast<std::size_t>(corda) >= lista.size()) {
            return -1;
        }
        return lista[static_cast<std::size_t>(corda)];
    }

    std::string nome_;
    std::vector<int> casas_;
    std::vector<int> dedos_;
    std::vector<int> valores_;
};
