/*
 * Finds the language files in the program's folder and loads one of them at a time into idioma_.
 * listar fills nomes_ (display names) and arquivos_ (base names) side by side, so one index means
 * the same language in both. selecionarIdioma, escolherIdioma and selecionarPrimeiroIdioma all end
 * in carregarIdioma, which turns that index into file names. Messages and the end of the program
 * go through the installed InterfaceIdiomas, which is never empty.
 */
#include "foundation/GerenciadorIdiomas.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "foundation/PastaPrograma.h"
#include "platform/ini/ArquivoIni.h"

namespace {

std::unique_ptr<InterfaceIdiomas>& interfaceInstalada() {
    // Created on first use, so getInterface works before any instalarInterface.
    static std::unique_ptr<InterfaceIdiomas> interface = std::make_unique<InterfaceIdiomas>();
    return interface;
}

constexpr std::string_view extensaoTexto = ".idm";

// The names of the plain, visible "*.idm" files of the folder, in byte order.
std::vector<std::string> arquivosTexto(const std::string& pasta) {
    std::vector<std::string> nomes;
    DIR* dir = opendir(pasta.c_str());
    if (dir == nullptr) {
        return nomes;
    }
    while (const dirent* entrada = readdir(dir)) {
        std::string nome = entrada->d_name;
        // Skips a bare ".idm" (the name must be longer than the extension) and hidden names
        // starting with a dot.
        if (nome.size() <= extensaoTexto.size() || nome.front() == '.' ||
            nome.compare(nome.size() - extensaoTexto.size(), extensaoTexto.size(), extensaoTexto) != 0) {
            continue;
        }
        struct stat st {};
        // Files over Idioma::maximoArquivo are left out before anything reads them.
        if (stat((pasta + "/" + nome).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            static_cast<unsigned long long>(st.st_size) <= Idioma::maximoArquivo) {
            nomes.push_back(std::move(nome));
        }
    }
    closedir(dir);
    // std::sort compares bytes, so "Zulu.idm" comes before "alemao.idm".
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

} // namespace

void GerenciadorIdiomas::instalarInterface(std::unique_ptr<InterfaceIdiomas> interface) {
    interfaceInstalada() = interface ? std::move(interface) : std::make_unique<InterfaceIdiomas>();
}

InterfaceIdiomas& GerenciadorIdiomas::getInterface() { return *interfaceInstalada(); }

GerenciadorIdiomas::GerenciadorIdiomas() { listar(); }

GerenciadorIdiomas& GerenciadorIdiomas::getInstance() {
    static GerenciadorIdiomas instancia;
    return instancia;
}

void GerenciadorIdiomas::reiniciar() {
    idioma_.reset();
    indiceAtual_ = -1;
    listar();
}

void GerenciadorIdiomas::listar() {
    nomes_.clear();
    arquivos_.clear();
    const std::string pasta = PastaPrograma::get();
    for (const auto& nome : arquivosTexto(pasta)) {
        ArquivoIni cabecalho = ArquivoIni::lerArquivo(pasta + "/" + nome);
        std::string nomeIdioma = cabecalho.getValor("EspecificacaoIdioma", "nomeIdioma", "");
        if (!nomeIdioma.empty() && cabecalho.getValor("EspecificacaoIdioma", "codAplicacao", "") == codigoAplicacao) {
            nomes_.push_back(std::move(nomeIdioma));
            // Keeps the base name: "pt.idm" gives "pt", which carregarIdioma extends to "pt.idm"
            // and "pt.dat".
            arquivos_.push_back(nome.substr(0, nome.size() - extensaoTexto.size()));
        }
    }
    // The constructor still returns after asking the program to end, with empty lists;
    // carregarIdioma then returns null for every index.
    if (nomes_.empty()) {
        getInterface().mostrarMensagem(tituloMensagens,
                                       "No language files were found. Please, reinstall your software.");
        getInterface().terminarAplicacao();
    }
}

Idioma* GerenciadorIdiomas::selecionarIdioma(const std::string& nome) {
    for (size_t i = 0; i < nomes_.size(); ++i) {
        if (ArquivoIni::nomesIguais(nomes_[i], nome)) {
            return carregarIdioma(static_cast<int>(i));
        }
    }
    getInterface().mostrarMensagem(tituloMensagens,
                                   "The language you have selected was not found. Please, select another one.");
    if (escolherIdioma()) {
        return idioma_.get();
    }
    // No second message when the interface already reports that the program is ending.
    if (!getInterface().isTerminando()) {
        getInterface().mostrarMensagem(tituloMensagens,
                                       "The application could not be initialized because no language was selected.");
    }
    getInterface().terminarAplicacao();
    return nullptr;
}

bool GerenciadorIdiomas::selecionarPrimeiroIdioma() { return carregarIdioma(0) != nullptr; }

bool GerenciadorIdiomas::escolherIdioma() {
    int escolhido = getInterface().escolherIdioma(nomes_, indiceAtual_);
    // A negative answer, or one past the list, counts as no choice.
    if (escolhido < 0 || static_cast<size_t>(escolhido) >= nomes_.size()) {
        return false;
    }
    return carregarIdioma(escolhido) != nullptr;
}

Idioma* GerenciadorIdiomas::carregarIdioma(int indice) {
    if (indice < 0 || static_cast<size_t>(indice) >= arquivos_.size()) {
        return nullptr;
    }
    // Asking again for the loaded index reuses it without reading the files.
    if (indice == indiceAtual_ && idioma_) {
        return idioma_.get();
    }
    const std::string& base = arquivos_[static_cast<size_t>(indice)];
    // Built before the old one goes, so a file that cannot be read keeps the current language.
    auto novo = std::make_unique<Idioma>(PastaPrograma::get(), base + ".idm", base + ".dat");
    // The old language is destroyed only here, after the new one's constructor returned.
    idioma_ = std::move(novo);
    indiceAtual_ = indice;
    return idioma_.get();
}

std::string GerenciadorIdiomas::getTexto(const std::string& secao, const std::string& chave) const {
    return idioma_ ? idioma_->getTexto(secao, chave) : std::string();
}

std::unique_ptr<ImagemJpeg> GerenciadorIdiomas::getImagem(const std::string& secao, const std::string& chave) {
    return idioma_ ? idioma_->getImagem(secao, chave) : nullptr;
}
