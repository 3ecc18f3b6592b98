/*
 * Parses INI text into an ordered list of sections, each an ordered list of key and value pairs,
 * and writes it back. ler splits the text at CR or LF, trims each line and files key lines under
 * the current section; getValor and setValor find names through acharSecao and nomesIguais, so
 * lookups ignore ASCII case and take the first match. gerar emits sections and entries in list
 * order.
 */
#include "platform/ini/ArquivoIni.h"

#include "platform/text/LeituraArquivo.h"


namespace {

// Only space and tab count as blanks; CR and LF are already line ends.
bool isBranco(char c) { return c == ' ' || c == '\t'; }

std::string_view aparar(std::string_view s) {
    while (!s.empty() && isBranco(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBranco(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Only A to Z are folded; any other byte, including accented ones, must match exactly.
char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

ArquivoIni ArquivoIni::ler(std::string_view texto) {
    ArquivoIni ini;
    Secao* atual = nullptr;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        // A CR LF pair ends the line at CR and leaves an empty line before LF, which the empty
        // check skips.
        size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string_view::npos) {
            fim = texto.size();
        }
        std::string_view linha = aparar(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
        if (linha.empty() || linha.front() == ';') {
            continue;
        }
        if (linha.front() == '[') {
            size_t fecha = linha.find(']');
            // Example: "[ Geral ]" gives "Geral"; "[Geral" with no bracket takes the rest of the
            // line, "Geral".
            std::string_view nome = aparar(linha.substr(1, fecha == std::string_view::npos ? std::string_view::npos : fecha - 1));
            atual = ini.acharSecao(nome);
            if (atual == nullptr) {
                ini.secoes_.push_back(Secao{std::string(nome), {}});
                atual = &ini.secoes_.back();
            } else {
                // A second block of a section is not read: its keys stay out of reach.
                atual = nullptr;
            }
            continue;
        }
        size_t igual = linha.find('=');
        // Keys before any section, or inside a repeated section, are dropped here.
        if (atual == nullptr || igual == std::string_view::npos) {
            continue;
        }
        // Example: " Cor = azul " gives key "Cor", value "azul"; a repeated key is stored again
        // but getValor returns the first.
        atual->entradas.push_back(Entrada{std::string(aparar(linha.substr(0, igual))),
                                          std::string(aparar(linha.substr(igual + 1)))});
    }
    return ini;
}

ArquivoIni ArquivoIni::lerArquivo(const std::string& caminho) {
    auto texto = LeituraArquivo::ler(caminho, maximoArquivo);
    // The size is checked here as well, so a longer text yields an empty ArquivoIni.
    if (!texto || texto->size() > maximoArquivo) {
        return ArquivoIni();
    }
    return ler(*texto);
}

ArquivoIni::Secao* ArquivoIni::acharSecao(std::string_view nome) {
    for (auto& secao : secoes_) {
        if (nomesIguais(secao.nome, nome)) {
            return &secao;
        }
    }
    return nullptr;
}

const ArquivoIni::Secao* ArquivoIni::acharSecao(std::string_view nome) const {
    // Reuses the non-const search; the result is handed back as const, so nothing is changed
    // through it.
    return const_cast<ArquivoIni*>(this)->acharSecao(nome);
}

std::optional<std::string> ArquivoIni::getValor(std::string_view secao, std::string_view chave) const {
    const Secao* s = acharSecao(secao);
    if (s == nullptr) {
        return std::nullopt;
    }
    for (const auto& entrada : s->entradas) {
        if (nomesIguais(entrada.chave, chave)) {
            return entrada.valor;
        }
    }
    return std::nullopt;
}

std::string ArquivoIni::getValor(std::string_view secao, std::string_view chave, const std::string& padrao) const {
    return getValor(secao, chave).value_or(padrao);
}

void ArquivoIni::setValor(std::string_view secao, std::string_view chave, std::string valor) {
    Secao* s = acharSecao(secao);
    if (s == nullptr) {
        // A new section goes last, so gerar writes it after the existing ones.
        secoes_.push_back(Secao{std::string(secao), {}});
        s = &secoes_.back();
    }
    for (auto& entrada : s->entradas) {
        if (nomesIguais(entrada.chave, chave)) {
            entrada.valor = std::move(valor);
            return;
        }
    }
    s->entradas.push_back(Entrada{std::string(chave), std::move(valor)});
}

std::string ArquivoIni::gerar() const {
    std::string texto;
    for (const auto& secao : secoes_) {
        // Names are written as stored, so a section set as "geral" and read as "Geral" keeps its
        // first spelling.
        texto += "[" + secao.nome + "]\r\n";
        for (const auto& entrada : secao.entradas) {
            texto += entrada.chave + "=" + entrada.valor + "\r\n";
        }
    }
    return texto;
}

bool ArquivoIni::nomesIguais(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (minuscula(a[i]) != minuscula(b[i])) {
            return false;
        }
    }
    return true;
}
