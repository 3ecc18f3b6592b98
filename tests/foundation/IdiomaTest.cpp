/*
 * Tests language files. Idioma::deTexto reads section/key text, and pictures are JPEG byte ranges
 * in a separate data file. GerenciadorIdiomas lists the .idm files in the program folder and loads
 * one by name or index. It reports problems through an installed InterfaceIdiomas. The Idiomas
 * fixture installs InterfaceGravada, which writes messages and chooser calls into the fixture's
 * vectors and answers from its deque. TearDown removes it and resets the folder.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "TestSupport.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Idioma.h"
#include "foundation/PastaPrograma.h"

namespace {

// The exact texts the manager shows; tests compare whole message lists against them.
const std::string avisoCorrompido = "The file of the language you have selected is corrupted. Try to reinstall your "
                                    "software.\nIf the problem persist, please contact us.";
const std::string semArquivos = "No language files were found. Please, reinstall your software.";
const std::string naoEncontrado = "The language you have selected was not found. Please, select another one.";
const std::string nenhumEscolhido = "The application could not be initialized because no language was selected.";

// Records the messages, answers the chooser from a script.
struct InterfaceGravada : InterfaceIdiomas {
    // These point at fixture members; TearDown uninstalls the interface before the fixture goes
    // away.
    std::vector<std::string>* mensagens;
    std::vector<std::vector<std::string>>* escolhas;
    std::deque<int>* respostas;
    void mostrarMensagem(const std::string& titulo, const std::string& mensagem) override {
        EXPECT_EQ(titulo, "Internationalization");
        mensagens->push_back(mensagem);
    }
    // Records the names with the current index appended as a last string. An empty script answers
    // -1.
    int escolherIdioma(const std::vector<std::string>& nomes, int indiceAtual) override {
        escolhas->push_back(nomes);
        escolhas->back().push_back(std::to_string(indiceAtual));
        if (respostas->empty()) {
            return -1;
        }
        int r = respostas->front();
        respostas->pop_front();
        return r;
    }
};

// Writes the header section; the default code is one the manager accepts, and tests pass other
// codes to have a file refused.
std::string cabecalho(const std::string& nome, const std::string& codigo = "Fretwyn1.0") {
    return "[EspecificacaoIdioma]\r\nnomeIdioma=" + nome + "\r\ncodAplicacao=" + codigo + "\r\n";
}

struct Idiomas : ::testing::Test {
    void SetUp() override {
        // Made before the recording interface goes in, so only the listings of the test are seen.
        GerenciadorIdiomas::getInstance();
        auto interface = std::make_unique<InterfaceGravada>();
        interface->mensagens = &mensagens;
        interface->escolhas = &escolhas;
        interface->respostas = &respostas;
        GerenciadorIdiomas::instalarInterface(std::move(interface));
        PastaPrograma::definir(pasta.get());
    }
    void TearDown() override {
        GerenciadorIdiomas::instalarInterface(nullptr);
        PastaPrograma::definir("");
    }
    // Lists the folder's files again.
    GerenciadorIdiomas& listar() {
        // reiniciar lists the folder again, so files written after SetUp are seen.
        GerenciadorIdiomas::getInstance().reiniciar();
        return GerenciadorIdiomas::getInstance();
    }
    void criarIdiomas() {
        // a, b and h are usable. The others have a wrong code, an empty name, a hidden name, an
        // uppercase extension, or are a directory.
        TestSupport::gravarArquivo(pasta / "b.idm", cabecalho("Beta") + "[geral]\r\nx=beta\r\n");
        TestSupport::gravarArquivo(pasta / "a.idm", cabecalho("English") + "[geral]\r\nx=english\r\n");
        TestSupport::gravarArquivo(pasta / "c.idm", cabecalho("Errado", "Fretwyn1.01"));
        TestSupport::gravarArquivo(pasta / "d.idm", cabecalho(""));
        TestSupport::gravarArquivo(pasta / ".e.idm", cabecalho("Oculto"));
        TestSupport::gravarArquivo(pasta / "g.IDM", cabecalho("Maiusculo"));
        std::filesystem::create_directory(pasta / "f.idm");
        // The header is read as INI: names without regard to case, values trimmed.
        TestSupport::gravarArquivo(pasta / "h.idm", "[especificacaoidioma]\n NomeIdioma =  Gamma \nCODAPLICACAO=Fretwyn1.0\n");
    }

    TestSupport::PastaTemporaria pasta;
    std::vector<std::string> mensagens;
    std::vector<std::vector<std::string>> escolhas;
    std::deque<int> respostas;
};

} // namespace

TEST(Idioma, LineRulesOfTheTextFile) {
    struct Caso {
        std::string texto;
        std::string secao;
        std::string chave;
        std::string valor;
    };
    const Caso casos[] = {
        {"[geral\r\nx=1", "gera", "x", "1"},
        {"[geral]\nnomeAplicacao=A=B", "geral", "nomeAplicacao", "A=B"},
        {"[geral]\rv=Linha1#Linha2", "geral", "v", "Linha1\r\nLinha2"},
        {"[geral]\n   chave=valor", "geral", "chave", ""},
        {"[geral]\n   chave=valor", "geral", "   chave", "valo"},
        {"[geral]\nchave=valor   ", "geral", "chave", "valor  "},
        {"[geral]\nchave=valor  ", "geral", "chave", "valor  "},
        {"\t[geral]  \n\n  \r\nk=v", "geral", "k", "v"},
        {"[geral]\na=1\n[outra]\nb=2\n[geral]\na=3\nc=4", "geral", "a", "1"},
        {"[geral]\na=1\n[outra]\nb=2\n[geral]\na=3\nc=4", "geral", "c", ""},
        {"[geral]\na=1\n[outra]\nb=2\n[geral]\na=3\nc=4", "outra", "b", "2"},
        {"[geral]\nk=1\nk=2", "geral", "k", "1"},
        {"[geral]\nchave=x", "geral", "Chave", ""},
        {"[Geral]\nchave=x", "geral", "chave", ""},
        {"[s]\n;comentario=x", "s", ";comentario", "x"},
        {"[s]\nsemIgual", "s", "", "semIgual"},
        {"antes=1\n[s]\n", "", "antes", ""},
        {"[s]\nk=1", "nada", "k", ""},
        {"[s]\nk=", "s", "k", ""},
        {std::string("[s]\nk=a\0b", 9), "s", "k", std::string("a\0b", 3)},
    };
    for (const auto& caso : casos) {
        // Each case gives text, section, key and expected value. Lookups match names with case,
        // the first occurrence wins, "#" in a value becomes CRLF, and a NUL byte is kept.
        EXPECT_EQ(Idioma::deTexto(caso.texto)->getTexto(caso.secao, caso.chave), caso.valor)
            << caso.texto << " -> " << caso.secao << "/" << caso.chave;
    }
    auto idioma = Idioma::deTexto("[s]\nk=\n");
    // temChave tells a key with an empty value apart from a missing key.
    EXPECT_TRUE(idioma->temChave("s", "k"));
    EXPECT_FALSE(idioma->temChave("s", "j"));
    EXPECT_EQ(Idioma::deTexto(cabecalho("Portugu\xEAs (Brasil)"))->getNomeIdioma(), "Portugu\xEAs (Brasil)");
}

TEST_F(Idiomas, PicturesAreReadFromTheirRangeAndBadEntriesWarnOnce) {
    // A 4x3 RGB picture with every byte 200, stored after 4 junk bytes so that an entry of
    // "4,size" points at it.
    std::vector<uint8_t> rgb(4 * 3 * 3, 200);
    const std::string jpeg = ImagemJpeg::codificar(4, 3, rgb);
    ASSERT_FALSE(jpeg.empty());
    const std::string dat = "lixo" + jpeg + "nao e jpeg";
    TestSupport::gravarArquivo(pasta / "x.dat", dat);
    const std::string n = std::to_string(jpeg.size());
    // The bad entries have no comma, a range past the end, a start past the end, a negative start,
    // letters, a blank after the comma, bytes that are not JPEG, and a length too large to read.
    auto idioma = Idioma::deTexto("[img]\nvazia=\nboa=4," + n + "\nsemVirgula=123\nforaDoArquivo=4," +
                                      std::to_string(dat.size()) + "\nalemDoFim=" + std::to_string(dat.size() + 10) +
                                      ",1\nnegativa=-1,5\nletras=a,b\ncomBranco=4, " + n + "\nnaoJpeg=" +
                                      std::to_string(4 + jpeg.size()) + ",10\nenorme=0,99999999999999999999\n",
                                  pasta / "x.dat");
    // An empty value or a missing key gives null without any warning.
    EXPECT_EQ(idioma->getImagem("img", "vazia"), nullptr);
    EXPECT_EQ(idioma->getImagem("img", "ausente"), nullptr);
    EXPECT_TRUE(mensagens.empty());

    auto imagem = idioma->getImagem("img", "boa");
    ASSERT_NE(imagem, nullptr);
    EXPECT_EQ(imagem->getLargura(), 4);
    EXPECT_EQ(imagem->getAltura(), 3);
    EXPECT_EQ(imagem->getPixels().size(), 4u * 3u * 3u);
    // JPEG is lossy, so the decoded byte is only near 200.
    EXPECT_NEAR(imagem->getPixels()[0], 200, 3);

    for (const std::string chave : {"semVirgula", "foraDoArquivo", "alemDoFim", "negativa", "letras", "comBranco",
                                    "naoJpeg", "enorme"}) {
        EXPECT_EQ(idioma->getImagem("img", chave), nullptr) << chave;
    }
    // Eight bad entries give a single corruption warning, and the good entry still loads
    // afterwards.
    EXPECT_EQ(mensagens, std::vector<std::string>{avisoCorrompido});
    EXPECT_NE(idioma->getImagem("img", "boa"), nullptr);

    // A picture file that is missing is a damaged language too.
    auto semArquivo = Idioma::deTexto("[img]\nboa=0,10\n", pasta / "nada.dat");
    EXPECT_EQ(semArquivo->getImagem("img", "boa"), nullptr);
    // A new Idioma warns again: 1 earlier warning + 1 = 2.
    EXPECT_EQ(mensagens.size(), 2u);
}

TEST_F(Idiomas, ListsTheUsableLanguageFilesInFileNameOrder) {
    criarIdiomas();
    auto& idiomas = listar();
    // Order follows the file names a, b, h, not the language names.
    EXPECT_EQ(idiomas.getNomesIdiomas(), (std::vector<std::string>{"English", "Beta", "Gamma"}));
    // Listing loads no language, so lookups give empty text until one is selected.
    EXPECT_FALSE(idiomas.isIdiomaCarregado());
    EXPECT_EQ(idiomas.getTexto("geral", "x"), "");
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(idiomas.selecionarPrimeiroIdioma());
    EXPECT_EQ(idiomas.getIdioma()->getNomeIdioma(), "English");
}

TEST_F(Idiomas, SelectingByNameIgnoresCase) {
    criarIdiomas();
    auto& idiomas = listar();
    Idioma* idioma = idiomas.selecionarIdioma("english");
    ASSERT_NE(idioma, nullptr);
    EXPECT_EQ(idioma, idiomas.getIdioma());
    EXPECT_EQ(idiomas.getTexto("geral", "x"), "english");
    // English is first in the list, so its index is 0.
    EXPECT_EQ(idiomas.getIndiceAtual(), 0);
    Idioma* beta = idiomas.selecionarIdioma("BETA");
    EXPECT_EQ(beta, idiomas.getIdioma());
    EXPECT_EQ(idiomas.getTexto("geral", "x"), "beta");
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(Idiomas, UnknownNameLetsTheUserChoose) {
    criarIdiomas();
    auto& idiomas = listar();
    // Loading index 0 first makes the chooser receive 0 as the current index.
    idiomas.carregarIdioma(0);
    respostas = {1};
    ASSERT_NE(idiomas.selecionarIdioma("Klingon"), nullptr);
    EXPECT_EQ(idiomas.getTexto("geral", "x"), "beta");
    EXPECT_EQ(mensagens, std::vector<std::string>{naoEncontrado});
    EXPECT_EQ(escolhas, (std::vector<std::vector<std::string>>{{"English", "Beta", "Gamma", "0"}}));
    EXPECT_FALSE(GerenciadorIdiomas::getInterface().isTerminando());
}

TEST_F(Idiomas, ChoosingNothingEndsTheProgram) {
    criarIdiomas();
    auto& idiomas = listar();
    idiomas.carregarIdioma(1);
    // -1 and 3, one past the three names, both count as no choice.
    for (int resposta : {-1, 3}) {
        mensagens.clear();
        respostas = {resposta};
        EXPECT_EQ(idiomas.selecionarIdioma("Klingon"), nullptr);
        EXPECT_EQ(mensagens.front(), naoEncontrado);
        EXPECT_TRUE(GerenciadorIdiomas::getInterface().isTerminando());
        // The language loaded before stays.
        EXPECT_EQ(idiomas.getTexto("geral", "x"), "beta");
    }
}

TEST_F(Idiomas, NoLanguageFileSaysSoAndEnds) {
    // The code differs only in case and is refused, so the code is compared exactly.
    TestSupport::gravarArquivo(pasta / "c.idm", cabecalho("Errado", "fretwyn1.0"));
    auto& idiomas = listar();
    EXPECT_TRUE(idiomas.getNomesIdiomas().empty());
    EXPECT_EQ(mensagens, std::vector<std::string>{semArquivos});
    EXPECT_TRUE(GerenciadorIdiomas::getInterface().isTerminando());
    EXPECT_EQ(idiomas.selecionarIdioma("English"), nullptr);
    // With nothing listed, the chooser gets no names and -1 as the current index.
    EXPECT_EQ(escolhas, (std::vector<std::vector<std::string>>{{"-1"}}));
    // Already ending: the last message is not shown again.
    EXPECT_EQ(mensagens, (std::vector<std::string>{semArquivos, naoEncontrado}));
    EXPECT_FALSE(idiomas.selecionarPrimeiroIdioma());
}

TEST_F(Idiomas, LoadingByIndex) {
    criarIdiomas();
    auto& idiomas = listar();
    Idioma* primeiro = idiomas.carregarIdioma(0);
    ASSERT_NE(primeiro, nullptr);
    // Loading the same index again returns the same object.
    EXPECT_EQ(idiomas.carregarIdioma(0), primeiro);
    // 3 is one past the list and -1 is below it; both give null and keep the current language.
    EXPECT_EQ(idiomas.carregarIdioma(3), nullptr);
    EXPECT_EQ(idiomas.carregarIdioma(-1), nullptr);
    EXPECT_EQ(idiomas.getIdioma(), primeiro);
    // A file gone since the listing: the error reaches the caller, the language stays.
    std::filesystem::remove(pasta / "b.idm");
    EXPECT_THROW(idiomas.carregarIdioma(1), FileNotFoundException);
    EXPECT_EQ(idiomas.getIdioma(), primeiro);
    // The failed load leaves the index of the language loaded before.
    EXPECT_EQ(idiomas.getIndiceAtual(), 0);
}
