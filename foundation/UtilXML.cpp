/*
 * Turns an XMLTree into document text by a recursive walk, and reads stored integer texts
 * strictly, with a parse error that names the element. escrever appends everything to one shared
 * output string. Each subtree recurses one level deeper, and each leaf becomes a single line whose
 * text is escaped unless the leaf is an XMLMarcacao.
 */
#include "foundation/UtilXML.h"

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Util.h"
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
        // Children that are neither an XMLTree nor an XMLValue fall through both branches and
        // write nothing.
        if (const auto* subarvore = dynamic_cast<const XMLTree*>(filho)) {
            escrever(saida, nivel + 1, *subarvore);
        } else if (const auto* folha = dynamic_cast<const XMLValue*>(filho)) {
            const std::string nome = folha->getNome();
            // XMLMarcacao derives from XMLValue, so it can only be told apart here, on the leaf;
            // its text goes out raw so the embedded elements stay nested in the file.
            const bool marcacao = dynamic_cast<const XMLMarcacao*>(folha) != nullptr;
            saida += recuoFilho + "<" + nome + ">";
            saida += marcacao ? folha->getValor() : UtilXML::escapar(folha->getValor());
            saida += "</" + nome + ">\r";
        }
    }
    // With nivel 0 and a tree "r" holding the leaf "v" = "x", the result is
    // "<r>\r\t<v>x</v>\r</r>\r".
    saida += recuo + "</" + arvore.getNome() + ">\r";
}

} // namespace

namespace UtilXML {

std::string xmlToStr(int nivel, const XMLTree& arvore) {
    std::string saida;
    escrever(saida, nivel, arvore);
    return saida;
}

// A null tree gives an empty text instead of throwing.
std::string xmlToStr(int nivel, const XMLTree* arvore) { return arvore ? xmlToStr(nivel, *arvore) : std::string(); }

std::string tabulacao(int nivel) { return nivel > 0 ? std::string(static_cast<size_t>(nivel), '\t') : std::string(); }

std::string escapar(std::string_view texto) { return XmlTexto::escapar(texto); }

int strToInt(const std::string& valor, const std::string& elemento) {
    auto resultado = Util::strToIntEstrito(valor);
    if (!resultado) {
        // Because the parse is strict, "12abc" or a number beyond 32 bits throws here instead of
        // being cut short.
        throw XMLParseException(GerenciadorIdiomas::getInstance().getTexto("exception", "parseError") + elemento + ")",
                                elemento, "UtilXML", "strToInt");
    }
    return *resultado;
}

} // namespace UtilXML
