#pragma once

#include <memory>
#include <string>
#include <vector>

#include "song/EventoMarcacaoLetra.h"

// A lyric line: its text and the marks that time its syllables for playback.
class LinhaLetra {
public:
    LinhaLetra() = default;
    LinhaLetra(const LinhaLetra& outra) = default;
    // A copy of the line, of its own dynamic type.
    virtual std::unique_ptr<LinhaLetra> clonar() const;
    virtual ~LinhaLetra() = default;
    // The other line's text and copies of its marks.
    virtual LinhaLetra& operator=(const LinhaLetra& outra);
    // Replaces the text; the marks stay as they are, even those that now point past its end.
    virtual void setTexto(std::string texto);

    std::string getTexto() const { return texto_; }
    // The line's own marks: callers read, clear or edit them in place.
    std::vector<EventoMarcacaoLetra>& getMarcacoes() { return marcacoes_; }
    const std::vector<EventoMarcacaoLetra>& getMarcacoes() const { return marcacoes_; }
    void setMarcacoes(std::vector<EventoMarcacaoLetra> marcacoes) { marcacoes_ = std::move(marcacoes); }

private:
    std::vector<EventoMarcacaoLetra> marcacoes_;
    std::string texto_;
};
