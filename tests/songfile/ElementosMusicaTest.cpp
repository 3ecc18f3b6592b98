/*
 * Checks how ElementosMusica turns song parts into XML trees and reads values back. Chord, tempo
 * and selection sequences are serialized through UtilXML::xmlToStr and compared to exact text with
 * tab indents and carriage-return line ends. The instrument section is checked to hold its text
 * raw, and lyrics are written and then split back into lines. Bounded integers are read, with
 * XMLParseException on failure. The fixture selects English so error messages compare against
 * English text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/UtilXML.h"
#include "songfile/ElementosMusica.h"
#include "songfile/LimitesMusica.h"

namespace {

class ElementosMusicaTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::usarIdioma("English"); }
};

// Serializes the tree from indent level 0, so the root tag has no leading tab.
std::string texto(const XMLTree& arvore) { return UtilXML::xmlToStr(0, arvore); }

TEST_F(ElementosMusicaTest, ChordsAreWrittenInSlotOrderWithTheSymbolAsEnteredAndTheVoicingKey) {
    SequenciaPtr<PosicaoHarmonica, Instante> acordes;
    PosicaoHarmonicaInstrumentoCordas g("G", {2, 1, -1, -1, -1, 2}, {2, 1, 0, 0, 0, 3});
    PosicaoHarmonicaInstrumentoCordas c("C/E\xBA", {-1, 2, 1, -1, 0, -1}, {6, 2, 1, 0, 0, 6});
    acordes.inserir(Instante(9), &g);
    // Inserted at slot 9 then slot 1, yet written slot 1 first, so output follows slot order
    // rather than insertion order.
    acordes.inserir(Instante(1), &c);
    // Each chord is written as its symbol text unchanged and its getChave key in the id element,
    // one tab per nesting level and a carriage return after every line.
    const std::string esperado = "<sequenciaAcordes>\r"
                                 "\t<instanteAcorde>\r"
                                 "\t\t<instante>1</instante>\r"
                                 "\t\t<acorde>\r"
                                 "\t\t\t<nome>C/E\xBA</nome>\r"
                                 "\t\t\t<id>" + std::to_string(c.getChave()) + "</id>\r"
                                 "\t\t</acorde>\r"
                                 "\t</instanteAcorde>\r"
                                 "\t<instanteAcorde>\r"
                                 "\t\t<instante>9</instante>\r"
                                 "\t\t<acorde>\r"
                                 "\t\t\t<nome>G</nome>\r"
                                 "\t\t\t<id>" + std::to_string(g.getChave()) + "</id>\r"
                                 "\t\t</acorde>\r"
                                 "\t</instanteAcorde>\r"
                                 "</sequenciaAcordes>\r";
    EXPECT_EQ(texto(*ElementosMusica::gerarSequenciaAcordes(acordes)), esperado);
}

TEST_F(ElementosMusicaTest, EmptySectionsStillHaveTheirOpeningAndClosingLines) {
    EXPECT_EQ(texto(*ElementosMusica::gerarSequenciaAcordes({})), "<sequenciaAcordes>\r</sequenciaAcordes>\r");
    EXPECT_EQ(texto(*ElementosMusica::gerarSequenciaAndamentos({})), "<sequenciaAndamentos>\r</sequenciaAndamentos>\r");
    EXPECT_EQ(texto(*ElementosMusica::gerarSelecoes({})), "<selecoes>\r</selecoes>\r");
}

TEST_F(ElementosMusicaTest, TempiAndMarksCarryEveryField) {
    Sequencia<int, Instante> andamentos;
    andamentos.inserir(Instante(5), 96);
    andamentos.inserir(Instante(1), 120);
    EXPECT_EQ(texto(*ElementosMusica::gerarSequenciaAndamentos(andamentos)),
              "<sequenciaAndamentos>\r"
              "\t<instanteAndamento>\r\t\t<instante>1</instante>\r\t\t<bpm>120</bpm>\r\t</instanteAndamento>\r"
              "\t<instanteAndamento>\r\t\t<instante>5</instante>\r\t\t<bpm>96</bpm>\r\t</instanteAndamento>\r"
              "</sequenciaAndamentos>\r");
    // The first mark's slot of -1 is written unchanged as -1.
    const std::vector<EventoMarcacaoLetra> marcas{EventoMarcacaoLetra(-1, 3, 2, 0), EventoMarcacaoLetra(96, 0, 4, 1)};
    EXPECT_EQ(texto(*ElementosMusica::gerarSelecoes(marcas)),
              "<selecoes>\r"
              "\t<eventoSelecao>\r\t\t<instanteSel>-1</instanteSel>\r\t\t<inicioSel>3</inicioSel>\r"
              "\t\t<tamanhoSel>2</tamanhoSel>\r\t\t<linhaSel>0</linhaSel>\r\t</eventoSelecao>\r"
              "\t<eventoSelecao>\r\t\t<instanteSel>96</instanteSel>\r\t\t<inicioSel>0</inicioSel>\r"
              "\t\t<tamanhoSel>4</tamanhoSel>\r\t\t<linhaSel>1</linhaSel>\r\t</eventoSelecao>\r"
              "</selecoes>\r");
}

TEST_F(ElementosMusicaTest, TheInstrumentStandsNestedAndUnescapedInItsSection) {
    XMLTree raiz("configuracoes");
    // The instrument text goes in as is: the output keeps A&B unescaped, puts \n\n\t before the
    // text and closes the element after two tabs.
    raiz.addElement(ElementosMusica::gerarInstrumentoMusica("\r\t\t<instrumento>\r\t\t\t<nome>A&B</nome>\r\t\t</instrumento>\r\n"));
    EXPECT_EQ(texto(raiz), "<configuracoes>\r"
                           "\t<instrumentoMusica>\n\n\t\r\t\t<instrumento>\r\t\t\t<nome>A&B</nome>\r\t\t</instrumento>\r\n"
                           "\t\t</instrumentoMusica>\r"
                           "</configuracoes>\r");
}

TEST_F(ElementosMusicaTest, LyricsComeBackAsTheLinesThatWereWritten) {
    struct Caso {
        std::string texto;
        std::vector<std::string> linhas;
    };
    // An empty text gives no lines; otherwise the text is split at each CRLF and every piece is
    // kept, so leading and trailing breaks give empty lines, as in the four lines of the third
    // case.
    const std::vector<Caso> casos = {
        {"", {}},
        {"G  D\r\nPlan B", {"G  D", "Plan B"}},
        {"\r\nA day\r\n\r\n", {"", "A day", "", ""}},
        {"Am\r\nS\xE3o Jo\xE3o <b> & co", {"Am", "S\xE3o Jo\xE3o <b> & co"}},
    };
    for (const auto& caso : casos) {
        const auto valor = ElementosMusica::gerarLetra(caso.texto)->getValor();
        // gerarLetra wraps the text in a line feed before and a line feed plus tab after, and
        // lerLinhasLetra reads past that wrapping.
        EXPECT_EQ(valor, "\n" + caso.texto + "\n\t");
        EXPECT_EQ(ElementosMusica::lerLinhasLetra(valor), caso.linhas) << caso.texto;
    }
    // A value written without the surrounding breaks reads the same.
    EXPECT_EQ(ElementosMusica::lerLinhasLetra("C\r\nla"), (std::vector<std::string>{"C", "la"}));
}

TEST_F(ElementosMusicaTest, NumbersAreReadWithinTheirRangeAndRefusedNamingTheElementOtherwise) {
    // Both ends of the range are accepted: 40 and 240 pass while 39 and 241 are refused below.
    EXPECT_EQ(ElementosMusica::lerInteiro("40", "bpm", LimitesMusica::kMinBpm, LimitesMusica::kMaxBpm), 40);
    EXPECT_EQ(ElementosMusica::lerInteiro("240", "bpm", LimitesMusica::kMinBpm, LimitesMusica::kMaxBpm), 240);
    struct Caso {
        const char* texto;
        const char* rastro;
    };
    // Out-of-range values leave the abrirMusica label last in the trace, while text that will not
    // parse, too large or not digits, leaves UtilXML::strToInt last; the message and element name
    // are the same either way.
    for (const Caso& caso : {Caso{"39", "GerenciadorPersistenciaMusica::abrirMusica(string)"},
                             Caso{"241", "GerenciadorPersistenciaMusica::abrirMusica(string)"},
                             Caso{"99999999999", "UtilXML::strToInt"}, Caso{"cento", "UtilXML::strToInt"}}) {
        try {
            ElementosMusica::lerInteiro(caso.texto, "bpm", LimitesMusica::kMinBpm, LimitesMusica::kMaxBpm);
            ADD_FAILURE() << caso.texto << " was accepted";
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getMessage(), "The file could not be read: invalid value in the element (bpm)");
            EXPECT_EQ(e.getElemento(), "bpm");
            ASSERT_FALSE(e.getTrace().empty());
            EXPECT_EQ(e.getTrace().back(), caso.rastro);
        }
    }
}

} // namespace
