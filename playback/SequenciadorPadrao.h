#pragma once

#include <memory>

#include "foundation/ColecaoPtr.h"
#include "playback/EventHandler.h"
#include "playback/Sequenciador.h"
#include "song/Evento.h"

// The pattern editor's preview: plays a pattern's events in a loop, from tick 0 to its length
// inclusive, and moves the editor's cursor along.
class SequenciadorPadrao : public Sequenciador {
public:
    static SequenciadorPadrao& getInstance();

    // A clock from the installed factory when none is given.
    explicit SequenciadorPadrao(std::unique_ptr<TickClock> relogio = nullptr,
                                std::unique_ptr<EventHandler> handler = nullptr);

    // The handler that carries out the pattern's events; owned.
    void setHandler(std::unique_ptr<EventHandler> handler) { handler_ = std::move(handler); }
    EventHandler* getHandler() const { return handler_.get(); }

    // Keeps copies of the events (given in order of instant) and the pattern's length in ticks.
    void carregarEventos(const ColecaoPtr<Evento>& eventos, int duracao);

    void tocar() override;
    // Goes back to tick 0 and stops.
    void parar() override;
    int getPosicao() const { return posicao_; }
    int getDuracao() const { return duracao_; }

private:
    std::unique_ptr<EventHandler> handler_;
    ColecaoPtr<Evento> eventos_;
    int numeroEventos_ = 0;
    int duracao_ = 0;
    int posicao_ = 0;
};
