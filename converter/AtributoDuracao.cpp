#include "converter/AtributoDuracao.h"

#include "converter/Utilgp4.h"
#include "gpreader/GerenciadorPersistenciaGP.h"

std::string AtributoDuracao::getTexto() const {
    int codigo = getValor();
    if (codigo < GerenciadorPersistenciaGP::kDuracaoMinima || codigo > GerenciadorPersistenciaGP::kDuracaoMaxima) {
        // Not a duration of the file format: shown as the code, marked.
        return "?" + std::to_string(codigo);
    }
    return std::to_string(Utilgp4::duracaoParaTicks(codigo));
}
