#pragma once

#include "song/Evento.h"

// A syllable mark of the lyrics: the playback position at which the syllable was marked
// (-1 while not recorded), and where the syllable stands in its lyric line.
class EventoMarcacaoLetra : public Evento {
public:
    EventoMarcacaoLetra() : Evento(-1) {}
    EventoMarcacaoLetra(int32_t instante, int32_t inicio, int32_t tamanho, int32_t linha)
        : Evento(instante), inicio_(inicio), tamanho_(tamanho), linha_(linha) {}

    std::unique_ptr<Evento> clonar() const override { return std::make_unique<EventoMarcacaoLetra>(*this); }

    int32_t getInicio() const { return inicio_; }
    int32_t getTamanho() const { return tamanho_; }
    int32_t getLinha() const { return linha_; }
    void setInicio(int32_t inicio) { inicio_ = inicio; }
    void setTamanho(int32_t tamanho) { tamanho_ = tamanho; }
    void setLinha(int32_t linha) { linha_ = linha; }

private:
    // Column of the syllable's first character, its length in characters, and the lyric line.
    int32_t inicio_ = 0;
    int32_t tamanho_ = 0;
    int32_t linha_ = 0;
};
