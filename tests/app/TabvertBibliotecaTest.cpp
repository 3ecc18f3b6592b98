// The converter library as the program sees it: the built Tabvert.so, loaded through the
// program's loader by its absolute path.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "JsonValor.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "converter/ConversoresGP.h"
#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"
#include "platform/dynlib/BibliotecaDinamica.h"
#include "platform/dynlib/BibliotecaTabvert.h"

namespace {

// The path the program's loader uses: the library's file name inside the program folder.
std::string caminhoBiblioteca() { return TestPaths::programa(BibliotecaTabvert::nomeArquivo); }

// Collects the names the library defines and exports, by running nm on it; if nm cannot be
// started, the helper records a test failure and returns an empty set.
std::set<std::string> simbolosDefinidosExportados(const std::string& biblioteca) {
    std::set<std::string> nomes;
    // The quotes keep a path with spaces as one argument; --defined-only drops the symbols the
    // library only imports, and stderr is discarded so only symbol lines are parsed.
    std::string comando = "nm -D --defined-only '" + biblioteca + "' 2>/dev/null";
    FILE* saida = popen(comando.c_str(), "r");
    if (saida == nullptr) {
        ADD_FAILURE() << "cannot run nm";
        return nomes;
    }
    char linha[1024];
    while (fgets(linha, sizeof linha, saida) != nullptr) {
        std::istringstream campos(linha);
        std::string valor, tipo, nome;
        // nm prints value, type and name; a line with a blank value column reads the type into
        // valor and the name into tipo, leaving nome empty.
        campos >> valor >> tipo >> nome;
        if (nome.empty()) {
            nome = tipo; // symbols without a value
        }
        nomes.insert(nome);
    }
    // pclose returns nm's exit status, so a nonzero status means the set may be incomplete.
    EXPECT_EQ(pclose(saida), 0) << "nm failed on " << biblioteca;
    return nomes;
}

// The expected listing: the in-process reader's track names, each followed by the ** separator, so
// the text ends with a separator, e.g. "Lead**Bass**".
std::string nomesDoLeitor(const std::string& arquivo) {
    std::string texto;
    MusicaGP4 musica = GerenciadorPersistenciaGP4::getInstance().abrirMusica(arquivo);
    for (const TrackGP4& track : musica.getTracks()) {
        texto += track.getNome() + "**";
    }
    return texto;
}

} // namespace

// Any helper that leaks out of the library as a defined export makes the set differ from these two
// names.
TEST(TabvertBiblioteca, ExportaApenasAsDuasFuncoes) {
    EXPECT_EQ(simbolosDefinidosExportados(caminhoBiblioteca()),
              (std::set<std::string>{"_OpenAndGetTracks", "_Convert"}));
}

TEST(TabvertBiblioteca, CarregadaPeloCaminhoAbsolutoListaAsTrilhasEmOrdem) {
    BibliotecaTabvert tabvert(TestPaths::programa());
    EXPECT_EQ(tabvert.getCaminho(), caminhoBiblioteca());
    // The listing must be non-empty, so an empty expectation cannot pass trivially, and must equal
    // the reader's in track order.
    for (const char* nome : {"at-colors.gp4", "pgp-chords.gp4", "at-strings.gp4"}) {
        std::string arquivo = TestPaths::dados(std::string("gp/") + nome);
        std::string esperado = nomesDoLeitor(arquivo);
        ASSERT_FALSE(esperado.empty()) << nome;
        EXPECT_EQ(tabvert.abrirEObterTrilhas(arquivo), esperado) << nome;
    }
}

TEST(TabvertBiblioteca, ListaDeTrilhasVaziaParaOQueNaoLe) {
    BibliotecaTabvert tabvert(TestPaths::programa());
    TestSupport::PastaTemporaria pasta;
    TestSupport::gravarArquivo(pasta / "danificado.gp4", "FICHIER GUITAR PRO v4.06 nada mais");
    TestSupport::gravarArquivo(pasta / "musica.txt", "texto");
    // A truncated file, a missing one, a file of another kind and an empty path all give the empty
    // listing instead of raising.
    for (const std::string& caminho :
         {pasta / "danificado.gp4", pasta / "ausente.gp4", pasta / "musica.txt", std::string("")}) {
        EXPECT_EQ(tabvert.abrirEObterTrilhas(caminho), "") << caminho;
    }
}

TEST(TabvertBiblioteca, OCarregadorRecusaCaminhoRelativoBibliotecaAusenteESimboloAusente) {
    // The loader takes only absolute paths, so both a bare name and a ./ relative one are refused
    // before anything is loaded.
    EXPECT_THROW(BibliotecaDinamica("Tabvert.so"), IllegalArgumentException);
    EXPECT_THROW(BibliotecaDinamica("./Tabvert.so"), IllegalArgumentException);
    TestSupport::PastaTemporaria vazia;
    // An empty folder holds no library file; the next case has the file but not its two functions.
    EXPECT_THROW(BibliotecaTabvert{vazia.get()}, NotFoundException);
    // A library that is not Tabvert lacks its functions.
    TestSupport::gravarArquivo(vazia / "Tabvert.so", "not a library");
    EXPECT_THROW(BibliotecaTabvert{vazia.get()}, NotFoundException);
    BibliotecaDinamica biblioteca(caminhoBiblioteca());
    EXPECT_THROW(biblioteca.getSimbolo("main"), NotFoundException);
    EXPECT_NE(biblioteca.getSimbolo("_Convert"), nullptr);
}

// The listing function returns a pointer into one buffer of the library, so each call overwrites
// the last listing and a caller must copy the text before calling again.
TEST(TabvertBiblioteca, AListaDeTrilhasVemSempreDoMesmoBufferDaBiblioteca) {
    BibliotecaDinamica biblioteca(caminhoBiblioteca());
    auto trilhas = biblioteca.getFuncao<const char* (*)(const char*)>(BibliotecaTabvert::funcaoTrilhas);
    auto converter = biblioteca.getFuncao<int32_t (*)(const char*, int32_t)>(BibliotecaTabvert::funcaoConverter);
    const char* primeira = trilhas(TestPaths::dados("gp/at-colors.gp4").c_str());
    std::string copia = primeira;
    const char* segunda = trilhas(TestPaths::dados("gp/pgp-chords.gp4").c_str());
    EXPECT_EQ(primeira, segunda);
    EXPECT_NE(copia, std::string(segunda));
    // A null path gives an empty listing, and a null or non-file path with track 0 makes the
    // conversion return 0.
    EXPECT_STREQ(trilhas(nullptr), "");
    EXPECT_EQ(converter(nullptr, 0), 0);
    EXPECT_EQ(converter("ab", 0), 0);
}

TEST(TabvertBiblioteca, ListaAsTrilhasDeCadaArquivoGuitarProCompartilhado) {
    BibliotecaTabvert tabvert(TestPaths::programa());
    const JsonValor fatos = JsonValor::lerArquivo(TestPaths::dados("gp/facts.json"));
    int arquivos = 0;
    // Every .gp3 and .gp4 file in the data folder is checked against both the converter's track
    // names and the track count recorded in facts.json.
    for (const auto& entrada : std::filesystem::directory_iterator(TestPaths::dados("gp"))) {
        std::string nome = entrada.path().filename().string();
        if (entrada.path().extension() != ".gp3" && entrada.path().extension() != ".gp4") {
            continue;
        }
        ++arquivos;
        std::string texto = tabvert.abrirEObterTrilhas(entrada.path().string());
        std::unique_ptr<MusicConverterGP> conversor =
            ConversoresGP::criar(ConversoresGP::getExtensao(entrada.path().string()), false);
        std::string esperado;
        for (const std::string& trilha : conversor->getNomesTrilhas(entrada.path().string())) {
            esperado += trilha + "**";
        }
        EXPECT_EQ(texto, esperado) << nome;
        size_t separadores = 0;
        // The search restarts just past each match, so each name's closing ** counts once and the
        // count equals the number of tracks.
        for (size_t p = texto.find("**"); p != std::string::npos; p = texto.find("**", p + 2)) {
            ++separadores;
        }
        EXPECT_EQ(separadores, fatos[nome]["tracks"].tamanho()) << nome;
    }
    // The data folder holds 32 such files; adding or removing one changes this count.
    EXPECT_EQ(arquivos, 32);
}
