/*
 * Checks the language files: both languages are listed with English first, every text key the
 * program asks for exists in each, texts use Windows-1252 bytes, each language names its own chord
 * dictionary, and each flag picture decodes at 30 by 20. The keys come from scanning the sources
 * for literal getTexto calls, plus a list kept in a data file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"

namespace {

using Chave = std::pair<std::string, std::string>;

// The section and key of every getTexto("section", "key") call written in the program's sources.
std::set<Chave> chavesNasFontes() {
    // Matches only calls whose section and key are both string literals; keys built at run time
    // are covered only through the listed file.
    const std::regex chamada(R"re(getTexto\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))re");
    std::set<Chave> chaves;
    for (const char* pasta : {"foundation", "song", "chords", "instruments", "songfile", "playback", "shell", "tabs",
                              "editors", "dialogs", "gpreader", "converter", "app", "platform"}) {
        const std::filesystem::path raiz = TestPaths::fonte(pasta);
        // A folder missing from the source tree is skipped rather than treated as an error.
        if (!std::filesystem::exists(raiz)) {
            continue;
        }
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz)) {
            const auto extensao = entrada.path().extension();
            if (extensao != ".cpp" && extensao != ".h") {
                continue;
            }
            const std::string texto = TestSupport::lerArquivo(entrada.path().string());
            for (std::sregex_iterator it(texto.begin(), texto.end(), chamada), fim; it != fim; ++it) {
                chaves.emplace((*it)[1], (*it)[2]);
            }
        }
    }
    return chaves;
}

std::set<Chave> chavesListadas() {
    std::set<Chave> chaves;
    std::ifstream lista(TestPaths::dados("chaves-idioma.txt"));
    std::string linha;
    while (std::getline(lista, linha)) {
        // Blank lines and lines starting with # are ignored; every other line is section/key,
        // split at its first slash.
        if (linha.empty() || linha[0] == '#') {
            continue;
        }
        auto barra = linha.find('/');
        chaves.emplace(linha.substr(0, barra), linha.substr(barra + 1));
    }
    return chaves;
}

// The second name holds a Windows-1252 byte, spelled as the language manager reports it.
const char* const idiomas[] = {"English", "Portugu\xEAs (Brasil)"};

} // namespace

TEST(ArquivosIdioma, BothLanguagesAreListedFirstEnglish) {
    TestSupport::usarIdioma("English");
    EXPECT_EQ(GerenciadorIdiomas::getInstance().getNomesIdiomas(), (std::vector<std::string>{idiomas[0], idiomas[1]}));
}

TEST(ArquivosIdioma, EveryKeyTheProgramLooksUpExistsInBothLanguages) {
    std::set<Chave> chaves = chavesNasFontes();
    // Guards against a scan that matched nothing, which would let the check below pass with no
    // keys at all.
    ASSERT_TRUE(chaves.count({"exception", "parseError"})) << "the scan of the sources found nothing";
    const auto listadas = chavesListadas();
    ASSERT_GT(listadas.size(), 20u);
    chaves.insert(listadas.begin(), listadas.end());
    for (const char* nome : idiomas) {
        TestSupport::usarIdioma(nome);
        const Idioma* idioma = GerenciadorIdiomas::getInstance().getIdioma();
        ASSERT_NE(idioma, nullptr);
        for (const auto& [secao, chave] : chaves) {
            EXPECT_TRUE(idioma->temChave(secao, chave)) << nome << " lacks " << secao << "/" << chave;
        }
        // Both languages must report the same application code.
        EXPECT_EQ(idioma->getTexto("EspecificacaoIdioma", "codAplicacao"), "Fretwyn1.0");
    }
}

TEST(ArquivosIdioma, TextsAreWindows1252AndEachLanguageNamesItsOwnChordDictionary) {
    TestSupport::usarIdioma(idiomas[1]);
    auto& gerenciador = GerenciadorIdiomas::getInstance();
    EXPECT_EQ(gerenciador.getTexto("instrumentos", "violaoPadrao"), "Viol\xE3o Padr\xE3o");
    const std::string dicionarioBr = gerenciador.getTexto("parametros", "nomeArquivoBaseAcordes");
    TestSupport::usarIdioma(idiomas[0]);
    // Switching back to English must give a different dictionary name, and the Portuguese one must
    // not be empty.
    EXPECT_NE(gerenciador.getTexto("parametros", "nomeArquivoBaseAcordes"), dicionarioBr);
    EXPECT_FALSE(dicionarioBr.empty());
}

TEST(ArquivosIdioma, PicturesOfBothLanguagesDecode) {
    for (const char* nome : idiomas) {
        TestSupport::usarIdioma(nome);
        auto imagem = GerenciadorIdiomas::getInstance().getImagem("geral", "imgBandeira");
        ASSERT_NE(imagem, nullptr) << nome;
        EXPECT_EQ(imagem->getLargura(), 30);
        EXPECT_EQ(imagem->getAltura(), 20);
    }
}
