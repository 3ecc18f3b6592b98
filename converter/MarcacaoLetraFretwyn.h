#pragma once

#include "converter/IEventoMarcacaoLetra.h"
#include "song/EventoMarcacaoLetra.h"

// A syllable mark of the lyrics seen as an interchange mark; its time is kept in ticks already.
class MarcacaoLetraFretwyn : public IEventoMarcacaoLetra {
public:
    explicit MarcacaoLetraFretwyn(const EventoMarcacaoLetra& marcacao) : marcacao_(marcacao) {}

    int getInstante() const override { return marcacao_.getInstante(); }
    int getLinha() const override { return marcacao_.getLinha(); }
    int getInicio() const override { return marcacao_.getInicio(); }
    int getTamanho() const override { return marcacao_.getTamanho(); }

private:
    EventoMarcacaoLetra marcacao_;
};
