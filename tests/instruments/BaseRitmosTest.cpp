/*
 * Tests BaseRitmos, which reads and writes a file of rhythms that each hold patterns. The fixture
 * writes each test's document into a temporary folder and opens it as an uncompressed base. Its
 * TearDown turns off the simulated write failure of EscritaSegura so that the setting cannot reach
 * the next test. Rhythm names can be listed without reading any patterns, and a rhythm's patterns
 * are parsed only when getRitmo asks for that rhythm, so bad content in other rhythms is not
 * noticed. Each writing call first refuses any rhythm the reader would reject, and neither a
 * refusal nor a failed write changes the file's bytes. The tests also fix the event text format,
 * the exact XML layout and how language texts are used for names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PadroesDeTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/EscritaSegura.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "foundation/Persistencia.h"
#include "foundation/UtilXML.h"
#include "instruments/BaseRitmos.h"

using namespace PadroesDeTeste;
using Linhas = std::vector<std::string>;

namespace {

// A base document around the given rhythms' elements.
std::string documento(const std::string& ritmos) { return "<colecaoRitmos>" + ritmos + "</colecaoRitmos>"; }

// One pattern element; campos replaces the default fields (name, meter, length, chord times, events).
std::string padraoXml(const std::string& campos) { return "<padrao>" + campos + "</padrao>"; }

// Fields of one valid pattern: one bar of 4 beats over 192 ticks, chord changes at 0 and 96, and
// one note on row 5. In the event text, "0 0 5 100" starts row 5 at tick 0 with intensity 100, and
// "48 1 5" ends that row at tick 48.
const std::string kCamposValidos = "<nome>P</nome><origem>1</origem><peso>3</peso><compasso>4</compasso>"
                                   "<numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>"
                                   "<acordes><tempo>0</tempo><tempo>96</tempo></acordes>"
                                   "<eventos>0 0 5 100 48 1 5</eventos>";

std::string ritmoXml(const std::string& nome, const std::string& padroes) {
    return "<ritmo><nome>" + nome + "</nome><colecaoPadroes>" + padroes + "</colecaoPadroes></ritmo>";
}

// Every test gets a new temporary folder, so files written by one test never reach another.
class BaseRitmosTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::usarIdioma("English"); }
    // -1 turns the simulated failure off, as in AFailedWriteLeavesTheBaseAsItWas.
    void TearDown() override { EscritaSegura::simularFalhaApos(-1); }

    // A base file in the test's folder holding texto.
    BaseRitmos base(const std::string& texto) {
        // The file is written before the base is opened, and the base is opened as plain text.
        TestSupport::gravarArquivo(caminho(), texto);
        return BaseRitmos(caminho(), true);
    }
    std::string caminho() const { return pasta / "ritmos.xml"; }
    std::string bytes() const { return TestSupport::lerArquivo(caminho()); }

    TestSupport::PastaTemporaria pasta;
};

} // namespace

TEST_F(BaseRitmosTest, ReadsTheSmallBaseOfTheTests) {
    BaseRitmos base(TestPaths::dados("ritmos/base-pequena.xml"), true);
    EXPECT_EQ(base.getNomesRitmos(), (Linhas{"Test Rock", "Test Waltz"}));
    EXPECT_EQ(base.getNumeroRitmos(), 2);
    const auto rock = base.getRitmo(0);
    EXPECT_EQ(rock->getNome(), "Test Rock");
    EXPECT_EQ(rock->getNomesPadroes(), (Linhas{"Groove", "Ending"}));
    const Padrao& groove = *rock->getPadrao(0);
    EXPECT_EQ(groove.getNomeRitmo(), "Test Rock");
    EXPECT_EQ(groove.getCompasso(), Padrao::Compasso(4, 4));
    EXPECT_EQ(groove.getDuracaoTicks(), 192);
    EXPECT_EQ(groove.getNumCompassos(), 1);
    EXPECT_EQ(groove.getTemposAcordes(), std::vector<int32_t>{0});
    const Linhas eventos = descrever(groove.getEventos());
    ASSERT_EQ(eventos.size(), 16u);
    // Descriptions read "tick sROW intensity" for a start and "tick eROW" for an end, so "48 e5"
    // ends the row-5 note started at 0.
    EXPECT_EQ(Linhas(eventos.begin(), eventos.begin() + 3), (Linhas{"0 s5 100", "48 e5", "48 s1 90"}));
    const auto valsa = base.getRitmo(1);
    EXPECT_EQ(valsa->getPadrao(0)->getCompasso(), Padrao::Compasso(3, 4));
    EXPECT_EQ(valsa->getPadrao(0)->getNumeroTempos(), 3);
}

TEST_F(BaseRitmosTest, WritingWhatWasReadGivesTheSameBytes) {
    // Both the small test base and the shipped base must come back byte for byte. The second pass
    // overwrites the file the first pass wrote.
    for (const std::string& origem : {TestPaths::dados("ritmos/base-pequena.xml"), TestPaths::programa("ritmos.xml")}) {
        const std::string original = TestSupport::lerArquivo(origem);
        ASSERT_FALSE(original.empty()) << origem;
        BaseRitmos leitura(origem, true);
        BaseRitmos escrita(caminho(), true);
        escrita.salvar(leitura.getRitmos());
        EXPECT_EQ(bytes(), original) << origem;
    }
}

TEST_F(BaseRitmosTest, EventsTextLayout) {
    // Each event goes on its own line after "\r", and the list closes with "\r" and five tabs,
    // which indent the closing tag. An empty list keeps only that closing line.
    EXPECT_EQ(BaseRitmos::escreverEventos(eventos({{0, 5, 100}, {48, 5}})), "\r0 0 5 100\r48 1 5\r\t\t\t\t\t");
    EXPECT_EQ(BaseRitmos::escreverEventos(eventos({})), "\r\t\t\t\t\t");
}

TEST_F(BaseRitmosTest, WrittenPatternsReadBackWithTheirOwnEventsAndChordTimes) {
    Ritmo ritmo("Folk");
    // The arguments give 144 ticks for one bar of 3/4 (192 in 4/4 above), chord times 0 and 48,
    // weight 7 and origin true.
    ritmo.adicionarPadrao(Padrao("Folk", "With", 7, 144, 1, {3, 4}, {0, 48}, eventos({{0, 5, 90}, {48, 5}}), true));
    ritmo.adicionarPadrao(Padrao("Folk", "Without", 0, 96, 2, {4, 4}, {}, {}, false));
    BaseRitmos base(caminho(), true);
    base.salvar({ritmo, Ritmo("Empty")});
    // A pattern without events still writes both the opening and the closing lines of its events
    // element.
    EXPECT_NE(bytes().find("\t\t\t\t<eventos>\r\t\t\t\t\t</eventos>\r"), std::string::npos);
    const auto lido = base.getRitmo(0);
    EXPECT_EQ(*lido, ritmo);
    EXPECT_TRUE(lido->getPadrao(0)->getOrigem());
    EXPECT_EQ(lido->getPadrao(0)->getTemposAcordes(), (std::vector<int32_t>{0, 48}));
    // The emptied pattern, and the rhythm with no patterns at all, both survive the write and the
    // read unchanged.
    EXPECT_EQ(lido->getPadrao(1)->getEventos().size(), 0);
    EXPECT_EQ(lido->getPadrao(1)->getNumeroTemposAcordes(), 0);
    EXPECT_EQ(base.getRitmo(1)->getNumeroPadroes(), 0);
}

TEST_F(BaseRitmosTest, EventsTextIsReadInGroups) {
    struct Caso {
        const char* texto;
        Linhas eventos;
    };
    // Any whitespace separates numbers. A start takes four numbers and an end three, and a
    // trailing incomplete group is dropped: "0 0 5 100 48 1" keeps only the start. "$30" is read
    // as hexadecimal, 0x30 = 48, and kinds -1 and 7 are read as a start and an end.
    const std::vector<Caso> casos = {
        {"0 0 5 100 48 1 5", {"0 s5 100", "48 e5"}},
        {"\r\n 0\t-1  3 90 \r\t\t", {"0 s3 90"}},
        {"0 0 5", {}},
        {"0 0 5 100 48 1", {"0 s5 100"}},
        {"24 7 2", {"24 e2"}},
        {"$30 0 0 127", {"48 s0 127"}},
        {"", {}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(descrever(BaseRitmos::lerEventos(c.texto)), c.eventos) << c.texto;
    }
}

TEST_F(BaseRitmosTest, BadEventsTextIsAParseErrorNamingTheEvents) {
    // Each string has one bad number: an intensity of 128 or -1, a negative tick, row 4, 6 or -1,
    // a tick of 1000001, a letter, or exponent notation. Each one is reported under the eventos
    // element.
    for (const char* texto : {"0 0 5 128", "0 0 5 -1", "-1 1 5", "0 0 4 100", "0 1 6", "0 0 -1 100",
                              "1000001 1 5", "0 0 x 100", "0 0 5 1e2"}) {
        try {
            BaseRitmos::lerEventos(texto);
            ADD_FAILURE() << texto;
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), "eventos") << texto;
            EXPECT_EQ(e.getMessage(), "The file could not be read: invalid value in the element (eventos)");
            // The trace names getRitmo even though lerEventos is called directly.
            EXPECT_EQ(e.getTrace(), Linhas{"BaseRitmos::getRitmo(int)"});
        }
    }
}

TEST_F(BaseRitmosTest, BadPatternContentIsAParseErrorNamingTheElement) {
    struct Caso {
        std::string campos;
        std::string elemento;
    };
    const std::string resto = "<acordes><tempo>0</tempo></acordes><eventos>0 0 5 100 48 1 5</eventos>";
    // Each case breaks or leaves out one field, and the error names that field. A blank or missing
    // pattern name is reported under padrao, the meter 2 under compasso, and 47 or -48 ticks or no
    // tick count at all under duracaoTicks.
    const std::vector<Caso> casos = {
        {"<nome>P</nome><compasso>2</compasso><numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>" + resto,
         "compasso"},
        {"<nome>P</nome><compasso>4</compasso><numCompassos>1</numCompassos><duracaoTicks>47</duracaoTicks>" + resto,
         "duracaoTicks"},
        {"<nome>P</nome><compasso>4</compasso><numCompassos>1</numCompassos><duracaoTicks>-48</duracaoTicks>" + resto,
         "duracaoTicks"},
        {"<nome>P</nome><compasso>4</compasso><numCompassos>1</numCompassos>" + resto, "duracaoTicks"},
        {"<nome>P</nome><numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>" + resto, "compasso"},
        {"<nome>P</nome><compasso>4</compasso><numCompassos>-1</numCompassos><duracaoTicks>192</duracaoTicks>" + resto,
         "numCompassos"},
        {"<nome>P</nome><compasso>4</compasso><numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>"
         "<acordes><tempo>-1</tempo></acordes>",
         "tempo"},
        {"<nome> </nome><compasso>4</compasso><numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>" + resto,
         "padrao"},
        {"<compasso>4</compasso><numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>" + resto, "padrao"},
        {"<nome>P</nome><compasso>4</compasso><numCompassos>1</numCompassos><duracaoTicks>192</duracaoTicks>"
         "<eventos>0 0 9 100</eventos>",
         "eventos"},
    };
    for (const Caso& c : casos) {
        BaseRitmos b = base(documento(ritmoXml("R", padraoXml(c.campos))));
        try {
            b.getRitmo(0);
            ADD_FAILURE() << c.campos;
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), c.elemento) << c.campos;
            EXPECT_EQ(e.getMessage(), "The file could not be read: invalid value in the element (" + c.elemento + ")");
        }
    }
    // A value that is no integer at all fails in the integer conversion itself.
    BaseRitmos b = base(documento(ritmoXml("R", padraoXml("<nome>P</nome><peso>heavy</peso>"))));
    try {
        b.getRitmo(0);
        FAIL();
    } catch (const XMLParseException& e) {
        EXPECT_EQ(e.getElemento(), "peso");
        EXPECT_EQ(e.getTrace(), Linhas{"UtilXML::strToInt"});
    }
}

TEST_F(BaseRitmosTest, PatternsCarryOverMissingFieldsButNotTheirNameChordTimesOrEvents) {
    const std::string segundo = "<nome>Q</nome>";
    // Pattern Q gives only its name, so it takes weight, length and origin from pattern P before
    // it. It still starts with no chord times and no events.
    BaseRitmos b = base(documento(ritmoXml("R", padraoXml(kCamposValidos) + padraoXml(segundo))));
    const auto ritmo = b.getRitmo(0);
    ASSERT_EQ(ritmo->getNumeroPadroes(), 2);
    const Padrao& q = *ritmo->getPadrao(1);
    EXPECT_EQ(q.getNome(), "Q");
    EXPECT_EQ(q.getPeso(), 3);
    EXPECT_EQ(q.getDuracaoTicks(), 192);
    EXPECT_TRUE(q.getOrigem());
    EXPECT_EQ(q.getNumeroTemposAcordes(), 0);
    EXPECT_EQ(q.getEventos().size(), 0);
}

TEST_F(BaseRitmosTest, BadContentOutsideTheRhythmAskedForIsNotRead) {
    const std::string ruim = padraoXml("<nome>P</nome><compasso>2</compasso><eventos>x</eventos>");
    // Both "Bad" rhythms have a meter of 2 and unreadable events, but listing names and reading
    // "Good" never parse them.
    BaseRitmos b = base(documento(ritmoXml("Bad", ruim) + ritmoXml("Good", padraoXml(kCamposValidos)) +
                                  ritmoXml("Bad too", ruim)));
    EXPECT_EQ(b.getNomesRitmos(), (Linhas{"Bad", "Good", "Bad too"}));
    EXPECT_EQ(b.getRitmo(1)->getNomesPadroes(), Linhas{"P"});
    EXPECT_THROW(b.getRitmo(0), XMLParseException);
}

TEST_F(BaseRitmosTest, ARhythmWithoutANameIsRefusedSoThatNoRewriteDropsIt) {
    // One rhythm has no name element and the other has a blank one. Listing names then fails
    // instead of shifting names against rhythms.
    for (const std::string& semNome :
         {std::string("<ritmo><colecaoPadroes>") + padraoXml(kCamposValidos) + "</colecaoPadroes></ritmo>",
          std::string("<ritmo><nome>  </nome><colecaoPadroes></colecaoPadroes></ritmo>")}) {
        BaseRitmos b = base(documento(ritmoXml("A", "") + semNome + ritmoXml("B", "")));
        try {
            b.getNomesRitmos();
            ADD_FAILURE() << semNome;
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getElemento(), "nome");
        }
        const std::string antes = bytes();
        // Adding rewrites the whole file, and the unnamed rhythm would be lost, so the add is
        // refused and the bytes stay as they were.
        EXPECT_THROW(b.adicionarRitmo(Ritmo("C")), XMLParseException);
        EXPECT_EQ(bytes(), antes);
    }
}

TEST_F(BaseRitmosTest, ARhythmsOwnNameIsItsFirstNameOutsideItsPatterns) {
    // The first name outside the patterns wins, with its surrounding spaces trimmed and inner runs
    // of spaces collapsed: "  Own   name " becomes "Own name". The later "Second" is ignored.
    BaseRitmos b = base(documento("<ritmo><nome>  Own   name </nome><colecaoPadroes>" + padraoXml(kCamposValidos) +
                                  "</colecaoPadroes><nome>Second</nome></ritmo>"));
    EXPECT_EQ(b.getNomesRitmos(), Linhas{"Own name"});
    const auto ritmo = b.getRitmo(0);
    EXPECT_EQ(ritmo->getNome(), "Own name");
    EXPECT_EQ(ritmo->getPadrao(0)->getNomeRitmo(), "Own name");

    // A pattern's name is never taken for the rhythm's; a pattern needs its rhythm's name first.
    BaseRitmos tarde = base(documento("<ritmo><colecaoPadroes>" + padraoXml(kCamposValidos) +
                                      "</colecaoPadroes><nome>Late</nome></ritmo>"));
    EXPECT_EQ(tarde.getNomesRitmos(), Linhas{"Late"});
    try {
        tarde.getRitmo(0);
        FAIL();
    } catch (const XMLParseException& e) {
        EXPECT_EQ(e.getElemento(), "padrao");
    }
}

TEST_F(BaseRitmosTest, RhythmReferencesOfASongFileAfterItsRhythmsAreNoRhythms) {
    // A song file names the rhythm of each placed pattern in a text-only `ritmo` element, after the
    // rhythms it carries.
    const std::string musica = "<musica><configuracoes><padroesMusica>" + ritmoXml("Folk", padraoXml(kCamposValidos)) +
                               "</padroesMusica></configuracoes><sequenciaPadroes><instantePadrao><instante>1"
                               "</instante><ritmo>Folk</ritmo><padrao>P</padrao></instantePadrao>"
                               "</sequenciaPadroes></musica>";
    // Only the rhythm inside padroesMusica counts; the text-only ritmo under sequenciaPadroes is
    // not taken for a second rhythm.
    TestSupport::gravarArquivo(caminho(), musica);
    BaseRitmos texto(caminho(), true);
    EXPECT_EQ(texto.getNomesRitmos(), Linhas{"Folk"});
    EXPECT_EQ(texto.getRitmo(0)->getNomesPadroes(), Linhas{"P"});

    // The same, stored compressed as song files are.
    Persistencia::getInstance().salvar(caminho(), musica, true, false);
    BaseRitmos compactada(caminho(), false);
    EXPECT_EQ(compactada.getNomesRitmos(), Linhas{"Folk"});
    EXPECT_EQ(compactada.getRitmo(0)->getPadrao(0)->getDuracaoTicks(), 192);

    // Standing before a rhythm it would shift the names against the rhythms.
    BaseRitmos antes = base(documento("<ritmo>Folk</ritmo>" + ritmoXml("Folk", "")));
    EXPECT_THROW(antes.getNomesRitmos(), XMLParseException);
}

TEST_F(BaseRitmosTest, ADocumentCutShortInsideARhythmIsAParseError) {
    // The document stops inside rhythm B, which has no closing tags.
    BaseRitmos b = base("<colecaoRitmos>" + ritmoXml("A", "") + "<ritmo><nome>B</nome><colecaoPadroes>" +
                        padraoXml(kCamposValidos));
    EXPECT_THROW(b.getNomesRitmos(), XMLParseException);
    EXPECT_THROW(b.getRitmo(1), XMLParseException);
    // Rhythm A closes before the cut, so it still reads.
    EXPECT_EQ(b.getRitmo(0)->getNome(), "A");
}

TEST_F(BaseRitmosTest, MissingRhythmAndMissingFile) {
    BaseRitmos b = base(documento(ritmoXml("A", "") + ritmoXml("B", "")));
    // Index -1 and index 2, one past the last of the two rhythms, fail the same way, and the error
    // carries the index.
    for (int i : {-1, 2}) {
        try {
            b.getRitmo(i);
            ADD_FAILURE() << i;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(), "Invalid index: '" + std::to_string(i) + "'");
            EXPECT_EQ(e.getIndice(), i);
            EXPECT_EQ(e.getTrace(), Linhas{"BaseRitmos::getRitmo(int)"});
        }
    }
    const std::string ausente = pasta / "none.xml";
    BaseRitmos semArquivo(ausente, true);
    // Reading, adding and removing on a missing file all report the path. Adding does not create
    // the file, as the check after the loop shows.
    const std::vector<std::function<void()>> operacoes = {
        [&] { semArquivo.getNomesRitmos(); },
        [&] { semArquivo.getRitmo(0); },
        [&] { semArquivo.adicionarRitmo(Ritmo("A")); },
        [&] { semArquivo.removerRitmo(0); },
    };
    for (const auto& operacao : operacoes) {
        try {
            operacao();
            ADD_FAILURE();
        } catch (const FileNotFoundException& e) {
            EXPECT_EQ(e.getMessage(), "The rhythm base was not found: '" + ausente + "'");
            EXPECT_EQ(e.getItem(), ausente);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(ausente));
}

TEST_F(BaseRitmosTest, RhythmsAreAddedReplacedAndRemoved) {
    BaseRitmos b(caminho(), true);
    Ritmo a("A");
    a.adicionarPadrao(padrao("One", {{0, 5, 100}, {48, 5}}, 192, "A"));
    // salvar creates the file from scratch, and the later calls edit it in place.
    b.salvar({a});
    b.adicionarRitmo(Ritmo("B"));
    EXPECT_EQ(b.getNomesRitmos(), (Linhas{"A", "B"}));
    b.substituirRitmo(0, Ritmo("C"));
    EXPECT_EQ(b.getNomesRitmos(), (Linhas{"C", "B"}));
    // Replacing swaps in the whole rhythm, so C's empty pattern list takes the place of A's
    // pattern.
    EXPECT_EQ(b.getRitmo(0)->getNumeroPadroes(), 0);
    b.removerRitmo(1);
    EXPECT_EQ(b.getNomesRitmos(), Linhas{"C"});

    // Outside the rhythms nothing is written.
    const std::string antes = bytes();
    // Replacing or removing at -1 or past the end neither throws nor writes.
    b.substituirRitmo(1, Ritmo("D"));
    b.substituirRitmo(-1, Ritmo("D"));
    b.removerRitmo(1);
    b.removerRitmo(-1);
    EXPECT_EQ(bytes(), antes);
}

TEST_F(BaseRitmosTest, RemovingARhythmRemovesThatOneNotAnEarlierEqualOne) {
    // Equal as rhythms (pattern names do not count), but told apart by their patterns' names.
    Ritmo primeiro("Folk");
    primeiro.adicionarPadrao(padrao("First"));
    Ritmo segundo("Folk");
    segundo.adicionarPadrao(padrao("Second"));
    // Ritmo equality ignores pattern names, so removal must go by position; removing index 1 keeps
    // "First".
    ASSERT_EQ(primeiro, segundo);
    BaseRitmos b(caminho(), true);
    b.salvar({primeiro, segundo});
    b.removerRitmo(1);
    ASSERT_EQ(b.getNumeroRitmos(), 1);
    EXPECT_EQ(b.getRitmo(0)->getNomesPadroes(), Linhas{"First"});
}

TEST_F(BaseRitmosTest, ARhythmTheReaderWouldRefuseIsNotWritten) {
    BaseRitmos b(caminho(), true);
    b.salvar({Ritmo("A")});
    const std::string antes = bytes();
    struct Caso {
        const char* falta;
        Padrao padrao;
    };
    // Each pattern breaks one rule the reader checks: an empty name, a length of 40 ticks, a meter
    // of 2, a negative chord time, row 4, an intensity of 200, or a negative tick.
    const std::vector<Caso> casos = {
        {"pattern name", padrao("")},
        {"one beat", padrao("P", {{0, 5, 100}, {20, 5}}, 40)},
        {"meter", Padrao("A", "P", 0, 192, 1, {2, 4}, {0}, {}, false)},
        {"chord time", Padrao("A", "P", 0, 192, 1, {4, 4}, {-1}, {}, false)},
        {"row", padrao("P", {{0, 4, 100}, {48, 4}})},
        {"intensity", padrao("P", {{0, 5, 200}, {48, 5}})},
        {"tick", padrao("P", {{-5, 5, 100}, {48, 5}})},
    };
    for (const Caso& c : casos) {
        Ritmo ritmo("B");
        ritmo.adicionarPadrao(c.padrao);
        // All three writing calls check before writing, so none of them touches the file.
        EXPECT_THROW(b.adicionarRitmo(ritmo), IllegalArgumentException) << c.falta;
        EXPECT_THROW(b.substituirRitmo(0, ritmo), IllegalArgumentException) << c.falta;
        EXPECT_THROW(b.salvar({ritmo}), IllegalArgumentException) << c.falta;
    }
    try {
        // A blank rhythm name is refused too, with a message that starts with the fixed text
        // below.
        b.adicionarRitmo(Ritmo(" "));
        FAIL();
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.getMessage().rfind("The rhythm cannot be stored", 0), 0u);
    }
    EXPECT_EQ(bytes(), antes);
}

TEST_F(BaseRitmosTest, AFailedWriteLeavesTheBaseAsItWas) {
    BaseRitmos b(TestPaths::dados("ritmos/base-pequena.xml"), true);
    BaseRitmos copia(caminho(), true);
    copia.salvar(b.getRitmos());
    const std::string antes = bytes();
    // Makes EscritaSegura fail partway through the next write, so adding throws
    // PermissionDeniedException.
    EscritaSegura::simularFalhaApos(100);
    EXPECT_THROW(copia.adicionarRitmo(Ritmo("New")), PermissionDeniedException);
    EscritaSegura::simularFalhaApos(-1);
    // The file keeps its old bytes, and the base still lists the old two rhythms.
    EXPECT_EQ(bytes(), antes);
    EXPECT_EQ(copia.getNomesRitmos(), (Linhas{"Test Rock", "Test Waltz"}));
}

TEST_F(BaseRitmosTest, ACompressedBaseIsReadAndWrittenCompressed) {
    BaseRitmos leitura(TestPaths::dados("ritmos/base-pequena.xml"), true);
    BaseRitmos compactada(caminho(), false);
    compactada.salvar(leitura.getRitmos());
    // carregar with true unpacks the stored file, which must then equal the plain test base byte
    // for byte.
    EXPECT_EQ(Persistencia::getInstance().carregar(caminho(), true),
              TestSupport::lerArquivo(TestPaths::dados("ritmos/base-pequena.xml")));
    // The rhythms read back from the compressed file equal those read from the plain one.
    EXPECT_EQ(compactada.getRitmos(), leitura.getRitmos());
}

TEST_F(BaseRitmosTest, TheRhythmElementIsWhatTheBaseWrites) {
    Ritmo ritmo("Folk");
    ritmo.adicionarPadrao(padrao("P"));
    // The default pattern from PadroesDeTeste gives origin 0, weight 0, 4/4, one bar of 192 ticks,
    // a chord change at 0, and one row-5 note. Depth 1 puts one tab before the ritmo tag and one
    // more at each deeper level, and each line ends with "\r".
    const std::string esperado = "\t<ritmo>\r\t\t<nome>Folk</nome>\r\t\t<colecaoPadroes>\r\t\t\t<padrao>\r"
                                 "\t\t\t\t<nome>P</nome>\r\t\t\t\t<origem>0</origem>\r\t\t\t\t<peso>0</peso>\r"
                                 "\t\t\t\t<compasso>4</compasso>\r\t\t\t\t<numCompassos>1</numCompassos>\r"
                                 "\t\t\t\t<duracaoTicks>192</duracaoTicks>\r\t\t\t\t<acordes>\r"
                                 "\t\t\t\t\t<tempo>0</tempo>\r\t\t\t\t</acordes>\r"
                                 "\t\t\t\t<eventos>\r0 0 5 100\r48 1 5\r\t\t\t\t\t</eventos>\r"
                                 "\t\t\t</padrao>\r\t\t</colecaoPadroes>\r\t</ritmo>\r";
    EXPECT_EQ(UtilXML::xmlToStr(1, *BaseRitmos::criarXMLRitmo(ritmo)), esperado);
}

TEST_F(BaseRitmosTest, NamesAreReadInTheLanguageAndWrittenBackSo) {
    TestSupport::PastaTemporaria programa;
    // A minimal language file in a temporary program folder. Its ritmos section gives display
    // texts for the keys folk and groove.
    TestSupport::gravarArquivo(programa / "teste.idm", "[EspecificacaoIdioma]\r\nnomeIdioma=Test\r\n"
                                                       "codAplicacao=Fretwyn1.0\r\n[ritmos]\r\n"
                                                       "folk=Folk ballad\r\ngroove=Main groove\r\n");
    PastaPrograma::definir(programa.get());
    GerenciadorIdiomas::getInstance().reiniciar();
    ASSERT_NE(GerenciadorIdiomas::getInstance().carregarIdioma(0), nullptr);

    // "other" and "P" have no text in the language file, so they keep their names as written.
    BaseRitmos b = base(documento(ritmoXml("folk", padraoXml(kCamposValidos) +
                                                       padraoXml("<nome>groove</nome>")) +
                                  ritmoXml("other", "")));
    EXPECT_EQ(b.getNomesRitmos(), (Linhas{"Folk ballad", "other"}));
    const auto folk = b.getRitmo(0);
    EXPECT_EQ(folk->getNome(), "Folk ballad");
    EXPECT_EQ(folk->getNomesPadroes(), (Linhas{"P", "Main groove"}));
    EXPECT_EQ(folk->getPadrao(1)->getNomeRitmo(), "Folk ballad");
    // Removing a rhythm rewrites the file, which then stores the names as they were read ("Folk
    // ballad", "Main groove") rather than the keys.
    b.removerRitmo(1);
    EXPECT_NE(bytes().find("<nome>Folk ballad</nome>"), std::string::npos);
    EXPECT_NE(bytes().find("<nome>Main groove</nome>"), std::string::npos);
    // Puts English back so that later tests do not see the test language.
    TestSupport::usarIdioma("English");
}
