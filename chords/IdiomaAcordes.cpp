#include "chords/IdiomaAcordes.h"

#include "foundation/GerenciadorIdiomas.h"

namespace IdiomaAcordes {

namespace {
// The display name of the language whose chords are written in the Brazilian nomenclature.
constexpr const char* IDIOMA_PORTUGUES = "Portugu\xEAs (Brasil)";
} // namespace

Nomenclatura getNomenclatura() {
    const Idioma* idioma = GerenciadorIdiomas::getInstance().getIdioma();
    return idioma != nullptr && idioma->getNomeIdioma() == IDIOMA_PORTUGUES ? Nomenclatura::Portugues
                                                                            : Nomenclatura::Internacional;
}

std::string getTextoExcecao(const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto("exception", chave);
}

std::string getPalavra(const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto("nomenclaturaAcordes", chave);
}

} // namespace IdiomaAcordes
