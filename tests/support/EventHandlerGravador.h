#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playback/EventHandler.h"

// A handler that records every call a sequencer makes: "executar <name>", "atualizarCompasso 48",
// "sincronizar 96", "atualizarPosicao 96", "liberarPosicao".
class EventHandlerGravador : public EventHandler {
public:
    explicit EventHandlerGravador(int canal = 15) : EventHandler(canal) {}

    std::vector<std::string> chamadas;
    // Names the events in the record; "?" without it.
    std::function<std::string(const Evento*)> nomear;
    // Runs after an executar is recorded: lets a test act in the middle of a tick.
    std::function<void(Evento*)> aoExecutar;

    // The calls whose text starts with prefixo.
    std::vector<std::string> chamadasDe(const std::string& prefixo) const;

    void liberarPosicao() override;
    void executar(Evento* evento) override;
    void atualizarCompasso(int tick) override;
    void sincronizar(int tick) override;
    void atualizarPosicao(int tick) override;
};
