/*
 * Tests XMLInstrumentoParser, the singleton that reads and writes instrument bases either as plain
 * text or compressed, chosen by the boolean after the path. Fixtures are built from small string
 * helpers and written into a temporary folder per test. English is set as the language so expected
 * messages can come from GerenciadorIdiomas. The tests fix the exact text layout and the round
 * trip of saved instruments. They also cover carrying missing elements over from the previous
 * record, translating names that are language keys, and error reporting by element, file and
 * trace. Finally, they show that refused or failed add, delete and edit calls leave the file's
 * bytes as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "foundation/GerenciadorIdiomas.h"
#include "instruments/XMLInstrumentoParser.h"

namespace {

// Writes a fixture and gives back its path.
std::string gravar(const std::string& caminho, const std::string& bytes) {
    // Writing and naming a fixture in one expression lets each test pass its result straight to
    // the parser.
    TestSupport::gravarArquivo(caminho, bytes);
    return caminho;
}

// C4, G4 and A4, with 64 written literally, make the ukulele tuning G4 C4 64 A4, in which the
// first string is higher than the second.
constexpr int E2 = 40, A2 = 45, D3 = 50, G3 = 55, B3 = 59, E4 = 64;
constexpr int C4 = 60, G4 = 67, A4 = 69;

using Lista = std::vector<std::unique_ptr<InstrumentoCordas>>;

// Expected messages are looked up in the current language, English from SetUp, rather than written
// out.
std::string texto(const std::string& secao, const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

// The sound is a parameter so that one test can write -1 and another can edit to a different
// sound.
InstrumentoCordas violao(const std::string& nome = "Guitar", int som = 24) {
    return InstrumentoCordas(nome, "six strings", 6, 12, 3, som, {E2, A2, D3, G3, B3, E4}, false);
}

InstrumentoCordas ukulele() {
    return InstrumentoCordas("Uke", "re-entrant", 4, 12, 4, 24, {G4, C4, 64, A4}, false);
}

// Copies each instrument into its own unique_ptr, the list form that salvar and gerarXMLColecao
// take.
Lista lista(std::initializer_list<InstrumentoCordas> instrumentos) {
    Lista l;
    for (const auto& i : instrumentos) {
        l.push_back(std::make_unique<InstrumentoCordas>(i));
    }
    return l;
}

// One record of a base, in whatever order and with whatever elements a test needs.
std::string registro(const std::string& corpo) {
    // Adds no whitespace and no collection element, so each test controls exactly which elements
    // appear and in what order.
    return "<instrumento>" + corpo + "</instrumento>";
}
std::string afinacao(std::initializer_list<int> notas) {
    std::string s = "<afinacao>";
    for (int n : notas) {
        s += "<frequencia>" + std::to_string(n) + "</frequencia>";
    }
    return s + "</afinacao>";
}
// A record inside every limit (4 strings, 12 frets, span 4); extra text goes after the tuning.
std::string quatroCordas(const std::string& nome, const std::string& extra = "") {
    return registro("<nome>" + nome +
                    "</nome><numeroCordas>4</numeroCordas><numeroCasas>12</numeroCasas>"
                    "<distancia>4</distancia><som>24</som>" +
                    afinacao({G4, C4, 64, A4}) + extra);
}
std::string colecao(const std::string& registros) {
    return "<colecaoInstrumento>" + registros + "</colecaoInstrumento>";
}

class XMLInstrumentoParserTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::usarIdioma("English"); }
    // -1 turns off the simulated write failure, so a test that fails midway does not pass a broken
    // writer on to the next one.
    void TearDown() override { EscritaSegura::simularFalhaApos(-1); }

    // The same singleton serves every test; pasta is a fresh temporary folder, and pasta / name
    // gives a file path inside it.
    XMLInstrumentoParser& parser = XMLInstrumentoParser::getInstance();
    TestSupport::PastaTemporaria pasta;
};

} // namespace

TEST_F(XMLInstrumentoParserTest, InstrumentTextFollowsTheFileLayout) {
    // The layout starts with "\r", indents with one tab per level from the level given, and ends
    // each line with "\r". Only the record's closing line ends with "\r\n". At level 2 the record
    // tag gets two tabs, its children three and each tuning note four.
    const std::string esperado = "\r"
                                 "\t\t<instrumento>\r"
                                 "\t\t\t<nome>Guitar</nome>\r"
                                 "\t\t\t<descricao>six strings</descricao>\r"
                                 "\t\t\t<numeroCordas>6</numeroCordas>\r"
                                 "\t\t\t<numeroCasas>12</numeroCasas>\r"
                                 "\t\t\t<distancia>3</distancia>\r"
                                 "\t\t\t<som>-1</som>\r"
                                 "\t\t\t<afinacao>\r"
                                 "\t\t\t\t<frequencia>40</frequencia>\r"
                                 "\t\t\t\t<frequencia>45</frequencia>\r"
                                 "\t\t\t\t<frequencia>50</frequencia>\r"
                                 "\t\t\t\t<frequencia>55</frequencia>\r"
                                 "\t\t\t\t<frequencia>59</frequencia>\r"
                                 "\t\t\t\t<frequencia>64</frequencia>\r"
                                 "\t\t\t</afinacao>\r"
                                 "\t\t</instrumento>\r\n";
    // A sound of -1 is written as it stands.
    EXPECT_EQ(parser.gerarXMLInstrumento(2, violao("Guitar", -1)), esperado);
    // The tuning and collection generators at level 0 start without the leading "\r", and an empty
    // collection is just its two tags.
    EXPECT_EQ(parser.gerarXMLAfinacao(0, {1, 2}), "<afinacao>\r\t<frequencia>1</frequencia>\r"
                                                  "\t<frequencia>2</frequencia>\r</afinacao>\r");
    EXPECT_EQ(parser.gerarXMLColecao(0, {}), "<colecaoInstrumento>\r</colecaoInstrumento>\r");
}

TEST_F(XMLInstrumentoParserTest, ABaseInTheFileLayoutIsRewrittenByteForByte) {
    // The fixture must exist and be non-empty, or the byte comparison below would prove nothing.
    const std::string original = TestSupport::lerArquivo(TestPaths::dados("instruments/base-layout.xml"));
    ASSERT_FALSE(original.empty());
    const std::string arquivo = gravar(pasta / "base.xml", original);
    auto instrumentos = parser.getInstrumentos(arquivo, true);
    ASSERT_EQ(instrumentos.size(), 2u);
    // Reading two instruments and saving them again must reproduce every byte, indentation and
    // line end included.
    parser.salvar(arquivo, instrumentos, true);
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), original);
}

TEST_F(XMLInstrumentoParserTest, WrittenInstrumentsReadBackEqualPlainAndCompressed) {
    // Names with markup characters and Windows-1252 letters must come back as they were.
    const auto instrumentos =
        lista({violao("Viol\xE3o <baixo> & cia"), ukulele(),
               InstrumentoCordas("Bass", "a &amp; b", 4, 12, 3, 33, {28, 33, 38, 43}, true)});
    for (bool texto : {true, false}) {
        SCOPED_TRACE(texto ? "plain" : "compressed");
        const std::string arquivo = pasta / (texto ? "plain.xml" : "compressed.xml");
        parser.salvar(arquivo, instrumentos, texto);
        if (!texto) {
            const std::string bytes = TestSupport::lerArquivo(arquivo);
            ASSERT_GE(bytes.size(), 2u);
            // The compressed file is checked only by its first byte here; reading it back below
            // proves the content.
            EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x78);
        }
        auto lidos = parser.getInstrumentos(arquivo, texto);
        ASSERT_EQ(lidos.size(), instrumentos.size());
        for (size_t i = 0; i < lidos.size(); ++i) {
            EXPECT_EQ(*lidos[i], *instrumentos[i]);
            EXPECT_EQ(lidos[i]->getDescricao(), instrumentos[i]->getDescricao());
            // Bass was saved with the standard flag set, yet reads back unset, so the flag does
            // not survive a save and read.
            EXPECT_FALSE(lidos[i]->isPadrao());
        }
        EXPECT_EQ(parser.getNomesInstrumentos(arquivo, texto),
                  (std::vector<std::string>{"Viol\xE3o <baixo> & cia", "Uke", "Bass"}));
    }
}

TEST_F(XMLInstrumentoParserTest, ARecordLackingAnElementTakesItFromTheRecordBefore) {
    // The first record has no sound (0); the second lacks sound, description and string count;
    // the third lacks frets and puts its sound after its tuning.
    const std::string xml =
        registro("<nome>A</nome><descricao>first</descricao><numeroCordas>4</numeroCordas>"
                 "<numeroCasas>10</numeroCasas><distancia>2</distancia>" +
                 afinacao({1, 2, 3, 4})) +
        registro("<nome>B</nome><numeroCasas>11</numeroCasas><distancia>3</distancia>" +
                 afinacao({5, 6, 7, 8}) + "<som>7</som>") +
        registro("<nome>C</nome><numeroCordas>5</numeroCordas>" + afinacao({9, 10, 11, 12, 13}));
    const std::string arquivo = gravar(pasta / "base.xml", xml);
    auto lidos = parser.getInstrumentos(arquivo, true);
    ASSERT_EQ(lidos.size(), 3u);
    // A has no earlier record, so its missing sound becomes 0. The expected values give no
    // description because equality ignores it; B's carried-over description is checked separately.
    EXPECT_EQ(*lidos[0], InstrumentoCordas("A", "", 4, 10, 2, 0, {1, 2, 3, 4}, false));
    EXPECT_EQ(*lidos[1], InstrumentoCordas("B", "", 4, 11, 3, 7, {5, 6, 7, 8}, false));
    EXPECT_EQ(lidos[1]->getDescricao(), "first");
    // C takes frets 11, span 3 and sound 7 from B and keeps its own 5 strings.
    EXPECT_EQ(*lidos[2], InstrumentoCordas("C", "", 5, 11, 3, 7, {9, 10, 11, 12, 13}, false));
}

TEST_F(XMLInstrumentoParserTest, ReaderIgnoresUnknownElementsAndNeedsNoWrapper) {
    // The declaration and the outer element, including its nome, are skipped. Inside the record,
    // elements may come in any order and an unknown one is ignored.
    const std::string xml = "<?xml version=\"1.0\"?><outro><nome>ignored</nome></outro>" +
                            registro("<som>25</som><extra>x</extra><distancia>4</distancia><numeroCasas>12"
                                     "</numeroCasas><numeroCordas>4</numeroCordas><nome>Late name</nome>" +
                                     afinacao({G4, C4, 64, A4}));
    const std::string arquivo = gravar(pasta / "base.xml", xml);
    EXPECT_EQ(parser.getNomesInstrumentos(arquivo, true), std::vector<std::string>{"Late name"});
    EXPECT_EQ(*parser.getInstrumento(arquivo, true, 0),
              InstrumentoCordas("Late name", "", 4, 12, 4, 25, {G4, C4, 64, A4}, false));
}

TEST_F(XMLInstrumentoParserTest, NamesThatAreLanguageKeysAreTranslated) {
    // Guards against a missing key, which would make the expected name empty and the test
    // meaningless.
    ASSERT_FALSE(texto("instrumentos", "violaoPadrao").empty());
    const std::string arquivo =
        gravar(pasta / "base.xml", colecao(quatroCordas("violaoPadrao") + quatroCordas("Mine")));
    EXPECT_EQ(parser.getNomesInstrumentos(arquivo, true),
              (std::vector<std::string>{texto("instrumentos", "violaoPadrao"), "Mine"}));
    EXPECT_EQ(parser.getInstrumento(arquivo, true, 0)->getName(), texto("instrumentos", "violaoPadrao"));

    // A rewrite stores what was read: the key becomes the current language's text.
    parser.delInstrumento(arquivo, true, 1);
    EXPECT_NE(
        TestSupport::lerArquivo(arquivo).find("<nome>" + texto("instrumentos", "violaoPadrao") + "</nome>"),
        std::string::npos);
}

TEST_F(XMLInstrumentoParserTest, AnInstrumentOutsideTheLimitsFailsOnlyAtItsOwnPosition) {
    struct Caso {
        const char* nome;
        std::string registro;
    };
    // Builds a record with the given counts and tuning but no sound or description.
    auto com = [](const std::string& cordas, const std::string& casas, const std::string& distancia,
                  std::initializer_list<int> notas) {
        return registro("<nome>Bad</nome><numeroCordas>" + cordas + "</numeroCordas><numeroCasas>" + casas +
                        "</numeroCasas><distancia>" + distancia + "</distancia>" + afinacao(notas));
    };
    const std::vector<Caso> casos = {
        {"3 strings", com("3", "12", "3", {1, 2, 3})},
        {"7 strings", com("7", "12", "3", {1, 2, 3, 4, 5, 6, 7})},
        {"5 frets", com("4", "5", "3", {1, 2, 3, 4})},
        {"13 frets", com("4", "13", "3", {1, 2, 3, 4})},
        {"span 0", com("4", "12", "0", {1, 2, 3, 4})},
        {"one note short", com("5", "12", "3", {1, 2, 3, 4})},
        {"one note over", com("4", "12", "3", {1, 2, 3, 4, 5})},
        {"many notes over", com("4", "12", "3", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})},
        {"tuning before string count",
         registro("<nome>Bad</nome>" + afinacao({1, 2, 3, 4}) +
                  "<numeroCordas>4</numeroCordas><numeroCasas>12</numeroCasas><distancia>3</distancia>")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The bad record comes first, so that nothing carries over into it.
        const std::string arquivo = gravar(pasta / "base.xml", caso.registro + quatroCordas("Good"));
        // Names are listed without checking limits, so the bad record still shows up, and the good
        // one after it still loads.
        EXPECT_EQ(parser.getNomesInstrumentos(arquivo, true), (std::vector<std::string>{"Bad", "Good"}));
        EXPECT_EQ(parser.getInstrumento(arquivo, true, 1)->getName(), "Good");
        try {
            parser.getInstrumento(arquivo, true, 0);
            ADD_FAILURE() << "no error";
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), "instrumento");
            // The message must start with the parseError text followed by "instrumento)" and must
            // contain the file path.
            EXPECT_EQ(e.getMessage().rfind(texto("exception", "parseError") + "instrumento)", 0), 0u);
            EXPECT_NE(e.getMessage().find(arquivo), std::string::npos);
            EXPECT_EQ(e.getTrace().front(), "XMLInstrumentoParser::getInstrumento");
        }
    }
}

TEST_F(XMLInstrumentoParserTest, TextWhereANumberBelongsNamesTheElement) {
    // For each numeric element, "four" is inserted right after its opening tag, which makes that
    // value non-numeric.
    for (const std::string elemento : {"numeroCordas", "numeroCasas", "distancia", "som", "frequencia"}) {
        SCOPED_TRACE(elemento);
        std::string xml = quatroCordas("Good");
        // For tuning notes the insertion follows "<frequencia>60", the second note, so the text
        // becomes "60four".
        const std::string alvo = elemento == "frequencia" ? "<frequencia>60" : "<" + elemento + ">";
        const size_t onde = xml.find(alvo) + alvo.size();
        xml.insert(onde, "four");
        const std::string arquivo = gravar(pasta / "base.xml", colecao(xml));
        try {
            parser.getInstrumentos(arquivo, true);
            ADD_FAILURE() << "no error";
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), elemento);
            EXPECT_EQ(e.getTrace().front(), "UtilXML::strToInt");
            // The message is exactly parseError, the element name, ")", the noArquivo text, the
            // path and a closing quote.
            EXPECT_EQ(e.getMessage(), texto("exception", "parseError") + elemento + ")" +
                                          texto("exception", "noArquivo") + arquivo + "'");
        }
    }
}

TEST_F(XMLInstrumentoParserTest, ADamagedBaseIsRefusedNamingFileAndElementAndIsNeverRewritten) {
    struct Caso {
        const char* nome;
        std::string xml;
        std::string elemento;
    };
    const std::string bom = quatroCordas("Good");
    const std::string completo = colecao(bom + quatroCordas("Second"));
    const std::vector<Caso> casos = {
        {"cut inside a value",
         completo.substr(0, completo.find("<numeroCasas>", completo.find("Second")) + 15), "numeroCasas"},
        {"cut inside a record", completo.substr(0, completo.rfind("</instrumento>")), "instrumento"},
        {"cut after a name", completo.substr(0, completo.find("Second") + 6), "nome"},
        {"cut before the collection ends", completo.substr(0, completo.rfind("</colecao")),
         "colecaoInstrumento"},
        {"string count out of range",
         colecao(bom + registro("<nome>X</nome><numeroCordas>12</numeroCordas>" + afinacao({1, 2, 3, 4}))),
         "instrumento"},
        {"text for a number", colecao(bom + registro("<nome>X</nome><numeroCasas>twelve</numeroCasas>")),
         "numeroCasas"},
        {"tuning shorter than the strings",
         colecao(bom + registro("<nome>X</nome><numeroCordas>6</numeroCordas>" + afinacao({1, 2, 3, 4, 5}))),
         "instrumento"},
        {"record without a name",
         colecao(bom + registro("<numeroCordas>4</numeroCordas>" + afinacao({1, 2, 3, 4}))), "nome"},
        {"record with an empty name", colecao(bom + registro("<nome> </nome>")), "nome"},
        {"record with two names", colecao(registro("<nome>A</nome><nome>B</nome>") + bom), "nome"},
        {"stray closing tag", colecao("</instrumento>" + bom), "nome"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string arquivo = gravar(pasta / "base.xml", caso.xml);
        try {
            parser.getInstrumentos(arquivo, true);
            ADD_FAILURE() << "no error";
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), caso.elemento);
            EXPECT_NE(e.getMessage().find(caso.elemento + ")"), std::string::npos) << e.getMessage();
            EXPECT_NE(e.getMessage().find(arquivo), std::string::npos) << e.getMessage();
        }
        const InstrumentoCordas novo = ukulele();
        // After a failed read, add, delete and edit all throw the same error, and the file's bytes
        // must still be the damaged original.
        EXPECT_THROW(parser.addInstrumento(arquivo, true, &novo), XMLParseException);
        EXPECT_THROW(parser.delInstrumento(arquivo, true, 0), XMLParseException);
        EXPECT_THROW(parser.editInstrumento(arquivo, true, 0, &novo), XMLParseException);
        EXPECT_EQ(TestSupport::lerArquivo(arquivo), caso.xml);
    }
}

TEST_F(XMLInstrumentoParserTest, AnEmptyBaseListsNothing) {
    // The exact output of gerarXMLColecao for an empty list.
    const std::string arquivo = gravar(pasta / "base.xml", "<colecaoInstrumento>\r</colecaoInstrumento>\r");
    EXPECT_TRUE(parser.getNomesInstrumentos(arquivo, true).empty());
    EXPECT_TRUE(parser.getInstrumentos(arquivo, true).empty());
    try {
        parser.getInstrumento(arquivo, true, 0);
        ADD_FAILURE() << "no error";
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getIndice(), 0);
        // The message is the indiceInvalido text followed by the index and a quote.
        EXPECT_EQ(e.getMessage(), texto("exception", "indiceInvalido") + "0'");
    }
}

TEST_F(XMLInstrumentoParserTest, AMissingBaseIsReportedWithItsPath) {
    const std::string arquivo = (pasta / "none.xml");
    const InstrumentoCordas novo = ukulele();
    struct Caso {
        const char* operacao;
        std::function<void()> chamar;
        const char* metodo;
    };
    const std::vector<Caso> casos = {
        {"names", [&] { parser.getNomesInstrumentos(arquivo, true); }, "getNomesInstrumentos"},
        {"one", [&] { parser.getInstrumento(arquivo, true, 0); }, "getInstrumento"},
        {"add", [&] { parser.addInstrumento(arquivo, true, &novo); }, "getNomesInstrumentos"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.operacao);
        try {
            caso.chamar();
            ADD_FAILURE() << "no error";
        } catch (const FileNotFoundException& e) {
            EXPECT_EQ(e.getMessage(), texto("exception", "baseInstrumentosNaoEncontrada") + arquivo + "'");
            EXPECT_EQ(e.getItem(), arquivo);
            EXPECT_EQ(e.getTrace().front(), std::string("XMLInstrumentoParser::") + caso.metodo);
        }
    }
    // A refused add must not create the missing base.
    EXPECT_FALSE(std::filesystem::exists(arquivo));
}

TEST_F(XMLInstrumentoParserTest, AddDeleteAndEditRewriteTheBase) {
    const std::string arquivo = (pasta / "base.xml");
    parser.salvar(arquivo, lista({violao()}), true);
    const InstrumentoCordas uke = ukulele();
    // Add appends, so the new instrument is listed after the existing one.
    parser.addInstrumento(arquivo, true, &uke);
    EXPECT_EQ(parser.getNomesInstrumentos(arquivo, true), (std::vector<std::string>{"Guitar", "Uke"}));

    const InstrumentoCordas outro = violao("Steel", 25);
    parser.editInstrumento(arquivo, true, 0, &outro);
    EXPECT_EQ(*parser.getInstrumento(arquivo, true, 0), outro);

    parser.delInstrumento(arquivo, true, 0);
    // After one delete, the file equals the collection text for the remaining instrument, so a
    // plain save writes exactly what gerarXMLColecao produces.
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), parser.gerarXMLColecao(0, lista({uke})));
    parser.delInstrumento(arquivo, true, 0);
    // Deleting the last record leaves a valid empty collection, not an empty file.
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), "<colecaoInstrumento>\r</colecaoInstrumento>\r");
}

TEST_F(XMLInstrumentoParserTest, RefusedChangesLeaveTheBaseAsItWas) {
    const std::string arquivo = (pasta / "base.xml");
    parser.salvar(arquivo, lista({violao(), ukulele()}), true);
    const std::string antes = TestSupport::lerArquivo(arquivo);
    const InstrumentoCordas tresCordas("Three", "", 3, 12, 3, 24, {1, 2, 3}, false);
    const InstrumentoCordas semNome("", "", 4, 12, 3, 24, {1, 2, 3, 4}, false);
    const InstrumentoCordas bom = ukulele();

    // Runs one call, requires it to throw a DException, hands the exception to the check, then
    // compares the file with its earlier bytes.
    auto recusa = [&](const char* caso, auto chamar, auto verificar) {
        SCOPED_TRACE(caso);
        try {
            chamar();
            ADD_FAILURE() << "no error";
        } catch (const DException& e) {
            verificar(e);
        }
        EXPECT_EQ(TestSupport::lerArquivo(arquivo), antes);
    };
    // Builds a check for an out-of-range index: its type, index, language message and the method
    // at the top of the trace.
    auto indice = [&](int i, const char* metodo) {
        return [=](const DException& e) {
            auto* fora = dynamic_cast<const OutOfBoundsException*>(&e);
            ASSERT_NE(fora, nullptr);
            EXPECT_EQ(fora->getIndice(), i);
            EXPECT_EQ(e.getMessage(), texto("exception", "indiceInvalido") + std::to_string(i) + "'");
            EXPECT_EQ(e.getTrace().front(), std::string("XMLInstrumentoParser::") + metodo);
        };
    };
    // The null-instrument message is a fixed byte string, not a language text.
    auto nulo = [](const char* metodo) {
        return [=](const DException& e) {
            ASSERT_NE(dynamic_cast<const IllegalArgumentException*>(&e), nullptr);
            EXPECT_EQ(e.getMessage(), "Instrumento \xE9 NULL!");
            EXPECT_EQ(e.getTrace().front(), std::string("XMLInstrumentoParser::") + metodo);
        };
    };
    // A three-string or unnamed instrument is refused with the language's instrumentoInvalido
    // text.
    auto invalido = [](const DException& e) {
        ASSERT_NE(dynamic_cast<const IllegalArgumentException*>(&e), nullptr);
        EXPECT_EQ(e.getMessage(), texto("exception", "instrumentoInvalido"));
    };
    recusa(
        "delete at the count", [&] { parser.delInstrumento(arquivo, true, 2); }, indice(2, "delInstrumento"));
    recusa(
        "delete below 0", [&] { parser.delInstrumento(arquivo, true, -1); }, indice(-1, "delInstrumento"));
    recusa(
        "edit past the end", [&] { parser.editInstrumento(arquivo, true, 5, &bom); },
        indice(5, "editInstrumento"));
    // The index is tested before the instrument.
    recusa(
        "edit past the end with no instrument", [&] { parser.editInstrumento(arquivo, true, 2, nullptr); },
        indice(2, "editInstrumento"));
    recusa(
        "edit with no instrument", [&] { parser.editInstrumento(arquivo, true, 1, nullptr); },
        nulo("editInstrumento"));
    recusa(
        "add no instrument", [&] { parser.addInstrumento(arquivo, true, nullptr); }, nulo("addInstrumento"));
    recusa(
        "add three strings", [&] { parser.addInstrumento(arquivo, true, &tresCordas); }, invalido);
    recusa(
        "add without a name", [&] { parser.addInstrumento(arquivo, true, &semNome); }, invalido);
    recusa(
        "edit into three strings", [&] { parser.editInstrumento(arquivo, true, 0, &tresCordas); }, invalido);
}

TEST_F(XMLInstrumentoParserTest, AWriteThatFailsPartWayKeepsTheOldBase) {
    const std::string arquivo = (pasta / "base.xml");
    parser.salvar(arquivo, lista({violao(), ukulele()}), true);
    const std::string antes = TestSupport::lerArquivo(arquivo);
    const InstrumentoCordas novo = violao("Steel", 25);
    // Makes the safe writer fail partway through, at the set value of 40; -1 turns the failure off
    // again.
    EscritaSegura::simularFalhaApos(40);
    // Both add and delete report the failed write as PermissionDeniedException.
    EXPECT_THROW(parser.addInstrumento(arquivo, true, &novo), PermissionDeniedException);
    EXPECT_THROW(parser.delInstrumento(arquivo, true, 0), PermissionDeniedException);
    EscritaSegura::simularFalhaApos(-1);
    // After both failures the base must still hold its earlier bytes.
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), antes);
    // Nothing but the base is left in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.get()),
                            std::filesystem::directory_iterator()),
              1);
}
