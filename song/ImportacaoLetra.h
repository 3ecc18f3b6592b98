#pragma once

#include <string>

class Letra;
class Musica;

// Bringing typed or pasted chord sheets into a song's lyrics, keeping every line short enough for
// the lyrics grid.
namespace ImportacaoLetra {

// The song's lyrics become the chord sheet read from texto (reported as replaced lyrics), then
// every line longer than Letra::MAXIMO_COLUNAS is split.
void importarLetra(Musica& musica, std::string texto);
// Inserts the lines read from texto at line index linha, keeping chord lines on even and lyric
// lines on odd indexes; the lines from linha on move down. No line is split. A text without lines
// or a negative index changes nothing.
void substituirLinhasLetra(Letra& letra, std::string texto, int linha);
// Splits, pass after pass, every line longer than Letra::MAXIMO_COLUNAS.
void dividirLinhasLongas(Letra& letra);
// Splits line linha and its partner at a column where both hold a blank (when there is one) into
// two pairs; returns how many line indexes the caller may skip (3 after a chord line, else 0).
int dividirLinhaLonga(Letra& letra, int linha);

} // namespace ImportacaoLetra
