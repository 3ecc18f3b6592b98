/*
 * Looks up texts in the loaded language's section "exception"; before any language is loaded it
 * falls back to a fixed English table and returns an empty string for keys not in it.
 */
#include "playback/TextosPlayback.h"

#include <map>

#include "foundation/GerenciadorIdiomas.h"

namespace TextosPlayback {

std::string excecao(const std::string& chave) {
    GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    if (idiomas.isIdiomaCarregado()) {
        return idiomas.getTexto("exception", chave);
    }
    // Before a language is loaded.
    static const std::map<std::string, std::string> fixos = {
        {"componentesMIDI", "The MIDI components could not be created."},
        {"erroDriver", "The MIDI device could not be opened."},
        {"canalInvalido", "Invalid MIDI channel: '"},
        {"volumeInvalido", "Invalid volume: '"},
    };
    auto it = fixos.find(chave);
    return it == fixos.end() ? std::string() : it->second;
}

} // namespace TextosPlayback
