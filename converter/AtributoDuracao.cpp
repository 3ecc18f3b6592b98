#include "converter/AtributoDuracao.h"

std::string AtributoDuracao::getTexto() const {
    int codigo = getValor();
    if (codigo < -2 || codigo > 4) {
        // Not a duration of the file format: shown as the code, marked.
        return "?" + std::to_string(codigo);
    }
    // 192 ticks for a whole note, halved with every step of the code.
    return std::to_string(192 >> (codigo + 2));
}
