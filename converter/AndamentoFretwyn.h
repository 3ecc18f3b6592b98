#pragma once

#include "converter/ConversaoFretwyn.h"
#include "converter/IEventoAndamento.h"
#include "song/EventoAndamento.h"

// A tempo of a song seen as an interchange tempo, at the first tick of its position.
class AndamentoFretwyn : public IEventoAndamento {
public:
    AndamentoFretwyn(Instante instante, int andamento) : andamento_(instante.getValor(), andamento) {}

    int getInstante() const override { return ConversaoFretwyn::ticks(Instante(andamento_.getInstante())); }
    int getAndamento() const override { return andamento_.getAndamento(); }

private:
    EventoAndamento andamento_;
};
