#include "chords/IdiomaAcordes.h"

namespace IdiomaAcordes {

// Until the language manager exists every language is treated as the international one.
Nomenclatura getNomenclatura() {
    return Nomenclatura::Internacional;
}

std::string getTextoExcecao(const std::string& chave) {
    if (chave == "raizAcorde")
        return "Chord root not found: ";
    return {};
}

std::string getPalavra(const std::string&) {
    return {};
}

} // namespace IdiomaAcordes
