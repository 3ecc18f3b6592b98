/*
 * Checks how UtilXML writes an XMLTree as text and how XMLTree owns and indexes its children.
 * Trees are built with addElement, which takes ownership and returns the new child so deeper
 * levels can be attached. The resulting text is compared byte for byte with the expected output.
 * Further tests cover indentation, leaf escaping, raw markup leaves, bounds and null errors,
 * recursive deletion and strict integer parsing with its exception fields.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/DException.h"
#include "foundation/UtilXML.h"
#include "foundation/XMLMarcacao.h"
#include "foundation/XMLTree.h"
#include "foundation/XMLValue.h"

namespace {

// A leaf that counts how many of its kind are alive, to see the tree delete its descendants.
struct FolhaContada : XMLValue {
    // The constructor raises the count and the destructor lowers it, so after the tree is gone it
    // shows how many leaves were left undeleted.
    static inline int vivas = 0;
    FolhaContada() : XMLValue("f", "") { ++vivas; }
    ~FolhaContada() override { --vivas; }
};

// Builds a root r holding one leaf v with the given text, the smallest tree that shows how leaf
// text is written.
std::unique_ptr<XMLTree> arvoreComFolha(const std::string& valor) {
    auto raiz = std::make_unique<XMLTree>("r");
    raiz->addElement(std::make_unique<XMLValue>("v", valor));
    return raiz;
}

} // namespace

TEST(UtilXML, WritesTheSongExampleWithTabsAndLoneCarriageReturns) {
    XMLTree musica("musica");
    musica.addElement(std::make_unique<XMLValue>("nome", "A"));
    musica.addElement(std::make_unique<XMLTree>("letra"));
    // Each element starts on its own line, indented by one tab per depth, and ends with a lone
    // carriage return. A tree with no children still writes its closing tag on a line of its own.
    EXPECT_EQ(UtilXML::xmlToStr(0, musica), "<musica>\r\t<nome>A</nome>\r\t<letra>\r\t</letra>\r</musica>\r");
    // The pointer overload must give the same text as the reference overload.
    EXPECT_EQ(UtilXML::xmlToStr(0, &musica), UtilXML::xmlToStr(0, musica));
}

TEST(UtilXML, IndentsNestedTreesAndEmptyLeavesFromTheGivenLevel) {
    XMLTree a("a");
    // addElement returns the child it now owns, so grandchildren can be added to it.
    auto* b = a.addElement(std::make_unique<XMLTree>("b"));
    auto* c = b->addElement(std::make_unique<XMLTree>("c"));
    c->addElement(std::make_unique<XMLValue>("d", ""));
    EXPECT_EQ(UtilXML::xmlToStr(0, a), "<a>\r\t<b>\r\t\t<c>\r\t\t\t<d></d>\r\t\t</c>\r\t</b>\r</a>\r");
    // A start level of 2 indents the root itself with two tabs.
    EXPECT_EQ(UtilXML::xmlToStr(2, XMLTree("x")), "\t\t<x>\r\t\t</x>\r");
}

TEST(UtilXML, LeafTextGoesOutAsItIsUnlessItWouldReadAsMarkup) {
    struct Caso {
        std::string valor;
        std::string escrito;
    };
    const Caso casos[] = {
        {"a < b & c > d", "a < b & c > d"},
        {"Rock&Roll <3", "Rock&Roll <3"},
        {"linha 1\r\nlinha 2\n", "linha 1\r\nlinha 2\n"},
        {std::string("zero\0byte", 9), std::string("zero\0byte", 9)},
        {"Viol\xE3o", "Viol\xE3o"},
        {"<Refr\xE3o>", "&lt;Refr\xE3o>"},
        {"a</b>", "a&lt;/b>"},
        {"<!-- x --> <?p?>", "&lt;!-- x --> &lt;?p?>"},
        {"&amp; &#65; &lt", "&amp;amp; &amp;#65; &lt"},
    };
    // Only a '<' that would start a tag, closing tag, comment or instruction becomes &lt;, and
    // only an '&' that starts an entity ending in ';' becomes &amp;. A '<' before a space or
    // digit, a bare '&', '>', line breaks, a zero byte and high bytes are copied as they are.
    for (const auto& caso : casos) {
        EXPECT_EQ(UtilXML::xmlToStr(0, *arvoreComFolha(caso.valor)), "<r>\r\t<v>" + caso.escrito + "</v>\r</r>\r")
            << caso.valor;
    }
}

TEST(UtilXML, EmbeddedMarkupLeafIsWrittenUnchanged) {
    XMLTree raiz("configuracoes");
    // The markup leaf's text, with its own newlines and tabs, goes between the tags with no
    // indentation or carriage return added inside.
    raiz.addElement(std::make_unique<XMLMarcacao>("instrumentoMusica", "\n\n\t<instrumento><nome>V</nome></instrumento>\t\t"));
    EXPECT_EQ(UtilXML::xmlToStr(0, raiz),
              "<configuracoes>\r\t<instrumentoMusica>\n\n\t<instrumento><nome>V</nome></instrumento>\t\t</instrumentoMusica>\r"
              "</configuracoes>\r");
}

TEST(UtilXML, TabulacaoIsEmptyForZeroAndNegativeLevels) {
    EXPECT_EQ(UtilXML::tabulacao(0), "");
    // A negative level gives no tabs rather than failing.
    EXPECT_EQ(UtilXML::tabulacao(-2), "");
    EXPECT_EQ(UtilXML::tabulacao(3), "\t\t\t");
}

TEST(XMLTree, GetElementOutsideTheChildrenThrowsWithTheIndex) {
    XMLTree arvore("t");
    arvore.addElement(std::make_unique<XMLValue>("a", "1"));
    EXPECT_EQ(arvore.getElement(0)->getNome(), "a");
    // -1 is below the first index, and 1 and 3 are past the single child, so each must throw
    // instead of returning.
    for (int indice : {-1, 1, 3}) {
        try {
            arvore.getElement(indice);
            ADD_FAILURE() << indice;
        } catch (const OutOfBoundsException& e) {
            // The exception carries the message, the bad index and a one-entry trace naming the
            // method.
            EXPECT_EQ(e.getMessage(), "invalid index '" + std::to_string(indice) + "'");
            EXPECT_EQ(e.getIndice(), indice);
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"XMLTree::getElement"});
        }
    }
}

TEST(XMLTree, AddingNullThrowsAndAddsNothing) {
    XMLTree arvore("t");
    try {
        // A default unique_ptr is null, so the call must throw and the child count stays 0.
        arvore.addElement(std::unique_ptr<XMLElement>());
        ADD_FAILURE();
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.getMessage(), "element is NULL");
        EXPECT_EQ(e.getArgumento(), "NULL");
    }
    EXPECT_EQ(arvore.size(), 0);
}

TEST(XMLTree, DestroyingTheRootDeletesEveryDescendant) {
    {
        XMLTree raiz("r");
        raiz.addElement(std::make_unique<FolhaContada>());
        auto* meio = raiz.addElement(std::make_unique<XMLTree>("m"));
        meio->addElement(std::make_unique<FolhaContada>());
        // Calling addElement on the returned child puts the third leaf two trees deep.
        meio->addElement(std::make_unique<XMLTree>("n"))->addElement(std::make_unique<FolhaContada>());
        EXPECT_EQ(FolhaContada::vivas, 3);
    }
    // Leaving the scope destroys the root, which must delete the leaves at every depth.
    EXPECT_EQ(FolhaContada::vivas, 0);
}

TEST(UtilXML, StrToIntReadsIntegersAndNamesTheElementOnFailure) {
    struct Caso {
        std::string texto;
        int valor;
    };
    // Accepted forms are optional leading spaces and sign, then decimal digits or hexadecimal
    // after '$' or '0x' ($1F is 31, 0x10 is 16). -2147483647 - 1 spells INT_MIN because the
    // literal 2147483648 is not an int.
    for (const Caso& c : {Caso{"42", 42}, Caso{"-7", -7}, Caso{"  12", 12}, Caso{"+3", 3}, Caso{"$1F", 31},
                          Caso{"0x10", 16}, Caso{"2147483647", 2147483647}, Caso{"-2147483648", -2147483647 - 1}}) {
        EXPECT_EQ(UtilXML::strToInt(c.texto, "casa"), c.valor) << c.texto;
    }
    // Anything left over must fail: a trailing space, a lone sign or prefix, a decimal point, or a
    // value one past INT_MAX.
    for (const std::string texto : {"4x", "", " ", "-", "12 ", "2147483648", "1.5", "$", "0x"}) {
        try {
            UtilXML::strToInt(texto, "casa");
            ADD_FAILURE() << texto;
        } catch (const XMLParseException& e) {
            // The failure names the element passed in, both as a field and at the end of the
            // message.
            EXPECT_EQ(e.getElemento(), "casa");
            EXPECT_TRUE(e.getMessage().ends_with("casa)")) << e.getMessage();
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"UtilXML::strToInt"});
        }
    }
}
