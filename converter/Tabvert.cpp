#include "converter/Tabvert.h"

#include <algorithm>
#include <cctype>

#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"

namespace Tabvert {

namespace {

std::string maiusculas(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto;
}

} // namespace

std::string extensao(const std::string& caminho) {
    auto ponto = caminho.rfind('.');
    auto barra = caminho.rfind('/');
    if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) {
        return "";
    }
    return caminho.substr(ponto);
}

std::vector<std::string> listarTrilhas(const std::string& caminho) {
    std::vector<std::string> nomes;
    if (maiusculas(extensao(caminho)) != ".GP4") {
        return nomes;
    }
    MusicaGP4 musica = GerenciadorPersistenciaGP4::getInstance().abrirMusica(caminho);
    for (const TrackGP4& track : musica.getTracks()) {
        nomes.push_back(track.getNome());
    }
    return nomes;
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
