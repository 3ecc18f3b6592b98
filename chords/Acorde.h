#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chords/Nomenclatura.h"

// A chord symbol as typed or stored, with its chord code and its name in words, each worked out
// on first use and forgotten when the symbol changes. The base of the voicings and of the
// dictionary chords.
class Acorde {
public:
    Acorde() = default;
    // The symbol of the code in the nomenclature of the current language.
    explicit Acorde(int codigo);
    explicit Acorde(const std::string& nome);
    virtual ~Acorde() = default;

    virtual std::unique_ptr<Acorde> clonar() const;
    // Equal codes; a code not yet worked out is worked out first. A symbol the grammar rejects
    // has no code: such a chord equals only another rejected one with the same text.
    virtual bool equals(const Acorde& outro) const;
    virtual void copiar(const Acorde& outro);
    virtual bool operator==(const Acorde& outro) const { return equals(outro); }
    virtual bool operator!=(const Acorde& outro) const { return !equals(outro); }
    // Symbol order: a natural root before the sharp or flat of its letter, then byte by byte
    // (bytes signed, so the degree signs sort before the letters), a prefix first.
    virtual bool operator<(const Acorde& outro) const;

    std::string getNome() const { return nome; }
    void setNome(const std::string& novoNome);
    // Raises what the chord parser raises for a symbol outside the grammar; the next call tries again.
    int getCodigo() const;
    // The name in words, from the current language's words; never fails.
    std::string getNomeFormatado() const;

    // The tokens a name in words is made of: root, quality, sevenths, fourth, fifths, sixth,
    // ninths, elevenths, thirteenths and bass, taken from the chord's degrees. A symbol outside
    // the grammar gives whatever tokens its text contains.
    static std::vector<std::string> getTokens(const std::string& nome, Nomenclatura nomenclatura);
    // The sentence of a token list, every word but "," looked up by palavra.
    static std::string montarNomeFormatado(std::vector<std::string> tokens,
                                           const std::function<std::string(const std::string&)>& palavra);

protected:
    void calcularCodigo() const;

private:
    mutable int codigo = 0; // 0 = not yet worked out
    std::string nome;
    mutable std::string nomeFormatado; // empty = not yet built
};
