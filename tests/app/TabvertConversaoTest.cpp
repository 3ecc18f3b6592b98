// Converting every shared Guitar Pro file through the library's two exports, as the program does.

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "TestSupport.h"
#include "converter/ConversoresGP.h"
#include "converter/MusicLoaderFretwyn.h"
#include "converter/Tabvert.h"
#include "platform/dynlib/BibliotecaTabvert.h"
#include "songfile/GerenciadorPersistenciaMusica.h"

namespace {

// Splits a listing at each ** and keeps the text before it; text after the last separator is
// dropped, e.g. "a**b**" gives {"a", "b"}.
std::vector<std::string> separar(const std::string& texto) {
    std::vector<std::string> nomes;
    for (size_t inicio = 0, fim; (fim = texto.find("**", inicio)) != std::string::npos; inicio = fim + 2) {
        nomes.push_back(texto.substr(inicio, fim - inicio));
    }
    return nomes;
}

// The song file's text with the tracks numbered in order: track ids come from a counter of the
// process that made the song.
std::string texto(ConteudoMusica musica) {
    // The content is taken by value, so renumbering ids 0, 1, 2 and so on changes only this copy
    // while making texts from different processes comparable.
    for (int i = 0; i < musica.midi.getNumTrilhas(); ++i) {
        musica.midi.getTrilha(i)->setId(i);
    }
    return GerenciadorPersistenciaMusica::getInstance().gerarTexto(musica);
}

std::string pastaAtual() {
    char buffer[4096];
    // Gives an empty string when getcwd fails, for instance on a path longer than the buffer.
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

class TabvertConversao : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::usarIdioma("English"); }
    BibliotecaTabvert tabvert{TestPaths::programa()};
    TestSupport::PastaTemporaria pasta;
};

} // namespace

// Converts each track of each file twice, once through the library into the output file and once
// in process; reading the written file must give the same document text as the in-process
// conversion.
TEST_F(TabvertConversao, CadaArquivoCompartilhadoCadaTrilha) {
    int conversoes = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(TestPaths::dados("gp"))) {
        std::string extensao = entrada.path().extension().string();
        if (extensao != ".gp3" && extensao != ".gp4") {
            continue;
        }
        std::string nome = entrada.path().filename().string();
        // Conversion writes its output next to the input, so each file is copied into the
        // temporary folder first.
        std::string arquivo = pasta / nome;
        std::filesystem::copy_file(entrada.path(), arquivo);
        std::vector<std::string> trilhas = separar(tabvert.abrirEObterTrilhas(arquivo));
        ASSERT_FALSE(trilhas.empty()) << nome;
        for (int t = 0; t < static_cast<int>(trilhas.size()); ++t) {
            SCOPED_TRACE(nome + " track " + std::to_string(t));
            std::string saida = Tabvert::caminhoSaida(arquivo);
            // Deleting the output first means a conversion that writes nothing cannot be mistaken
            // for success by reading the previous track's file.
            std::filesystem::remove(saida);
            ASSERT_EQ(tabvert.converter(arquivo, t), 1);
            // What the program's reader opens is what the same conversion gives in this process.
            GerenciadorPersistenciaMusica& persistencia = GerenciadorPersistenciaMusica::getInstance();
            ConteudoMusica lido = GerenciadorPersistenciaMusica::conteudoDe(persistencia.abrirMusica(saida));
            auto conversor = ConversoresGP::criar(extensao, false);
            conversor->converter(arquivo, t);
            MusicLoaderFretwyn esperado;
            esperado.carregar(conversor.get());
            EXPECT_EQ(texto(lido), texto(esperado.getConteudo()));
            EXPECT_EQ(lido.solos.getTamanho(), conversor->getQuantidadeSolos());
            // The converted song holds at least one track fewer than the listing names.
            EXPECT_EQ(lido.midi.getNumTrilhas() <= static_cast<int>(trilhas.size()) - 1, true);
            ++conversoes;
        }
    }
    // More conversions than the 32 files shows that some file has several tracks.
    EXPECT_GT(conversoes, 32);
}

// An upper-case .GP4 extension still converts, the output takes the .fw3 suffix, and the process's
// working folder stays the same.
TEST_F(TabvertConversao, ExtensaoEmMaiusculasEPastaDeTrabalhoIntacta) {
    std::string arquivo = pasta / "SONG.GP4";
    std::filesystem::copy_file(TestPaths::dados("gp/pgp-chords.gp4"), arquivo);
    std::string antes = pastaAtual();
    EXPECT_FALSE(tabvert.abrirEObterTrilhas(arquivo).empty());
    EXPECT_EQ(tabvert.converter(arquivo, 0), 1);
    EXPECT_TRUE(std::filesystem::exists(pasta / "SONG.fw3"));
    EXPECT_EQ(pastaAtual(), antes);
}

// Out-of-range tracks (the count itself and -1), a truncated file, an output file given as input
// and a path in a missing folder must each return 0 and leave existing output files byte for byte.
TEST_F(TabvertConversao, FalhaResponde0ENaoTocaNoArquivoDeMusicaExistente) {
    std::string arquivo = pasta / "pgp-chords.gp4";
    std::filesystem::copy_file(TestPaths::dados("gp/pgp-chords.gp4"), arquivo);
    TestSupport::gravarArquivo(pasta / "pgp-chords.fw3", "the user's song");
    // The first 200 bytes of a real file: a start that reads well but is cut off.
    TestSupport::gravarArquivo(pasta / "cortado.gp4", TestSupport::lerArquivo(arquivo).substr(0, 200));
    TestSupport::gravarArquivo(pasta / "cortado.fw3", "another song");
    int trilhas = static_cast<int>(separar(tabvert.abrirEObterTrilhas(arquivo)).size());
    std::string antes = pastaAtual();
    EXPECT_EQ(tabvert.converter(arquivo, trilhas), 0);
    EXPECT_EQ(tabvert.converter(arquivo, -1), 0);
    EXPECT_EQ(tabvert.converter(pasta / "cortado.gp4", 0), 0);
    EXPECT_EQ(tabvert.converter(pasta / "pgp-chords.fw3", 0), 0);
    EXPECT_EQ(tabvert.converter(pasta / "falta/pgp-chords.gp4", 0), 0);
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "pgp-chords.fw3"), "the user's song");
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "cortado.fw3"), "another song");
    EXPECT_EQ(pastaAtual(), antes);
    // A file that converts replaces the old song file whole.
    EXPECT_EQ(tabvert.converter(arquivo, 0), 1);
    EXPECT_NE(TestSupport::lerArquivo(pasta / "pgp-chords.fw3"), "the user's song");
}
