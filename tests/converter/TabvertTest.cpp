/*
 * Tests Tabvert's helpers: the song file path made from a Guitar Pro path, the joined text of
 * track names, and reading track names from a file.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "TestSupport.h"
#include "converter/Tabvert.h"
#include "foundation/DException.h"

TEST(Tabvert, CaminhoDoArquivoDeMusica) {
    EXPECT_EQ(Tabvert::caminhoSaida("/pasta/Tune.gp4"), "/pasta/Tune.fw3");
    EXPECT_EQ(Tabvert::caminhoSaida("/pasta/SONG.GP3"), "/pasta/SONG.fw3");
    // The last three characters are swapped for fw3 whatever they are, so "abc" becomes "fw3" and
    // a shorter path throws.
    EXPECT_EQ(Tabvert::caminhoSaida("abc"), "fw3");
    EXPECT_THROW(Tabvert::caminhoSaida("ab"), OutOfBoundsException);
}

TEST(Tabvert, NomesDasTrilhasCadaUmSeguidoDeDoisAsteriscos) {
    EXPECT_EQ(Tabvert::juntarNomesTrilhas({}), "");
    EXPECT_EQ(Tabvert::juntarNomesTrilhas({"Guitar", "Bass", "Drums"}), "Guitar**Bass**Drums**");
    EXPECT_EQ(Tabvert::juntarNomesTrilhas({"", "Bass"}), "**Bass**");
    // The caller splits at "**": a star of a name must not start a name of its own.
    std::vector<std::string> nomes = {"Lead ** solo", "Rhythm*", "*x*", "Bass"};
    std::string texto = Tabvert::juntarNomesTrilhas(nomes);
    // Each name is followed by "**" and every star inside a name becomes "+", so no separator can
    // appear within a name.
    EXPECT_EQ(texto, "Lead ++ solo**Rhythm+**+x+**Bass**");
    std::vector<std::string> partes;
    // Splits at each "**" the way a reader of the joined text would; four names must give four
    // pieces.
    for (size_t inicio = 0, fim; (fim = texto.find("**", inicio)) != std::string::npos; inicio = fim + 2) {
        partes.push_back(texto.substr(inicio, fim - inicio));
    }
    ASSERT_EQ(partes.size(), nomes.size());
    EXPECT_EQ(partes[3], "Bass");
}

TEST(Tabvert, ListaAsTrilhasEmQualquerCaixaDaExtensao) {
    std::vector<std::string> nomes = Tabvert::listarTrilhas(TestPaths::dados("gp/at-colors.gp4"));
    ASSERT_GT(nomes.size(), 1u);
    TestSupport::PastaTemporaria pasta;
    TestSupport::gravarArquivo(pasta / "SONG.GP4", TestSupport::lerArquivo(TestPaths::dados("gp/at-colors.gp4")));
    EXPECT_EQ(Tabvert::listarTrilhas(pasta / "SONG.GP4"), nomes);
    TestSupport::gravarArquivo(pasta / "song.Gp3", TestSupport::lerArquivo(TestPaths::dados("gp/at-notes.gp3")));
    // The extension matches in any letter case; a file that is not Guitar Pro gives an empty list
    // rather than an exception.
    EXPECT_EQ(Tabvert::listarTrilhas(pasta / "song.Gp3"), std::vector<std::string>{"Track 1"});
    EXPECT_TRUE(Tabvert::listarTrilhas(TestPaths::dados("gp/facts.json")).empty());
}
