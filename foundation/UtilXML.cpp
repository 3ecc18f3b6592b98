#include "foundation/UtilXML.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/XMLMarcacao.h"
#include "foundation/XMLTree.h"
#include "foundation/XMLValue.h"
#include "platform/xml/XmlTexto.h"

namespace {

void escrever(std::string& saida, int nivel, const XMLTree& arvore) {
    const std::string recuo = UtilXML::tabulacao(nivel);
    saida += recuo + "<" + arvore.getNome() + ">\r";
    const std::string recuoFilho = UtilXML::tabulacao(nivel + 1);
    for (int i = 0; i < arvore.size(); ++i) {
        const XMLElement* filho = arvore.getElement(i);
        if (const auto* subarvore = dynamic_cast<const XMLTree*>(filho)) {
            escrever(saida, nivel + 1, *subarvore);
        } else if (const auto* folha = dynamic_cast<const XMLValue*>(filho)) {
            const std::string nome = folha->getNome();
            const bool marcacao = dynamic_cast<const XMLMarcacao*>(folha) != nullptr;
            saida += recuoFilho + "<" + nome + ">";
            saida += marcacao ? folha->getValor() : UtilXML::escapar(folha->getValor());
            saida += "</" + nome + ">\r";
        }
    }
    saida += recuo + "</" + arvore.getNome() + ">\r";
}

int digito(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 99;
}

// Decimal, or hexadecimal after "$" or "0x"; leading blanks and a sign; nothing after the digits.
bool converter(const std::string& texto, int& resultado) {
    size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') {
        ++i;
    }
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
        negativo = texto[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < texto.size() && texto[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < texto.size() && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= texto.size()) {
        return false;
    }
    long long valor = 0;
    for (; i < texto.size(); ++i) {
        int d = digito(texto[i]);
        if (d >= base) {
            return false;
        }
        valor = valor * base + d;
        if (valor > static_cast<long long>(INT_MAX) + 1) {
            return false;
        }
    }
    valor = negativo ? -valor : valor;
    if (valor > INT_MAX || valor < INT_MIN) {
        return false;
    }
    resultado = static_cast<int>(valor);
    return true;
}

} // namespace

namespace UtilXML {

std::string xmlToStr(int nivel, const XMLTree& arvore) {
    std::string saida;
    escrever(saida, nivel, arvore);
    return saida;
}

std::string xmlToStr(int nivel, const XMLTree* arvore) { return arvore ? xmlToStr(nivel, *arvore) : std::string(); }

std::string tabulacao(int nivel) { return nivel > 0 ? std::string(static_cast<size_t>(nivel), '\t') : std::string(); }

std::string escapar(std::string_view texto) { return XmlTexto::escapar(texto); }

int strToInt(const std::string& valor, const std::string& elemento) {
    int resultado = 0;
    if (!converter(valor, resultado)) {
        throw XMLParseException(GerenciadorIdiomas::getInstance().getTexto("exception", "parseError") + elemento + ")",
                                elemento, "UtilXML", "strToInt");
    }
    return resultado;
}

} // namespace UtilXML
