/*
 * Tests the FluidSynth MIDI device and the system MIDI catalog. The synthesizer tests take a
 * device without audio through CatalogoRenderizacao, play it through SaidaMIDI and render frames
 * directly. They then measure the sound by peak, RMS and the strongest frequency of a radix-2 FFT.
 * Other tests cover opening without an audio device or SoundFont, choosing the SoundFont by
 * environment variable, and catalog indexing, where -1 and 0 both give the synthesizer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "CatalogoRenderizacao.h"
#include "platform/midi/FluidSynthDevice.h"
#include "platform/midi/SystemMidiCatalog.h"
#include "playback/SaidaMIDI.h"

namespace {

constexpr int canalAcompanhamento = 15;
constexpr int A4 = 69;
constexpr int frequenciaA4 = 440;


std::vector<float> renderizar(FluidSynthDevice& sintetizador, double segundos) {
    // Frames are seconds times the rate, truncated: 0.5 s at 44100 gives 22050. The two channels
    // are then averaged into the left vector, which is returned as mono.
    int quadros = static_cast<int>(segundos * sintetizador.taxaAmostragem());
    std::vector<float> esquerdo(quadros), direito(quadros);
    sintetizador.renderizar(esquerdo.data(), direito.data(), quadros);
    for (int i = 0; i < quadros; ++i) {
        esquerdo[i] = (esquerdo[i] + direito[i]) / 2;
    }
    return esquerdo;
}

float pico(const std::vector<float>& som) {
    float maior = 0;
    for (float amostra : som) {
        maior = std::max(maior, std::abs(amostra));
    }
    return maior;
}

double rms(const std::vector<float>& som) {
    double soma = 0;
    for (float amostra : som) {
        soma += static_cast<double>(amostra) * amostra;
    }
    return std::sqrt(soma / static_cast<double>(som.size()));
}

// The frequency of the strongest bin of a Hann-windowed spectrum of the first 2^15 samples.
double frequenciaMaisForte(const std::vector<float>& som, double taxa) {
    // n is 32768; a shorter sound is zero-padded and a longer one is cut to its first n samples.
    const size_t n = 1 << 15;
    std::vector<std::complex<double>> x(n);
    for (size_t i = 0; i < n && i < som.size(); ++i) {
        double janela = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (n - 1));
        x[i] = som[i] * janela;
    }
    // Puts x into bit-reversed index order, with j tracking i's reversed index by incrementing
    // from the top bit, so the butterflies below can work in place.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    // Each pass merges transforms of size tamanho/2 into size tamanho, with w stepping through the
    // tamanho-th roots of unity.
    for (size_t tamanho = 2; tamanho <= n; tamanho <<= 1) {
        std::complex<double> passo = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(tamanho));
        for (size_t inicio = 0; inicio < n; inicio += tamanho) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < tamanho / 2; ++k) {
                std::complex<double> a = x[inicio + k], b = x[inicio + k + tamanho / 2] * w;
                x[inicio + k] = a + b;
                x[inicio + k + tamanho / 2] = a - b;
                w *= passo;
            }
        }
    }
    // Searches bins 1 to n/2 − 1, skipping DC and the mirrored upper half; on a tie the lower bin
    // wins.
    size_t melhor = 1;
    for (size_t k = 1; k < n / 2; ++k) {
        if (std::abs(x[k]) > std::abs(x[melhor])) {
            melhor = k;
        }
    }
    // At 44100, bin 327 gives 327 × 44100 / 32768 ≈ 440.08 Hz. Bins lie about 1.35 Hz apart, well
    // inside the 1% tolerance used below.
    return static_cast<double>(melhor) * taxa / static_cast<double>(n);
}

TEST(FluidSynthDevice, TheATakenThroughTheOutputSoundsAtFourHundredFortyHertzAndStopsAfterTheReset) {
    auto catalogo = std::make_shared<CatalogoRenderizacao>();
    SaidaMIDI saida(catalogo);
    ASSERT_TRUE(saida.isAberta());
    // The device pointer is read only once the output reports open.
    FluidSynthDevice& sintetizador = *catalogo->sintetizador;
    EXPECT_FALSE(sintetizador.temAudio());

    saida.tocarNota(canalAcompanhamento, 100, A4);
    std::vector<float> nota = renderizar(sintetizador, 1.0);
    ASSERT_GT(pico(nota), 0.01f);
    // A 1% tolerance allows 4.4 Hz either side of 440.
    EXPECT_NEAR(frequenciaMaisForte(nota, sintetizador.taxaAmostragem()), frequenciaA4, frequenciaA4 * 0.01);

    saida.resetar();
    renderizar(sintetizador, 2.0);  // the release of the ended note
    // Only the half second after the two-second release must peak below 1e-4.
    EXPECT_LT(pico(renderizar(sintetizador, 0.5)), 1e-4f);
}

TEST(FluidSynthDevice, AResetKeepsTheChannelVolume) {
    // Each level comes from a fresh catalog and output, so the two measures share no synthesizer
    // state. The volume is set before resetar, and volume 32 must give under 30% of the RMS at
    // 127.
    auto nivel = [](int volume) {
        auto catalogo = std::make_shared<CatalogoRenderizacao>();
        SaidaMIDI saida(catalogo);
        saida.setVolumeCanal(canalAcompanhamento, volume);
        saida.resetar();
        saida.tocarNota(canalAcompanhamento, 100, A4);
        return rms(renderizar(*catalogo->sintetizador, 0.5));
    };
    double cheio = nivel(127);
    ASSERT_GT(cheio, 0.001);
    EXPECT_LT(nivel(32), cheio * 0.3);
}

TEST(FluidSynthDevice, ItOpensWithoutAnyAudioDevice) {
    // Whether or not this machine has audio: nothing is played, so a desktop hears nothing.
    FluidSynthDevice desktop;
    EXPECT_TRUE(desktop.open());
    desktop.close();
    EXPECT_FALSE(desktop.isOpen());
}

TEST(FluidSynthDevice, AMissingSoundFontDoesNotOpen) {
    FluidSynthDevice sintetizador("/nonexistent/none.sf2", FluidSynthDevice::Audio::nenhum);
    EXPECT_FALSE(sintetizador.open());
    EXPECT_FALSE(sintetizador.isOpen());
    // send is still called on a synthesizer that failed to open, and the test only needs it to
    // return.
    sintetizador.send(0x9F, A4, 100);
}

TEST(FluidSynthDevice, TheSoundFontCanBeChosenThroughTheEnvironment) {
    struct Caso {
        const char* valor;
        std::string esperado;
    };
    // setenv overwrites the previous case's value. An empty value and an unset variable both fall
    // back to the default path, and the variable is cleared at the end for later tests.
    for (const Caso& caso : {Caso{"/tmp/other.sf2", "/tmp/other.sf2"},
                             Caso{"", "/usr/share/sounds/sf2/default-GM.sf2"},
                             Caso{nullptr, "/usr/share/sounds/sf2/default-GM.sf2"}}) {
        if (caso.valor) {
            setenv(FluidSynthDevice::variavelSoundFont, caso.valor, 1);
        } else {
            unsetenv(FluidSynthDevice::variavelSoundFont);
        }
        EXPECT_EQ(FluidSynthDevice::soundFontPadrao(), caso.esperado);
    }
    unsetenv(FluidSynthDevice::variavelSoundFont);
}

TEST(SystemMidiCatalog, TheSynthesizerIsDeviceMinusOneAndZeroAndPortsFollow) {
    SystemMidiCatalog catalogo;
    ASSERT_GE(catalogo.count(), 1);
    // Indices -1 and 0 both name and create the synthesizer; count() itself and -2 are out of
    // range, giving nullopt and null.
    for (int indice : {-1, 0}) {
        EXPECT_EQ(catalogo.name(indice), std::string(FluidSynthDevice::nomeSintetizador));
        std::unique_ptr<MidiDevice> dispositivo = catalogo.create(indice);
        ASSERT_TRUE(dispositivo);
        EXPECT_NE(dynamic_cast<FluidSynthDevice*>(dispositivo.get()), nullptr);
    }
    EXPECT_EQ(catalogo.name(catalogo.count()), std::nullopt);
    EXPECT_EQ(catalogo.create(catalogo.count()), nullptr);
    EXPECT_EQ(catalogo.create(-2), nullptr);
}

TEST(SystemMidiCatalog, TheInstalledOutputOpensTheSynthesizerFirst) {
    // The installed catalog is global, so install(nullptr) clears it at the end. With it, the
    // output starts on driver -1, the synthesizer, which is also first in the driver names.
    SystemMidiCatalog::install();
    SaidaMIDI saida(MidiDeviceCatalog::getInstalled());
    EXPECT_TRUE(saida.isAberta());
    EXPECT_EQ(saida.getIndiceDriver(), -1);
    EXPECT_EQ(saida.getNomesDrivers().front(), FluidSynthDevice::nomeSintetizador);
    saida.setDriver(0);
    EXPECT_EQ(saida.getIndiceDriver(), 0);
    MidiDeviceCatalog::install(nullptr);
}

} // namespace
