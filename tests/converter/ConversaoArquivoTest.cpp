// The conversion pipeline with a stand-in writer.

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "FonteTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "converter/Tabvert.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"

namespace {

// A writer that records what it was given and writes a short text through the safe write.
class EscritorTeste : public FonteTeste {
public:
    // Names of the calls received, in order. The tests expect carregar then salvar, or nothing at
    // all when a conversion is refused or throws.
    std::vector<std::string> chamadas;
    // Solo-0 event count read at carregar; -1 until then.
    int solos = -1;

    void carregar(IMusicConverter* origem) override {
        chamadas.push_back("carregar");
        // The count comes from the converter handed in, so the text salvar writes shows the
        // converted song reached the writer.
        solos = origem->getQuantidadeEventosSolo(0);
    }
    bool salvar(const std::string& caminho) override {
        chamadas.push_back("salvar");
        // Writes through EscritaSegura, so simularFalhaApos can make this write fail and the test
        // can check that the earlier song file survives.
        EscritaSegura::gravar(caminho, "song with " + std::to_string(solos) + " solo events");
        return true;
    }
    // The output extension. The tests expect outputs to end in .fw3, and they expect a .fw3 input
    // to be refused.
    std::string getExtensoes() const override { return ".fw3"; }
};

std::string pastaAtual() {
    char buffer[4096];
    // Returns an empty string if getcwd fails, for example when the path does not fit the
    // 4096-byte buffer.
    return getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
}

class ConversaoArquivo : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        // Copies the two data files into the temporary folder, so every output is written beside
        // the copies and never beside the shared data.
        for (const char* nome : {"pgp-chords.gp4", "at-notes.gp3"}) {
            TestSupport::gravarArquivo(pasta / nome, TestSupport::lerArquivo(TestPaths::dados(std::string("gp/") + nome)));
        }
    }

    TestSupport::PastaTemporaria pasta;
    // Shared writer for tests that convert through one writer. The loops declare their own writer
    // so that each conversion's call list starts empty.
    EscritorTeste escritor;
};

} // namespace

TEST_F(ConversaoArquivo, EscreveOArquivoDeMusicaAoLadoEmQualquerCaixaDaExtensao) {
    // Copies with upper-case and mixed-case extensions check that the extension is recognised in
    // any case.
    TestSupport::gravarArquivo(pasta / "SONG.GP4", TestSupport::lerArquivo(pasta / "pgp-chords.gp4"));
    TestSupport::gravarArquivo(pasta / "Tune.Gp3", TestSupport::lerArquivo(pasta / "at-notes.gp3"));
    for (const char* nome : {"pgp-chords.gp4", "SONG.GP4", "at-notes.gp3", "Tune.Gp3"}) {
        EscritorTeste escritor;
        std::string entrada = pasta / nome;
        ASSERT_TRUE(Tabvert::converterArquivo(entrada, 0, escritor)) << nome;
        EXPECT_EQ(escritor.chamadas, (std::vector<std::string>{"carregar", "salvar"})) << nome;
        EXPECT_GT(escritor.solos, 0) << nome;
        // The output path comes from Tabvert::caminhoSaida. The check after the loop shows that
        // SONG.GP4 gives a SONG.fw3 beside it.
        std::string saida = Tabvert::caminhoSaida(entrada);
        EXPECT_EQ(TestSupport::lerArquivo(saida), "song with " + std::to_string(escritor.solos) + " solo events");
    }
    EXPECT_FALSE(TestSupport::lerArquivo(pasta / "SONG.fw3").empty());
}

TEST_F(ConversaoArquivo, ConversaoRecusadaNaoTocaEmNada) {
    TestSupport::gravarArquivo(pasta / "musica.fw3", "a song file");
    TestSupport::gravarArquivo(pasta / "notas.txt", "text");
    TestSupport::gravarArquivo(pasta / "notas.fw3", "another song file");
    // Every entry must be refused before the writer sees it. The entries are a .fw3 input, an
    // unknown extension, a missing folder, a path with no folder and a name with no extension.
    const std::string recusados[] = {
        pasta / "musica.fw3",            // a song file is never converted onto itself
        pasta / "notas.txt",             // not a Guitar Pro file
        pasta / "falta/pgp-chords.gp4",  // no such folder
        "pgp-chords.gp4",                // no folder part
        pasta / "semextensao",
    };
    for (const std::string& entrada : recusados) {
        EscritorTeste escritor;
        EXPECT_FALSE(Tabvert::converterArquivo(entrada, 0, escritor)) << entrada;
        EXPECT_TRUE(escritor.chamadas.empty()) << entrada;
    }
    // The existing song files keep their content. This includes notas.fw3, which shares its name
    // with the refused notas.txt, and the missing folder is never created.
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "musica.fw3"), "a song file");
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "notas.fw3"), "another song file");
    EXPECT_FALSE(std::filesystem::exists(pasta / "falta"));
}

TEST_F(ConversaoArquivo, FalhaNoCaminhoDeixaOArquivoDeMusicaExistenteComoEstava) {
    TestSupport::gravarArquivo(pasta / "pgp-chords.fw3", "the song as the user saved it");
    // Only the first 300 bytes of the song are kept, so reading the file fails part way.
    TestSupport::gravarArquivo(pasta / "danificado.gp4", TestSupport::lerArquivo(pasta / "pgp-chords.gp4").substr(0, 300));
    TestSupport::gravarArquivo(pasta / "danificado.fw3", "kept too");
    // A track index outside the file, and a file cut short.
    EXPECT_THROW(Tabvert::converterArquivo(pasta / "pgp-chords.gp4", 99, escritor), DException);
    EXPECT_THROW(Tabvert::converterArquivo(pasta / "pgp-chords.gp4", -1, escritor), DException);
    EXPECT_THROW(Tabvert::converterArquivo(pasta / "danificado.gp4", 0, escritor), DException);
    EXPECT_TRUE(escritor.chamadas.empty());
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "pgp-chords.fw3"), "the song as the user saved it");
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "danificado.fw3"), "kept too");
    // A writer that fails half way leaves the previous song file whole.
    EscritaSegura::simularFalhaApos(4);
    EXPECT_THROW(Tabvert::converterArquivo(pasta / "pgp-chords.gp4", 0, escritor), PermissionDeniedException);
    EscritaSegura::simularFalhaApos(-1);
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "pgp-chords.fw3"), "the song as the user saved it");
}

TEST_F(ConversaoArquivo, APastaDeTrabalhoFicaComoEstava) {
    std::string antes = pastaAtual();
    // A successful conversion and one that throws must both leave the process's working directory
    // unchanged.
    EXPECT_TRUE(Tabvert::converterArquivo(pasta / "pgp-chords.gp4", 0, escritor));
    EXPECT_EQ(pastaAtual(), antes);
    EXPECT_THROW(Tabvert::converterArquivo(pasta / "pgp-chords.gp4", 42, escritor), DException);
    EXPECT_EQ(pastaAtual(), antes);
}
