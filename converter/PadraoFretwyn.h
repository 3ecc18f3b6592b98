#pragma once

#include <memory>
#include <vector>

#include "converter/EventoDedilhadoFretwyn.h"
#include "converter/IPadraoRitmico.h"
#include "instruments/Padrao.h"
#include "song/Instante.h"

// A pattern placed in a song seen as an interchange pattern, at the first tick of its position.
// Its picking events are presented by adapters that the pattern owns.
class PadraoFretwyn : public IPadraoRitmico {
public:
    PadraoFretwyn(const Padrao& padrao, Instante instante);

    int getInstante() const override;
    std::string getNomeRitmo() const override { return padrao_.getNomeRitmo(); }
    std::string getNome() const override { return padrao_.getNome(); }
    int getBatidasCompasso() const override { return padrao_.getCompasso().first; }
    int getFiguraCompasso() const override { return padrao_.getCompasso().second; }
    int getQuantidadeEventos() const override { return static_cast<int>(eventos_.size()); }
    int getDuracaoTicks() const override { return padrao_.getDuracaoTicks(); }
    // Null outside the events.
    const IEventoDedilhado* getEvento(int indice) const override;

private:
    Padrao padrao_;
    Instante instante_;
    std::vector<std::unique_ptr<EventoDedilhadoFretwyn>> eventos_;
};
