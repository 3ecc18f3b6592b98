/*
 * Plays the four-bar song end to end. GerenciadorExecucao builds the events, SequenciadorMusica
 * feeds them to FretwynHandler on a manually advanced clock, and SaidaMIDI sends them to a
 * FluidSynth device without audio. After each tick the test renders one tick's worth of frames, so
 * the sound lines up with the song's ticks. Each bar must then have audible RMS, and after the
 * sequencer stops the synthesizer must fall silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "CatalogoRenderizacao.h"
#include "FachadaGUIFake.h"
#include "MusicaQuatroCompassos.h"
#include "platform/midi/FluidSynthDevice.h"
#include "playback/FretwynHandler.h"
#include "playback/GerenciadorExecucao.h"
#include "playback/ManualTickClock.h"
#include "playback/SaidaMIDI.h"
#include "playback/SequenciadorMusica.h"

namespace {

using Cancao = MusicaQuatroCompassos;

// Renders the synthesizer's next frames, both channels mixed, onto the end of som.
void renderizar(FluidSynthDevice& sintetizador, int quadros, std::vector<float>& som) {
    std::vector<float> esquerdo(quadros), direito(quadros);
    sintetizador.renderizar(esquerdo.data(), direito.data(), quadros);
    for (int i = 0; i < quadros; ++i) {
        som.push_back((esquerdo[i] + direito[i]) / 2);
    }
}

double rms(const std::vector<float>& som, size_t inicio, size_t fim) {
    double soma = 0;
    for (size_t i = inicio; i < fim; ++i) {
        soma += static_cast<double>(som[i]) * som[i];
    }
    return std::sqrt(soma / static_cast<double>(fim - inicio));
}

float pico(const std::vector<float>& som) {
    float maior = 0;
    for (float amostra : som) {
        maior = std::max(maior, std::abs(amostra));
    }
    return maior;
}

TEST(ReproducaoMusicaSom, TheSongOfFourBarsSoundsInEveryBarThroughTheSynthesizerAndEndsSilent) {
    FachadaGUIFake::Instalada fachada;
    auto catalogo = std::make_shared<CatalogoRenderizacao>();
    SaidaMIDI saida(catalogo);
    ASSERT_TRUE(saida.isAberta());
    FluidSynthDevice& sintetizador = *catalogo->sintetizador;
    saida.setInstrumento(Cancao::canal, Cancao::violao().getSom());

    Cancao musica;
    GerenciadorExecucao gerenciador(&saida, &Cancao::violao);
    gerenciador.montarEventos(musica.musica(), 1);
    FretwynHandler handler(Cancao::canal, &saida, &Cancao::violao);
    auto proprio = std::make_unique<ManualTickClock>();
    ManualTickClock& relogio = *proprio;
    SequenciadorMusica sequenciador(std::move(proprio));
    sequenciador.setFonteEventos(&gerenciador);
    sequenciador.setHandler(&handler);
    sequenciador.setAndamento(Cancao::andamento);
    sequenciador.setPosicao(0);
    sequenciador.iniciar();

    // Between two ticks the synthesizer plays one tick's length at the song's tempo.
    const double quadrosPorTick = sintetizador.taxaAmostragem() * 60.0 / (Cancao::andamento * 48.0);
    std::vector<float> som;
    // devidos carries the fraction between ticks so no frames are lost. At 459.375 per tick, eight
    // ticks render 459, 459, 460, 459, 459, 460, 459, 460, exactly 3675.
    double devidos = 0;
    // Runs getDuracao() + 1 ticks, and each avancar must deliver exactly one.
    for (int tick = 0; tick <= gerenciador.getDuracao(); ++tick) {
        ASSERT_EQ(relogio.avancar(), 1);
        devidos += quadrosPorTick;
        int quadros = static_cast<int>(devidos);
        devidos -= quadros;
        renderizar(sintetizador, quadros, som);
    }
    sequenciador.parar();

    // Bar boundaries are truncated from the exact frame count, so the 0.005 RMS floor only asks
    // that each bar hold sound.
    const size_t quadrosCompasso = static_cast<size_t>(quadrosPorTick * Cancao::ticksCompasso);
    for (int c = 0; c < Cancao::compassos; ++c) {
        EXPECT_GT(rms(som, c * quadrosCompasso, (c + 1) * quadrosCompasso), 0.005) << "bar " << c + 1;
    }
    std::vector<float> depois;
    // The first two seconds after stopping let released notes fade and are discarded; only the
    // next half second must peak below 1e-4.
    renderizar(sintetizador, static_cast<int>(sintetizador.taxaAmostragem() * 2), depois);
    std::vector<float> fim;
    renderizar(sintetizador, static_cast<int>(sintetizador.taxaAmostragem() / 2), fim);
    EXPECT_LT(pico(fim), 1e-4f);
}

} // namespace
