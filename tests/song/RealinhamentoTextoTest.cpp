/*
 * Checks the opposite direction of realignment, in which the lyrics' chord lines are edited to
 * follow a list of chord names. calcularSequenciaEdicao turns the lyrics' current names into the
 * target list as a script of insertions, removals and replacements. aplicarSequenciaEdicaoTexto
 * then carries that script out on the chord lines, choosing a column and a line for each new name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseRitmosTeste.h"
#include "LetraTeste.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "song/GerenciadorMusica.h"

namespace {

using LetraTeste::Posicoes;
using Nomes = std::vector<std::string>;

// The lyrics' chord lines made to follow the given chord names.
void seguir(Letra& letra, const Nomes& nomes) {
    GerenciadorMusica::aplicarSequenciaEdicaoTexto(
        letra, GerenciadorMusica::calcularSequenciaEdicao(letra.getNomesAcordes(), nomes));
}

} // namespace

TEST(RealinhamentoTexto, InsertedChordGoesHalfwayBetweenItsNeighbours) {
    Letra letra = LetraTeste::letraDe({"C       G", "la la la"});
    seguir(letra, {"C", "Am", "G"});
    // Am is inserted between C at column 0 and G at column 8, so it goes to column 4; the lyric
    // line is untouched.
    EXPECT_EQ(LetraTeste::acordes(letra, 0), (Posicoes{{0, "C"}, {4, "Am"}, {8, "G"}}));
    EXPECT_EQ(LetraTeste::linhas(letra)[1], "la la la");
}

TEST(RealinhamentoTexto, RemovalsAndReplacementsKeepTheOtherColumns) {
    Letra letra = LetraTeste::letraDe({"C   Am7   F", "", "G    E"});
    seguir(letra, {"C", "Am", "F", "E"});
    // Am7 becomes Am at its own column 4 and G is removed from the second chord line, while E
    // keeps column 5.
    EXPECT_EQ(LetraTeste::acordes(letra, 0), (Posicoes{{0, "C"}, {4, "Am"}, {10, "F"}}));
    EXPECT_EQ(LetraTeste::acordes(letra, 1), (Posicoes{{5, "E"}}));
}

// Without chords in the lyrics the first name opens line 0 and the others follow 25 columns apart,
// two to a line, as a line holds at most 50 characters.
TEST(RealinhamentoTexto, ChordsIntoEmptyLyricsFillLinesTwoAtATime) {
    Letra letra;
    seguir(letra, {"C", "G", "Am", "F", "D"});
    EXPECT_EQ(LetraTeste::acordes(letra, 0), (Posicoes{{0, "C"}, {25, "G"}}));
    EXPECT_EQ(LetraTeste::acordes(letra, 1), (Posicoes{{0, "Am"}, {25, "F"}}));
    EXPECT_EQ(LetraTeste::acordes(letra, 2), (Posicoes{{0, "D"}}));
    EXPECT_EQ(letra.getNomesAcordes(), (Nomes{"C", "G", "Am", "F", "D"}));
}

TEST(RealinhamentoTexto, ANameLongerThanALineStaysAloneOnItsLine) {
    const std::string longo(60, 'X');
    Letra letra = LetraTeste::letraDe({"C"});
    // The script is built by hand: one insertion after position 0 with a name of 60 characters,
    // more than a line holds, so it opens a second pair alone.
    GerenciadorMusica::aplicarSequenciaEdicaoTexto(letra, SequenciaEdicao(4, {PassoEdicao(0, PassoEdicao::INSERIR, longo)}));
    EXPECT_EQ(LetraTeste::acordes(letra, 0), (Posicoes{{0, "C"}}));
    EXPECT_EQ(LetraTeste::acordes(letra, 1), (Posicoes{{0, longo}}));
    EXPECT_EQ(letra.getNumPares(), 2);
}

TEST(RealinhamentoTexto, TheCurrentSongsLyricsFollowItsChordSequence) {
    BaseRitmosTeste::usar();
    GerenciadorMusica& g = GerenciadorMusica::getInstance();
    g.setMusica(Musica());
    Musica& m = g.getMusica();
    int chave = 0x100;
    for (const auto& [t, nome] : std::vector<std::pair<int, std::string>>{{1, "C"}, {3, "Am"}, {5, "G"}}) {
        PosicaoHarmonicaInstrumentoCordas v(nome, chave++);
        m.getSequenciaAcordes().inserir(t, &v);
    }
    m.getLetra().setLinha(0, "C       G");
    m.getLetra().setLinha(1, "la la la");
    const int tamanhoAntes = m.getSequenciaAcordes().getTamanho();

    // Only the lyrics change: the chord sequence keeps its three chords.
    EXPECT_TRUE(g.realinharAcordesTexto());

    EXPECT_EQ(LetraTeste::acordes(m.getLetra(), 0), (Posicoes{{0, "C"}, {4, "Am"}, {8, "G"}}));
    EXPECT_EQ(m.getSequenciaAcordes().getTamanho(), tamanhoAntes);
    // Leaves an empty song in the singleton for later tests.
    g.setMusica(Musica());
}
