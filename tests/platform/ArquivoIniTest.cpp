/*
 * Checks ArquivoIni in both directions: ler turns INI text into sections and keys that getValor
 * looks up, and setValor plus gerar build text that ler can read back. The reading cases pin down
 * line ends, trimming, case-insensitive lookup and which duplicates win.
 */
#include <gtest/gtest.h>

#include "platform/ini/ArquivoIni.h"

TEST(ArquivoIni, ReadsAsTheProfileFunctionsDo) {
    // A lone "\r", "\n" and "\r\n" all end a line here. A key before any section is not found
    // later, and neither is a line starting with ';' or a line without '='. A repeated [GERAL]
    // header adds nothing to the section.
    const ArquivoIni ini = ArquivoIni::ler("; comentario=1\r\n"
                                           "solta=0\n"
                                           "[Geral]\r\n"
                                           "  Volume =  70  \r"
                                           "volume=80\n"
                                           "semIgual\n"
                                           "vazio=\n"
                                           "texto=Viol\xE3o Padr\xE3o\n"
                                           "[outra]\n"
                                           "x=1\n"
                                           "[GERAL]\n"
                                           "tarde=2\n");
    struct Caso {
        std::string secao;
        std::string chave;
        std::optional<std::string> valor;
    };
    // Lookups ignore case in both section and key, and the first "volume" wins over the later 80,
    // with its spaces trimmed to give 70.
    const Caso casos[] = {
        {"geral", "volume", "70"},
        {"GERAL", "VOLUME", "70"},
        {"geral", "vazio", ""},
        {"geral", "texto", "Viol\xE3o Padr\xE3o"},
        {"geral", "semIgual", std::nullopt},
        {"geral", "tarde", std::nullopt},
        {"outra", "x", "1"},
        {"", "solta", std::nullopt},
        {"geral", "; comentario", std::nullopt},
        {"nada", "x", std::nullopt},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(ini.getValor(caso.secao, caso.chave), caso.valor) << caso.secao << "/" << caso.chave;
    }
    // The three-argument getValor returns its third argument when the key is absent.
    EXPECT_EQ(ini.getValor("geral", "falta", "padrao"), "padrao");
}

TEST(ArquivoIni, WritesSectionsAndKeysInTheOrderTheyWereSet) {
    ArquivoIni ini;
    ini.setValor("geral", "b", "1");
    ini.setValor("geral", "a", "-1");
    ini.setValor("outra", "c", "x");
    ini.setValor("GERAL", "B", "2");
    // gerar ends lines with CRLF. The upper-case setValor replaced b's value in place and kept the
    // spelling and position of b's first setting.
    EXPECT_EQ(ini.gerar(), "[geral]\r\nb=2\r\na=-1\r\n[outra]\r\nc=x\r\n");
    EXPECT_EQ(ArquivoIni::ler(ini.gerar()).getValor("geral", "a"), "-1");
    // A path that cannot be read gives an empty ArquivoIni without throwing, so gerar returns "".
    EXPECT_EQ(ArquivoIni::lerArquivo("/nao/existe.ini").gerar(), "");
}
