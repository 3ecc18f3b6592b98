/*
 * Copies and assigns a lyric line's text and marks, guarding against self-assignment; setTexto
 * replaces only the text.
 */
#include "song/LinhaLetra.h"

std::unique_ptr<LinhaLetra> LinhaLetra::clonar() const {
    return std::make_unique<LinhaLetra>(*this);
}

LinhaLetra& LinhaLetra::operator=(const LinhaLetra& outra) {
    if (this != &outra) {
        texto_ = outra.texto_;
        marcacoes_ = outra.marcacoes_;
    }
    return *this;
}

void LinhaLetra::setTexto(std::string texto) {
    texto_ = std::move(texto);
}
