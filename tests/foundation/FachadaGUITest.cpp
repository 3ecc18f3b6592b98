/*
 * Tests the FachadaGUI singleton: the default facade refuses, shows nothing and returns zeros. A
 * FachadaGUIFake::Instalada guard swaps in a fake that records each call as text and answers from
 * a script. The silent facade comes back when the guard leaves scope.
 */
#include <gtest/gtest.h>

#include "FachadaGUIFake.h"

TEST(FachadaGUI, SilentFacadeAnswersNoAndShowsNothing) {
    EXPECT_FALSE(FachadaGUI::getInstance().confirmar("t", "m"));
    EXPECT_EQ(FachadaGUI::getInstance().getLinhaLetra(), 0);
    FachadaGUI::getInstance().mostrarMensagem("t", "m");
    // With no window, playback follows the instrument's accompaniment.
    EXPECT_EQ(FachadaGUI::getInstance().getInstrumentoTrilhaSelecionado(), 0);
}

TEST(FachadaGUI, InstalledFakeRecordsCallsAndAnswersFromItsScript) {
    {
        FachadaGUIFake::Instalada fake;
        // confirmar takes these answers in order: true first, then false.
        fake->respostas = {true, false};
        fake->linhaLetra = 7;
        EXPECT_EQ(FachadaGUI::getInstance().getLinhaLetra(), 7);
        // Empties the record so that only the three calls below are counted.
        fake->chamadas.clear();
        EXPECT_TRUE(FachadaGUI::getInstance().confirmar("Titulo", "Pergunta"));
        EXPECT_FALSE(FachadaGUI::getInstance().confirmar("Titulo", "Outra"));
        FachadaGUI::getInstance().mostrarSilabaGravada(1, 4, 2, Instante(9));
        EXPECT_EQ(fake->chamadas.size(), 3u);
        EXPECT_EQ(fake->chamadas[0], "confirmar(Titulo, Pergunta)");
        // chamadasDe picks calls by the start of their text, so "mostrarSilaba" finds
        // mostrarSilabaGravada.
        EXPECT_EQ(fake->chamadasDe("mostrarSilaba"), std::vector<std::string>{"mostrarSilabaGravada(1, 4, 2, 9)"});
    }
    // The guard put the silent facade back.
    EXPECT_FALSE(FachadaGUI::getInstance().confirmar("t", "m"));
}
