/*
 * Checks the pull scanner that splits an XML text into parts. After carregarTexto, setNormalizar
 * and iniciar, each avancar call moves to the next part and returns false at the end, while
 * getParte, getNome and getTexto describe the current part. The helpers below turn a whole scan
 * into "kind:name:text" strings, or pull the raw value out of one element. The tests round-trip
 * values through the program's writer, read unescaped files, compare the normalising and raw
 * modes, and feed damaged input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/UtilXML.h"
#include "foundation/XMLMarcacao.h"
#include "foundation/XMLTree.h"
#include "foundation/XMLValue.h"
#include "platform/xml/XmlScanner.h"

namespace {

using Parte = XmlScanner::Parte;

// Every part as "kind:name:text", in order.
std::vector<std::string> partes(const std::string& texto, bool normalizar) {
    XmlScanner scanner;
    scanner.carregarTexto(texto);
    // setNormalizar must come after carregarTexto, because loading turns normalising back on, as
    // LoadingTurnsNormalisingBackOn checks.
    scanner.setNormalizar(normalizar);
    scanner.iniciar();
    std::vector<std::string> lidas;
    while (scanner.avancar()) {
        // Indexed by the Parte value, so these names must follow the enum's order with Nenhuma
        // first. The name of a non-tag part is the name of the last start, end or empty tag seen,
        // as the expectations below show.
        static const char* nomes[] = {"?", "inicio", "fim", "vazio", "texto", "cdata", "comentario", "instrucao", "declaracao"};
        lidas.push_back(std::string(nomes[static_cast<int>(scanner.getParte())]) + ":" + scanner.getNome() + ":" +
                        scanner.getTexto());
    }
    return lidas;
}

// The text between the start and end tags of the first element named nome, read in raw mode as the
// song reader reads; fails when it does not come as a single text part (or none, for "").
std::string valorLido(const std::string& documento, const std::string& nome) {
    XmlScanner scanner;
    scanner.carregarTexto(documento);
    scanner.setNormalizar(false);
    scanner.iniciar();
    while (scanner.avancar()) {
        if (scanner.getParte() == Parte::Inicio && scanner.getNome() == nome) {
            std::string valor;
            // An empty value yields no text part, so in that case the part after the start tag is
            // already the end tag.
            EXPECT_TRUE(scanner.avancar());
            if (scanner.getParte() == Parte::Texto) {
                valor = scanner.getTexto();
                EXPECT_TRUE(scanner.avancar());
            }
            EXPECT_EQ(scanner.getParte(), Parte::Fim) << "value split into several parts";
            EXPECT_EQ(scanner.getNome(), nome);
            return valor;
        }
    }
    // Reached only when the scan ends without meeting a start tag named nome.
    ADD_FAILURE() << "no element " << nome;
    return "";
}

} // namespace

// Each value is written by the program's writer as the content of an element and must come back
// byte for byte in raw mode. The values cover markup-looking text, references, a lone '<' or '&',
// line breaks, a NUL byte and bytes above 0x7F.
TEST(XmlScanner, EveryValueTheWriterWritesReadsBackUnchanged) {
    const std::string valores[] = {
        "",
        "A",
        "linha 1\rlinha 2\nlinha 3\r\n",
        "  margens  \t",
        "\n",
        "a < b & c > d",
        "<Refr\xE3o>",
        "</nome>",
        "<a b='c'>x</a>",
        "<a/>",
        "&amp; &lt; &#65; &#x41; &quot;",
        "R&B; &;",
        "<!-- nota --> <![CDATA[x]]> <?p x?> <!DOCTYPE y>",
        "<",
        "&",
        "x <",
        std::string("zero\0byte", 9),
        "Viol\xE3o \x80\xFF",
        "]]>",
    };
    for (const auto& valor : valores) {
        XMLTree raiz("musica");
        raiz.addElement(std::make_unique<XMLValue>("comentario", valor));
        // The following element checks that the value did not swallow or hide the markup after it,
        // as "</nome>" or a lone "<" could.
        raiz.addElement(std::make_unique<XMLValue>("depois", "ok"));
        const std::string documento = UtilXML::xmlToStr(0, raiz);
        EXPECT_EQ(valorLido(documento, "comentario"), valor) << documento;
        EXPECT_EQ(valorLido(documento, "depois"), "ok") << documento;
    }
}

// In raw mode, a '<' or '&' that does not open valid markup or a reference stays as text. Every
// line break and tab inside a value is kept.
TEST(XmlScanner, ReadsFilesWrittenWithoutEscaping) {
    // As the program's files have always been written: nothing escaped, line breaks inside values.
    const std::string documento = "<musica>\r\t<nome>Rock & Roll <3 a<b</nome>\r"
                                  "\t<letra>\nA  B\r\nx <- y & z &c\n\t</letra>\r\t<tonalidade>C#</tonalidade>\r</musica>\r";
    EXPECT_EQ(valorLido(documento, "nome"), "Rock & Roll <3 a<b");
    EXPECT_EQ(valorLido(documento, "letra"), "\nA  B\r\nx <- y & z &c\n\t");
    EXPECT_EQ(valorLido(documento, "tonalidade"), "C#");
}

// An XMLMarcacao child is written as markup, so the scanner meets instrumento and nome as real
// elements. The XMLValue text "Bossa <nova>" is escaped by the writer and decoded back on reading.
TEST(XmlScanner, EmbeddedDocumentStaysNestedMarkupForTheBaseReaders) {
    XMLTree raiz("musica");
    auto* config = raiz.addElement(std::make_unique<XMLTree>("configuracoes"));
    config->addElement(std::make_unique<XMLMarcacao>(
        "instrumentoMusica", "\n\n\t<instrumento>\r\t\t\t<nome>Viola &amp; Cia</nome>\r\t\t</instrumento>\r\t\t"));
    auto* ritmos = config->addElement(std::make_unique<XMLTree>("padroesMusica"));
    ritmos->addElement(std::make_unique<XMLTree>("ritmo"))->addElement(std::make_unique<XMLValue>("nome", "Bossa <nova>"));
    raiz.addElement(std::make_unique<XMLValue>("nome", "M\xFAsica"));

    // The bases read in normalising mode and pick their elements wherever they stand.
    EXPECT_EQ(partes(UtilXML::xmlToStr(0, raiz), true),
              (std::vector<std::string>{"inicio:musica:", "inicio:configuracoes:", "inicio:instrumentoMusica:",
                                        "inicio:instrumento:", "inicio:nome:", "texto:nome:Viola & Cia", "fim:nome:",
                                        "fim:instrumento:", "fim:instrumentoMusica:", "inicio:padroesMusica:",
                                        "inicio:ritmo:", "inicio:nome:", "texto:nome:Bossa <nova>", "fim:nome:",
                                        "fim:ritmo:", "fim:padroesMusica:", "fim:configuracoes:", "inicio:nome:",
                                        "texto:nome:M\xFAsica", "fim:nome:", "fim:musica:"}));
}

// With normalising on, leading and trailing whitespace is cut and each inner run of spaces, tabs
// and line breaks becomes one space. So "\r\n\t  x \t y\r\n" gives "x y" and " " vanishes. Raw
// mode keeps every text part, including "\r\t" between </a> and <b>, which carries a, the name of
// the last tag.
TEST(XmlScanner, NormalisingModeTrimsFoldsAndDropsBlankText) {
    const std::string documento = "<a>\r\n\t  x \t y\r\n</a>\r\t<b> </b>";
    EXPECT_EQ(partes(documento, true),
              (std::vector<std::string>{"inicio:a:", "texto:a:x y", "fim:a:", "inicio:b:", "fim:b:"}));
    EXPECT_EQ(partes(documento, false),
              (std::vector<std::string>{"inicio:a:", "texto:a:\r\n\t  x \t y\r\n", "fim:a:", "texto:a:\r\t",
                                        "inicio:b:", "texto:b: ", "fim:b:"}));
}

// Loading a text resets the mode to normalising even after setNormalizar(false), so callers must
// choose the mode after each load.
TEST(XmlScanner, LoadingTurnsNormalisingBackOn) {
    XmlScanner scanner;
    scanner.carregarTexto("<a> x </a>");
    scanner.setNormalizar(false);
    scanner.carregarTexto("<a> x </a>");
    EXPECT_TRUE(scanner.isNormalizar());
}

// The instruction and doctype come before any tag and so have an empty name. A '>' inside a quoted
// attribute value does not end the tag, and spaces around '=' and before a closing '>' are
// accepted. Attributes are not reported, and comment and CDATA text come back unchanged.
TEST(XmlScanner, ReportsTheOtherKindsOfMarkup) {
    EXPECT_EQ(partes("<?xml version=\"1.0\"?><!DOCTYPE r><r a=\"1\" b = 'x>y'><!-- c --><e/><![CDATA[<d>]]></r >", true),
              (std::vector<std::string>{"instrucao::xml version=\"1.0\"", "declaracao::DOCTYPE r", "inicio:r:",
                                        "comentario:r: c ", "vazio:e:", "cdata:e:<d>", "fim:r:"}));
}

// In raw mode, markup that never closes or is malformed turns everything from its '<' to the end
// into one text part, and the scan stops there. Unclosed elements yield only their start parts,
// and an end tag with no matching start is still reported.
TEST(XmlScanner, DamagedInputBecomesTextAndTheScanEnds) {
    struct Caso {
        std::string documento;
        std::vector<std::string> lidas;
    };
    const Caso casos[] = {
        {"<a", {"texto::<a"}},
        {"<a b>x", {"texto::<a b>x"}},
        {"<a b='1>", {"texto::<a b='1>"}},
        {"</a x>", {"texto::</a x>"}},
        {"<!-- aberto", {"texto::<!-- aberto"}},
        {"<![CDATA[ aberto", {"texto::<![CDATA[ aberto"}},
        {"<a><b>", {"inicio:a:", "inicio:b:"}},
        {"</x>texto<y>", {"fim:x:", "texto:x:texto", "inicio:y:"}},
        {"&#0; &#x110000; &#x2603; &bogus;", {"texto::&#0; &#x110000; &#x2603; &bogus;"}},
        {"&#8364;", {"texto::\x80"}},
    };
    // References the scanner does not accept stay as written, while &#8364; is replaced by the
    // single byte 0x80.
    for (const auto& caso : casos) {
        EXPECT_EQ(partes(caso.documento, false), caso.lidas) << caso.documento;
    }
}

// After the last part avancar returns false and the part reads Nenhuma. iniciar then rewinds the
// same loaded text to its first part.
TEST(XmlScanner, RestartsFromTheBeginning) {
    XmlScanner scanner;
    scanner.carregarTexto("<a>1</a>");
    scanner.iniciar();
    while (scanner.avancar()) {
    }
    EXPECT_EQ(scanner.getParte(), Parte::Nenhuma);
    scanner.iniciar();
    ASSERT_TRUE(scanner.avancar());
    EXPECT_EQ(scanner.getParte(), Parte::Inicio);
    EXPECT_EQ(scanner.getNome(), "a");
}
