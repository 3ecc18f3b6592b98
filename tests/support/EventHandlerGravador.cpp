/*
 * Records each sequencer callback the handler receives as one text line, in call order, so a test
 * can compare the calls and their order with what it expects.
 */
#include "EventHandlerGravador.h"

std::vector<std::string> EventHandlerGravador::chamadasDe(const std::string& prefixo) const {
    std::vector<std::string> achadas;
    for (const std::string& chamada : chamadas) {
        // rfind starting at position 0 can only match at the start, so this keeps the calls that
        // begin with prefixo; an empty prefixo keeps them all.
        if (chamada.rfind(prefixo, 0) == 0) {
            achadas.push_back(chamada);
        }
    }
    return achadas;
}

void EventHandlerGravador::liberarPosicao() { chamadas.push_back("liberarPosicao"); }

void EventHandlerGravador::executar(Evento* evento) {
    chamadas.push_back("executar " + (nomear ? nomear(evento) : std::string("?")));
    if (aoExecutar) {
        aoExecutar(evento);
    }
}

void EventHandlerGravador::atualizarCompasso(int tick) { chamadas.push_back("atualizarCompasso " + std::to_string(tick)); }

void EventHandlerGravador::sincronizar(int tick) { chamadas.push_back("sincronizar " + std::to_string(tick)); }

void EventHandlerGravador::atualizarPosicao(int tick) { chamadas.push_back("atualizarPosicao " + std::to_string(tick)); }
