#include "converter/Tabvert.h"

#include <algorithm>
#include <memory>

#include "converter/ConversoresGP.h"
#include "foundation/DException.h"

namespace Tabvert {

std::vector<std::string> listarTrilhas(const std::string& caminho) {
    // The program sends the name as the user typed it ("SONG.GP4"): any letter case is taken.
    std::unique_ptr<MusicConverterGP> conversor = ConversoresGP::criar(ConversoresGP::getExtensao(caminho), true);
    if (conversor == nullptr) {
        return {};
    }
    return conversor->getNomesTrilhas(caminho);
}

std::string juntarNomesTrilhas(const std::vector<std::string>& nomes) {
    std::string texto;
    for (std::string nome : nomes) {
        std::replace(nome.begin(), nome.end(), '*', '+');
        texto += nome;
        texto += "**";
    }
    return texto;
}

std::string caminhoSaida(const std::string& caminho) {
    if (caminho.size() < 3) {
        throw OutOfBoundsException("Indice inv\xE1lido", static_cast<int32_t>(caminho.size()), "Tabvert",
                                   "caminhoSaida(string)");
    }
    return caminho.substr(0, caminho.size() - 3) + "fw3";
}

bool converterArquivo(const std::string& caminho, int trilha) {
    (void)caminho;
    (void)trilha;
    return false;
}

} // namespace Tabvert
