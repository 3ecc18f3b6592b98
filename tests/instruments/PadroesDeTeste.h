#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ColecaoPtr.h"
#include "instruments/Padrao.h"
#include "song/EventoDedilhado.h"

// Short ways to write picking events and patterns in the rhythm tests.
namespace PadroesDeTeste {

// A note start (intensidade >= 0) or a note end (intensidade < 0).
struct Nota {
    int tick;
    int linha;
    int intensidade = -1;
};

inline ColecaoPtr<Evento> eventos(std::initializer_list<Nota> notas) {
    ColecaoPtr<Evento> lista;
    for (const Nota& n : notas) {
        if (n.intensidade >= 0) {
            lista.addElement(std::make_unique<EventoDedilhado>(n.tick, n.linha, n.intensidade));
        } else {
            lista.addElement(std::make_unique<EventoDedilhado>(n.tick, n.linha));
        }
    }
    return lista;
}

// The events as "tick s|e row [intensity]" texts, for readable comparisons.
inline std::vector<std::string> descrever(const ColecaoPtr<Evento>& lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista.size(); ++i) {
        const auto* n = dynamic_cast<const EventoDedilhado*>(lista.getElement(i));
        if (n == nullptr) {
            textos.push_back("?");
        } else if (n->isInicio()) {
            textos.push_back(std::to_string(n->getInstante()) + " s" + std::to_string(n->getLinha()) + " " +
                             std::to_string(n->getIntensidade()));
        } else {
            textos.push_back(std::to_string(n->getInstante()) + " e" + std::to_string(n->getLinha()));
        }
    }
    return textos;
}

// A one-bar 4/4 thumb-and-fingers pattern of the rhythm "Folk".
inline Padrao padrao(const std::string& nome, std::initializer_list<Nota> notas = {{0, 5, 100}, {48, 5}},
                     int duracao = 192, const std::string& ritmo = "Folk") {
    return Padrao(ritmo, nome, 0, duracao, 1, {4, 4}, {0}, eventos(notas), false);
}

} // namespace PadroesDeTeste
