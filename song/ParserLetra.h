#pragma once

#include <string>
#include <vector>

#include "song/Letra.h"

// Reads a chord sheet (chord names on one line, the words they accompany on the line below) into
// lyrics: each line of the text is classified as a chord line or a lyric line, chord lines are
// cleaned of words that are not chord symbols, and the lines are placed so that chord lines land
// on even and lyric lines on odd indexes.
class ParserLetra {
public:
    ParserLetra();
    virtual ~ParserLetra() = default;

    // Runs of carriage returns and line feeds end a line, so empty lines vanish and a text with
    // bare line feeds reads like one with "\r\n". Two lines of the same kind in a row get an empty
    // line of the other kind between them.
    Letra lerTexto(std::string texto) const;
    // True when some token is not a common word and is a chord symbol.
    bool temAcorde(std::string linha) const;
    // True when every token is a common word (also for a line without tokens).
    bool isSoPalavrasComuns(std::string linha) const;
    // The line with every token that is not a chord symbol overwritten by blanks at its own
    // column: the length and every chord's column stay.
    std::string limparLinhaAcordes(std::string linha) const;
    // Compared lower-cased (letters A to Z) with the common words.
    bool isPalavraComum(std::string token) const;

private:
    // Words of ordinary lyrics that the chord grammar might read as chord names.
    std::vector<std::string> palavrasComuns;
};
