/*
 * Parses a language's text file into sections of key-value pairs and reads pictures from byte
 * ranges of the companion picture file. lerTexto walks the text line by line. Each bracketed line
 * opens a new map in chaves_, indexed by name in secoes_; every other non-blank line adds to the
 * last map. Keys before any section land in the unnamed map at index 0, which no section name
 * reaches. getImagem reads an entry "start,size", checks it against the file's length and decodes
 * those bytes.
 */
#include "foundation/Idioma.h"

#include <fstream>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "platform/text/LeituraArquivo.h"

namespace {

bool isAparavel(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view aparar(std::string_view s) {
    while (!s.empty() && isAparavel(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isAparavel(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A whole non-negative decimal number, as the picture entries hold them.
bool lerNumero(std::string_view texto, unsigned long long& numero) {
    // At most 18 digits, so the largest accepted value stays below the unsigned 64-bit limit and
    // cannot wrap.
    if (texto.empty() || texto.size() > 18) {
        return false;
    }
    numero = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') {
            return false;
        }
        numero = numero * 10 + static_cast<unsigned long long>(c - '0');
    }
    return true;
}

} // namespace

Idioma::Idioma(const std::string& pasta, const std::string& arquivoTexto, const std::string& arquivoImagens)
    : arquivoImagens_(pasta + "/" + arquivoImagens) {
    const std::string caminho = pasta + "/" + arquivoTexto;
    auto texto = LeituraArquivo::ler(caminho, maximoArquivo);
    // An empty result or text over maximoArquivo throws FileNotFoundException, with the path as
    // both message and item.
    if (!texto || texto->size() > maximoArquivo) {
        throw FileNotFoundException(caminho, caminho, "Idioma", "Idioma(string,string,string)");
    }
    lerTexto(*texto);
}

std::unique_ptr<Idioma> Idioma::deTexto(std::string_view texto, const std::string& caminhoImagens) {
    std::unique_ptr<Idioma> idioma(new Idioma());
    idioma->arquivoImagens_ = caminhoImagens;
    idioma->lerTexto(texto);
    return idioma;
}

void Idioma::lerTexto(std::string_view texto) {
    chaves_.assign(1, {});
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) {
            fim = texto.size();
        }
        const std::string_view linha = texto.substr(inicio, fim - inicio);
        // A CR LF pair counts as one break, a lone CR or LF as one each, so "a\r\rb" has an empty
        // line between a and b.
        inicio = fim + (texto.substr(fim, 2) == "\r\n" ? 2 : 1);
        const std::string_view aparada = aparar(linha);
        if (aparada.empty()) {
            continue;
        }
        if (aparada.front() == '[') {
            // The last character is dropped whatever it is: "[geral" names "gera".
            std::string nome(aparada.substr(1, aparada.size() >= 2 ? aparada.size() - 2 : 0));
            chaves_.emplace_back();
            // emplace keeps the first index for a repeated section name, so keys under a later
            // header of that name go to a map no lookup reaches.
            secoes_.emplace(std::move(nome), chaves_.size() - 1);
            continue;
        }
        // The key is cut from the untrimmed line, so leading blanks stay part of it; a line with
        // no '=' stores under the empty key.
        const size_t igual = linha.find('=');
        const std::string_view chave = igual == std::string_view::npos ? std::string_view() : linha.substr(0, igual);
        const size_t inicioValor = igual == std::string_view::npos ? 0 : igual + 1;
        // The value keeps its trailing blanks only as far as the trimmed line's length allows.
        const long long maximo = static_cast<long long>(aparada.size()) - static_cast<long long>(chave.size()) + 1;
        std::string_view bruto = linha.substr(inicioValor, maximo > 0 ? static_cast<size_t>(maximo) : 0);
        std::string valor;
        valor.reserve(bruto.size());
        for (char c : bruto) {
            // Each '#' becomes a CR LF pair, the way a value holds a line break.
            if (c == '#') {
                valor += "\r\n";
            } else {
                valor += c;
            }
        }
        // emplace ignores a repeated key in the same section, so its first value wins.
        chaves_.back().emplace(std::string(chave), std::move(valor));
    }
}

std::string Idioma::getTexto(const std::string& secao, const std::string& chave) const {
    auto s = secoes_.find(secao);
    if (s == secoes_.end()) {
        return std::string();
    }
    const auto& chaves = chaves_[s->second];
    auto c = chaves.find(chave);
    return c == chaves.end() ? std::string() : c->second;
}

bool Idioma::temChave(const std::string& secao, const std::string& chave) const {
    auto s = secoes_.find(secao);
    return s != secoes_.end() && chaves_[s->second].count(chave) > 0;
}

std::string Idioma::getNomeIdioma() const { return getTexto("EspecificacaoIdioma", "nomeIdioma"); }

void Idioma::avisarArquivoCorrompido() {
    if (avisoMostrado_) {
        return;
    }
    GerenciadorIdiomas::getInterface().mostrarMensagem(
        GerenciadorIdiomas::tituloMensagens,
        "The file of the language you have selected is corrupted. Try to reinstall your software.\n"
        "If the problem persist, please contact us.");
    avisoMostrado_ = true;
}

std::unique_ptr<ImagemJpeg> Idioma::getImagem(const std::string& secao, const std::string& chave) {
    const std::string valor = getTexto(secao, chave);
    if (valor.empty()) {
        return nullptr;
    }
    const size_t virgula = valor.find(',');
    unsigned long long inicio = 0;
    unsigned long long tamanho = 0;
    std::unique_ptr<ImagemJpeg> imagem;
    // Only digits may stand on either side of the comma, and the size must be from 1 to
    // maximoImagem.
    if (virgula != std::string::npos && lerNumero(std::string_view(valor).substr(0, virgula), inicio) &&
        lerNumero(std::string_view(valor).substr(virgula + 1), tamanho) && tamanho > 0 && tamanho <= maximoImagem) {
        std::ifstream arquivo(arquivoImagens_, std::ios::binary | std::ios::ate);
        // The range must lie inside the file: a damaged entry must not read past its end.
        const auto fimArquivo = arquivo ? static_cast<long long>(arquivo.tellg()) : -1;
        if (fimArquivo >= 0 && inicio <= static_cast<unsigned long long>(fimArquivo) &&
            tamanho <= static_cast<unsigned long long>(fimArquivo) - inicio) {
            std::string bytes(static_cast<size_t>(tamanho), '\0');
            arquivo.seekg(static_cast<std::streamoff>(inicio));
            arquivo.read(bytes.data(), static_cast<std::streamsize>(tamanho));
            if (arquivo.gcount() == static_cast<std::streamsize>(tamanho)) {
                imagem = ImagemJpeg::decodificar(bytes);
            }
        }
    }
    // A missing entry already returned null silently; a damaged entry, an unreadable file or a
    // failed decoding warns, once per loaded language.
    if (!imagem) {
        avisarArquivoCorrompido();
    }
    return imagem;
}
