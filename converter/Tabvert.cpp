#include "converter/Tabvert.h"

#include <algorithm>
#include <sys/stat.h>

#include "converter/ConversoresGP.h"
#include "converter/IMusicConverter.h"
#include "converter/MusicConverterGP.h"
#include "converter/MusicLoaderFretwyn.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"

namespace Tabvert {

namespace {

// The folder part of a path ("/" for a file at the root); empty when the path has none.
std::string pasta(const std::string& caminho) {
    auto barra = caminho.rfind('/');
    if (barra == std::string::npos) {
        return "";
    }
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

bool pastaExiste(const std::string& caminho) {
    struct stat st {};
    return !caminho.empty() && stat(caminho.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::vector<std::string> listarTrilhas(const std::string& caminho) {
    // The program sends the name as the user typed it ("SONG.GP4"): any letter case is taken.
    std::unique_ptr<MusicConverterGP> conversor = escolherConversor(ConversoresGP::getExtensao(caminho));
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

std::unique_ptr<MusicConverterGP> escolherConversor(const std::string& extensaoEntrada) {
    if (extensaoEntrada.empty()) {
        return nullptr;
    }
    return ConversoresGP::criar(extensaoEntrada, true);
}

bool validarConversao(const std::string& entrada, const std::string& saida, const MusicConverterGP* conversor) {
    return conversor != nullptr && pastaExiste(pasta(entrada)) && pastaExiste(pasta(saida));
}

bool converterArquivo(const std::string& caminho, int trilha, IMusicConverter& escritor) {
    // Texts and base-file names looked up on the way come from the first language.
    GerenciadorIdiomas::getInstance().selecionarPrimeiroIdioma();
    std::unique_ptr<MusicConverterGP> conversor = escolherConversor(ConversoresGP::getExtensao(caminho));
    if (conversor == nullptr) {
        return false;
    }
    std::string saida = caminhoSaida(caminho);
    if (!validarConversao(caminho, saida, conversor.get())) {
        return false;
    }
    // The song file is written once, whole, after everything else succeeded: an existing one
    // stays as it was when anything on the way fails.
    conversor->converter(caminho, trilha);
    escritor.carregar(conversor.get());
    return escritor.salvar(saida);
}

bool converterArquivo(const std::string& caminho, int trilha) {
    // The writer's new song takes its pattern from the rhythm base the language names.
    GerenciadorIdiomas::getInstance().selecionarPrimeiroIdioma();
    MusicLoaderFretwyn escritor;
    return converterArquivo(caminho, trilha, escritor);
}

} // namespace Tabvert
