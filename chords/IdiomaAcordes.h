#pragma once

#include <string>

#include "chords/Nomenclatura.h"

// The one place where the chord logic asks the current interface language something: which
// nomenclature it writes chords in, its error texts and the words of a chord's spoken name.
namespace IdiomaAcordes {

// Portuguese exactly when the current language is the Brazilian-Portuguese one; asked on every
// call, so switching the language switches the nomenclature at once.
Nomenclatura getNomenclatura();
// A text of the language's "exception" section.
std::string getTextoExcecao(const std::string& chave);
// A word of the language's "nomenclaturaAcordes" section; empty when the language lacks it.
std::string getPalavra(const std::string& chave);

} // namespace IdiomaAcordes
