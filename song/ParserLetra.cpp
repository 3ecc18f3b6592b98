/*
 * Splits the text into lines and each line into blank-separated tokens with their columns, then
 * decides per line whether it holds chords by asking the chord specialist about each token and
 * checking a fixed list of common words. Chord lines are blanked of non-chords in place, and
 * lerTexto advances its line index so chord and lyric lines alternate.
 */
#include "song/ParserLetra.h"

#include <exception>
#include <utility>

#include "chords/Especialista.h"

namespace {

constexpr char BRANCO = ' ';

struct Token {
    size_t coluna;
    std::string texto;
};

// Only the blank separates tokens: a tab belongs to the token it stands in.
std::vector<Token> tokens(const std::string& linha) {
    std::vector<Token> lista;
    size_t i = 0;
    while (i < linha.size()) {
        if (linha[i] == BRANCO) {
            ++i;
            continue;
        }
        // Each token keeps the index where it starts, which limparLinhaAcordes needs to blank it
        // in place.
        size_t fim = linha.find(BRANCO, i);
        if (fim == std::string::npos) {
            fim = linha.size();
        }
        lista.push_back({i, linha.substr(i, fim - i)});
        i = fim;
    }
    return lista;
}

// Any std::exception from getCodigo counts as not a chord; other exceptions pass on.
bool isSimboloAcorde(const std::string& token) {
    try {
        (void)Especialista::getInstance().getCodigo(token);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool isFimLinha(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

ParserLetra::ParserLetra()
    : palavrasComuns{"a",  "a,",  "a.",  "am", "am,", "am.", "e",   "e,",  "e.", "em", "em,", "em.", "co",
                     "co.", "co,", "do", "do.", "do,", "eo", "fo", "go", "go.", "go,", "ao", "bo"} {}

// Taken by value, so lowering the copy leaves the caller's token as it was; letters outside A to Z
// are not changed.
bool ParserLetra::isPalavraComum(std::string token) const {
    for (char& c : token) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    for (const std::string& palavra : palavrasComuns) {
        if (palavra == token) {
            return true;
        }
    }
    return false;
}

bool ParserLetra::temAcorde(std::string linha) const {
    for (const Token& token : tokens(linha)) {
        if (!isPalavraComum(token.texto) && isSimboloAcorde(token.texto)) {
            return true;
        }
    }
    return false;
}

bool ParserLetra::isSoPalavrasComuns(std::string linha) const {
    for (const Token& token : tokens(linha)) {
        if (!isPalavraComum(token.texto)) {
            return false;
        }
    }
    return true;
}

std::string ParserLetra::limparLinhaAcordes(std::string linha) const {
    // Each rejected token is blanked where it stands; looking the word up by its text instead
    // would miss a word alone on its line and could blank another copy of it.
    for (const Token& token : tokens(linha)) {
        if (!isSimboloAcorde(token.texto)) {
            linha.replace(token.coluna, token.texto.size(), token.texto.size(), BRANCO);
        }
    }
    return linha;
}

Letra ParserLetra::lerTexto(std::string texto) const {
    Letra letra;
    int i = 0;
    size_t p = 0;
    while (p < texto.size()) {
        if (isFimLinha(texto[p])) {
            ++p;
            continue;
        }
        size_t fim = p;
        while (fim < texto.size() && !isFimLinha(texto[fim])) {
            ++fim;
        }
        std::string linha = texto.substr(p, fim - p);
        p = fim;

        // A line of blanks has no tokens, so it counts as only common words and becomes a chord
        // line.
        const bool acordes = temAcorde(linha) || isSoPalavrasComuns(linha);
        if (acordes) {
            linha = limparLinhaAcordes(std::move(linha));
        }
        // Example: a chord line, then two lyric lines. The chord line goes to 0 and the first
        // lyric line to 1; the second lyric line finds 2 is a chord index, so it moves to 3 and 2
        // stays empty.
        if (acordes != Letra::isLinhaAcordes(i)) {
            ++i;
        }
        letra.setLinha(i, std::move(linha));
        ++i;
    }
    return letra;
}
