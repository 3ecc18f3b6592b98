#pragma once

#include <memory>

#include "editors/EventoEdicao.h"

namespace GradeTeste {

// A grid note with one intensity, marked playing as the editors insert theirs (the open test).
inline EventoEdicao celula(int inicio, int fim, int intensidade = 100) {
    EventoEdicao c;
    c.inicio = inicio;
    c.fim = fim;
    c.informacoes.push_back(std::make_shared<InfAdicionalIntensidade>(intensidade));
    c.tocando = true;
    return c;
}

} // namespace GradeTeste
