/*
 * Tests BaseAcordesViolao's chord file: records made of a name, a string mask and packed frets and
 * fingers become chords with their voicings, kept in dictionary order beside a parallel list of
 * names. Records are made either with codificarRegistro or byte by byte, so the reader can be fed
 * damaged or hand-packed bytes. Each test writes the file into a temporary folder and reloads the
 * base, with English texts, so error messages can be compared with what GerenciadorIdiomas gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "TestSupport.h"
#include "chords/BaseAcordesViolao.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"

namespace {

using Posicao = PosicaoHarmonicaInstrumentoCordas;

// Expected messages are looked up in the current language rather than written out.
std::string texto(const std::string& secao, const std::string& chave) {
    return GerenciadorIdiomas::getInstance().getTexto(secao, chave);
}

// One record with its bytes as they stand: three fret bytes and three finger bytes.
std::string registro(const std::string& nome, std::vector<unsigned char> casas, std::vector<unsigned char> dedos,
                     unsigned char tamanho = 0xFF) {
    // Two leading bytes the reader ignores, then the length byte, which is the name's size unless
    // tamanho gives a different one so that a wrong length can be written, the name, and the mask
    // 0x3F marking all six strings.
    std::string r{'\x12', '\x34'};
    r += static_cast<char>(tamanho == 0xFF ? nome.size() : tamanho);
    r += nome;
    r += '\x3F';
    // Each fret byte carries two strings' frets and each finger byte two fingers, as
    // NibblesAndFingerFields shows.
    for (unsigned char b : casas)
        r += static_cast<char>(b);
    for (unsigned char b : dedos)
        r += static_cast<char>(b);
    return r;
}

// x32010, string 0 not played.
std::string registroC(const std::string& nome = "C") {
    return BaseAcordesViolao::codificarRegistro(nome, {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
}

std::string registroAm(const std::string& nome = "Am") {
    return BaseAcordesViolao::codificarRegistro(nome, {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0});
}

// The i-th voicing of a chord, cast to the guitar voicing type; a voicing of another type would
// make dynamic_cast throw std::bad_cast.
const Posicao& posicao(const BaseAcordes& base, int acorde, int i) {
    return dynamic_cast<const Posicao&>(*base.getAcorde(acorde)->getPosicoes().getElement(i));
}

class BaseAcordesTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::usarIdioma("English"); }

    // Each load rewrites acordes.dat, so the base holds what the last carregar wrote.
    void carregar(const std::string& bytes) {
        TestSupport::gravarArquivo(pasta / "acordes.dat", bytes);
        base.carregarBase(pasta / "acordes.dat");
    }

    TestSupport::PastaTemporaria pasta;
    BaseAcordesViolao base;
};

TEST_F(BaseAcordesTest, EmptyFileGivesEmptyDictionary) {
    carregar("");
    EXPECT_EQ(base.getNumeroAcordes(), 0);
    EXPECT_TRUE(base.getNomesAcordes().empty());
    // getContador counts the distinct names read from the file.
    EXPECT_EQ(base.getContador(), 0u);
}

TEST_F(BaseAcordesTest, RecordsOfOneNameAreVoicingsOfOneChordInFileOrder) {
    // The second and third Am voicings come after C in the file and still join the first Am, in
    // file order.
    const std::string segunda = BaseAcordesViolao::codificarRegistro("Am", {5, 7, 7, 5, 5, 5}, {1, 3, 4, 1, 1, 1});
    // "AM" is no other chord (it does not parse), so letter case does not part it from "Am".
    const std::string terceira = BaseAcordesViolao::codificarRegistro("AM", {-1, -1, 7, 9, 10, 8}, {0, 0, 1, 3, 4, 2});
    carregar(registroAm() + registroC() + segunda + terceira);

    ASSERT_EQ(base.getNomesAcordes(), (std::vector<std::string>{"Am", "C"}));
    EXPECT_EQ(base.getContador(), 2u);
    const auto& posicoes = base.getAcorde(0)->getPosicoes();
    ASSERT_EQ(posicoes.size(), 3);
    EXPECT_EQ(base.getAcorde(0)->getNome(), "Am");
    EXPECT_EQ(posicao(base, 0, 0).getCasas(), (std::vector<int>{-1, 0, 2, 2, 1, 0}));
    EXPECT_EQ(posicao(base, 0, 1).getCasas(), (std::vector<int>{5, 7, 7, 5, 5, 5}));
    EXPECT_EQ(posicao(base, 0, 2).getCasas(), (std::vector<int>{-1, -1, 7, 9, 10, 8}));
    EXPECT_EQ(posicao(base, 0, 1).getDedos(), (std::vector<int>{1, 3, 4, 1, 1, 1}));
    EXPECT_EQ(posicao(base, 0, 0).getNome(), "Am");
}

TEST_F(BaseAcordesTest, NamesThatParseToDifferentChordsStayApart) {
    carregar(BaseAcordesViolao::codificarRegistro("Cm7", {-1, 3, 5, 3, 4, 3}, {0, 1, 3, 1, 2, 1}) +
             BaseAcordesViolao::codificarRegistro("CM7", {-1, 3, 2, 0, 0, 0}, {0, 3, 2, 0, 0, 0}) +
             BaseAcordesViolao::codificarRegistro("cm7", {8, 10, 8, 8, 8, 8}, {1, 3, 1, 1, 1, 1}));
    // CM7 and Cm7 parse to different chords, so they stay apart although only the case differs,
    // while cm7 joins Cm7.
    ASSERT_EQ(base.getNomesAcordes(), (std::vector<std::string>{"CM7", "Cm7"}));
    EXPECT_EQ(base.getAcorde(0)->getPosicoes().size(), 1);
    EXPECT_EQ(base.getAcorde(1)->getPosicoes().size(), 2); // "cm7" is the same chord as "Cm7"
    // procurarNome also matches by chord, so cM7 finds CM7, and CM9, which is not in the base,
    // gives -1.
    EXPECT_EQ(base.procurarNome("CM7"), 0);
    EXPECT_EQ(base.procurarNome("cM7"), 0);
    EXPECT_EQ(base.procurarNome("Cm7"), 1);
    EXPECT_EQ(base.procurarNome("CM9"), -1);
}

TEST_F(BaseAcordesTest, DictionaryOrderKeepsNamesAndChordsInStep) {
    std::string bytes;
    for (const std::string nome : {"D#", "D", "Dm", "Db", "D7", "C"})
        bytes += registroC(nome);
    carregar(bytes);
    // The order shown: the bare name, then a digit, then m, then #, then b.
    const std::vector<std::string> esperado{"C", "D", "D7", "Dm", "D#", "Db"};
    ASSERT_EQ(base.getNomesAcordes(), esperado);
    for (int i = 0; i < base.getNumeroAcordes(); ++i)
        EXPECT_EQ(base.getAcorde(i)->getNome(), esperado[static_cast<std::size_t>(i)]);
}

TEST(BaseAcordesOrdem, CompareNames) {
    struct Caso {
        std::string a, b;
        int sinal;
    };
    const std::vector<Caso> casos{
        {"C", "C#", -1}, {"C#", "Cb", -1}, {"Cm", "C#", -1}, {"D", "D7", -1},  {"D7", "Dm", -1},
        {"Dm", "Dm", 0}, {"Am", "A", 1},   {"C\xBA", "C7", -1}, // bytes above 127 sort first
        {"B", "Bb", -1}, {"E", "Eb7", -1},
    };
    for (const auto& c : casos) {
        const int r = BaseAcordes::compararNomes(c.a, c.b);
        // compararNomes may return any negative or positive int, so the result is reduced to -1, 0
        // or 1, and swapping the names must flip the sign.
        EXPECT_EQ((r > 0) - (r < 0), c.sinal) << c.a << " vs " << c.b;
        const int inverso = BaseAcordes::compararNomes(c.b, c.a);
        EXPECT_EQ((inverso > 0) - (inverso < 0), -c.sinal) << c.b << " vs " << c.a;
    }
}

TEST_F(BaseAcordesTest, NibblesAndFingerFields) {
    // Fret byte 0x53: string 0 fret 3, string 1 fret 5; finger byte 0x0A: finger 2, then 1.
    carregar(registro("G", {0x53, 0x00, 0x00}, {0x0A, 0x00, 0x00}));
    const Posicao& p = posicao(base, 0, 0);
    EXPECT_EQ(p.getCasas(), (std::vector<int>{3, 5, 0, 0, 0, 0}));
    EXPECT_EQ(p.getDedos(), (std::vector<int>{2, 1, 0, 0, 0, 0}));
}

TEST_F(BaseAcordesTest, FingerSixIsAStringNotPlayedWhateverItsFret) {
    // String 0 finger 6 with fret 15, string 3 finger 6 with fret 7.
    carregar(registro("C", {0x3F, 0x72, 0x01}, {0x1E, 0x32, 0x01}));
    const Posicao& p = posicao(base, 0, 0);
    // Finger 6 sets the fret to -1 whatever the fret nibble holds, and getNotasViolaoPadrao gives
    // -1 for each such string.
    EXPECT_EQ(p.getCasas(), (std::vector<int>{-1, 3, 2, -1, 1, 0}));
    EXPECT_EQ(p.getNotasViolaoPadrao(), (std::vector<int>{-1, 48, 52, -1, 60, 64}));
    // The same shape as the generator builds it (no finger on a string not played) is the same voicing.
    EXPECT_EQ(p.getChave(), Posicao("C", {-1, 3, 2, -1, 1, 0}, {0, 3, 2, 0, 1, 0}).getChave());
}

TEST_F(BaseAcordesTest, WrittenRecordHasTheFileLayout) {
    const std::string r = registroC();
    // Unused, length, name, mask (strings 1 to 5), frets 3|0, 2|0, 1|0, fingers 6|3, 2|0, 1|0.
    const std::string esperado{'\0', '\0', '\x01', 'C', '\x3E', '\x30', '\x02', '\x01', '\x1E', '\x02', '\x01'};
    EXPECT_EQ(r, esperado);
    // A 31-byte name is too long to encode, and fret 15 under a finger on a played string is
    // refused when writing, as it is when reading.
    EXPECT_THROW(BaseAcordesViolao::codificarRegistro(std::string(31, 'C'), {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}),
                 IllegalArgumentException);
    EXPECT_THROW(BaseAcordesViolao::codificarRegistro("C", {0, 0, 0, 0, 0, 15}, {0, 0, 0, 0, 0, 1}),
                 IllegalArgumentException);
}

// The message is the language's text followed by the quoted path, and getItem gives the path
// alone.
TEST_F(BaseAcordesTest, MissingFileRaisesFileNotFoundWithThePath) {
    const std::string caminho = pasta / "nenhum.dat";
    try {
        base.carregarBase(caminho);
        FAIL() << "no error";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.getMessage(), texto("exception", "baseAcordesNaoEncontrada") + " '" + caminho + "'");
        EXPECT_EQ(e.getItem(), caminho);
    }
    EXPECT_EQ(base.getNumeroAcordes(), 0);
}

TEST_F(BaseAcordesTest, FileThatCannotBeOpenedIsReportedOnceAndLeavesTheDictionaryEmpty) {
    carregar(registroC());
    ASSERT_EQ(base.getNumeroAcordes(), 1);
    FachadaGUIFake::Instalada fake;
    // After the failed open, the base shows one message through the GUI facade, asks the
    // application to end and keeps none of the chords it held.
    base.carregarBase(pasta.get()); // a folder exists but cannot be read as a file
    EXPECT_EQ(fake->chamadas, (std::vector<std::string>{"mostrarMensagem(" + texto("geral", "nomeAplicacao") + ", " +
                                                            texto("baseAcordes", "erroAbrirBaseAcordes") + ")",
                                                        "terminarAplicacao()"}));
    EXPECT_EQ(base.getNumeroAcordes(), 0);
    EXPECT_TRUE(base.getNomesAcordes().empty());
}

TEST_F(BaseAcordesTest, DamagedFileIsRefusedNamingTheFile) {
    const std::string bom = registroC();
    struct Caso {
        const char* defeito;
        std::string bytes;
    };
    // Each case damages a record at a different stage. The fret 13 record comes first so that a
    // good record after the damage cannot rescue the file.
    const std::vector<Caso> casos{
        {"cut inside the header", bom + std::string(2, '\0')},
        {"cut inside the name", bom + registro("Am", {0, 0, 0}, {0, 0, 0}).substr(0, 4)},
        {"cut inside the voicing", bom + registroAm().substr(0, registroAm().size() - 1)},
        {"name of 31 bytes", bom + registro(std::string(31, 'A'), {0, 0, 0}, {0, 0, 0})},
        {"length byte beyond the file", bom + registro("A", {0, 0, 0}, {0, 0, 0}, 20)},
        {"fret 13 on a played string", registro("A", {0x0D, 0, 0}, {0, 0, 0}) + bom},
        {"fret 15 on a played string", registro("A", {0, 0, 0xF0}, {0, 0, 0x08})},
        {"finger 5", registro("A", {0, 0, 0}, {0x05, 0, 0})},
        {"finger 7", registro("A", {0, 0, 0}, {0, 0, 0x38})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.defeito);
        TestSupport::gravarArquivo(pasta / "danificado.dat", c.bytes);
        try {
            base.carregarBase(pasta / "danificado.dat");
            ADD_FAILURE() << "accepted";
        } catch (const InvalidFormatException& e) {
            // The message begins with the invalid-format text and names the file.
            EXPECT_NE(e.getMessage().find(pasta / "danificado.dat"), std::string::npos) << e.getMessage();
            EXPECT_EQ(e.getMessage().find(texto("exception", "formatoArquivoInvalido")), 0u);
        }
        EXPECT_EQ(base.getNumeroAcordes(), 0); // nothing of the records before the damage stays
        EXPECT_TRUE(base.getNomesAcordes().empty());
    }
}

TEST_F(BaseAcordesTest, AddingAndRemovingChordsKeepsNamesInStep) {
    carregar(registroC() + registroAm());
    const Posicao extra("Am", {5, 7, 7, 5, 5, 5}, {1, 3, 4, 1, 1, 1});
    // Chord 0 is Am after sorting, so the extra voicing joins Am.
    base.adicionarPosicao(0, &extra);
    EXPECT_EQ(base.getAcorde(0)->getPosicoes().size(), 2);

    const AcordeComposto novo("B7", ColecaoPtr<PosicaoHarmonica>());
    // A chord added after loading goes at the end, not into sorted place, and its name is appended
    // with it.
    base.adicionarAcorde(&novo);
    EXPECT_EQ(base.getNomesAcordes(), (std::vector<std::string>{"Am", "C", "B7"}));
    EXPECT_EQ(base.getContador(), 2u); // the count is of the names read
    EXPECT_EQ(base.getAcorde(2)->getNome(), "B7");

    // Removing shifts the later chords and names down together, so indexes stay in step.
    base.removerAcorde(0);
    EXPECT_EQ(base.getNomesAcordes(), (std::vector<std::string>{"C", "B7"}));
    EXPECT_EQ(base.getAcorde(0)->getNome(), "C");
    EXPECT_EQ(base.getAcorde(1)->getNome(), "B7");
}

TEST_F(BaseAcordesTest, BadIndexesAndMissingArgumentsAreRefused) {
    carregar(registroC());
    const Posicao p("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    // Both the index before the first chord and the one past the last are refused, and the
    // exception carries the index.
    for (int indice : {-1, 1}) {
        try {
            base.getAcorde(indice);
            ADD_FAILURE() << indice;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(), "Indice inv\xE1lido");
            EXPECT_EQ(e.getIndice(), indice);
        }
        EXPECT_THROW(base.adicionarPosicao(indice, &p), OutOfBoundsException);
        EXPECT_THROW(base.removerAcorde(indice), OutOfBoundsException);
    }
    // Null arguments raise IllegalArgumentException and, like the bad indexes, leave the base
    // unchanged.
    EXPECT_THROW(base.adicionarPosicao(0, nullptr), IllegalArgumentException);
    EXPECT_THROW(base.adicionarAcorde(nullptr), IllegalArgumentException);
    EXPECT_EQ(base.getNomesAcordes(), (std::vector<std::string>{"C"}));
    EXPECT_EQ(base.getAcorde(0)->getPosicoes().size(), 1);
}

} // namespace
