#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "MusicaQuatroCompassos.h"
#include "playback/FretwynHandler.h"
#include "playback/GerenciadorExecucao.h"
#include "playback/ManualTickClock.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "playback/SequenciadorMusica.h"

namespace {

using Cancao = MusicaQuatroCompassos;

// A note start as it reached the device.
struct Nota {
    int tick;
    int nota;
    int velocidade;
};

// The song of four bars assembled, then played tick by tick on the manual clock into a recording
// device, as the transport would play it from the start.
class ReproducaoMusicaTest : public ::testing::Test {
protected:
    ReproducaoMusicaTest()
        : catalogo(std::make_shared<RecordingMidiCatalog>(1)), saida(catalogo),
          gerenciador(&saida, &Cancao::violao), handler(Cancao::canal, &saida, &Cancao::violao) {
        auto proprio = std::make_unique<ManualTickClock>();
        relogio = proprio.get();
        sequenciador = std::make_unique<SequenciadorMusica>(std::move(proprio));
        sequenciador->setFonteEventos(&gerenciador);
        sequenciador->setHandler(&handler);
    }

    // Plays every tick of the song, its length included (the last strum ends there).
    void tocar() {
        gerenciador.montarEventos(musica.musica(), 1);
        sequenciador->setAndamento(Cancao::andamento);
        sequenciador->setPosicao(0);
        fachada->chamadas.clear();
        mensagens().clear();
        sequenciador->iniciar();
        for (int tick = 0; tick <= gerenciador.getDuracao(); ++tick) {
            mensagens().clear();
            ASSERT_EQ(relogio->avancar(), 1);
            for (const MensagemMidi& m : mensagens()) {
                EXPECT_EQ(m.status, 0x90 + Cancao::canal) << "tick " << tick;
                if (m.dado2 > 0) {
                    inicios.push_back({tick, m.dado1, m.dado2});
                    soando.insert(m.dado1);
                } else {
                    soando.erase(m.dado1);
                }
            }
        }
        sequenciador->parar();
    }
    std::vector<MensagemMidi>& mensagens() { return catalogo->registro(saida.getIndiceDriver()).mensagens; }

    FachadaGUIFake::Instalada fachada;
    std::shared_ptr<RecordingMidiCatalog> catalogo;
    SaidaMIDI saida;
    Cancao musica;
    GerenciadorExecucao gerenciador;
    FretwynHandler handler;
    ManualTickClock* relogio;
    std::unique_ptr<SequenciadorMusica> sequenciador;
    std::vector<Nota> inicios;
    std::set<int> soando;
};

TEST_F(ReproducaoMusicaTest, EachBarStrumsItsChordsNotesOnTheAccompanimentChannelAndNothingIsLeftSounding) {
    tocar();
    EXPECT_EQ(gerenciador.getDuracao(), Cancao::compassos * Cancao::ticksCompasso);
    std::map<int, std::vector<Nota>> porCompasso;
    for (const Nota& n : inicios) {
        porCompasso[n.tick / Cancao::ticksCompasso].push_back(n);
    }
    ASSERT_EQ(porCompasso.size(), static_cast<size_t>(Cancao::compassos));
    for (int c = 0; c < Cancao::compassos; ++c) {
        const Cancao::Acorde& acorde = Cancao::acordes()[c];
        const std::vector<Nota>& notas = porCompasso[c];
        // The bar opens with a downstroke: the thumb on tick 0, then rows 1, 2 and 3, one tick apart.
        ASSERT_GE(notas.size(), 4u) << acorde.nome;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(notas[i].tick, c * Cancao::ticksCompasso + i) << acorde.nome;
            EXPECT_EQ(notas[i].nota, acorde.notasDedilhadas[i]) << acorde.nome;
        }
        // The groove has twenty strokes a bar, all on the chord's strings.
        EXPECT_EQ(notas.size(), 20u) << acorde.nome;
        std::set<int> tocadas;
        for (const Nota& n : notas) {
            tocadas.insert(n.nota);
        }
        EXPECT_EQ(tocadas, std::set<int>(acorde.notasDedilhadas.begin(), acorde.notasDedilhadas.end()))
            << acorde.nome;
    }
    EXPECT_TRUE(soando.empty()) << *soando.begin();
}

TEST_F(ReproducaoMusicaTest, TheTempoChordsAndSyllablesReachTheWindows) {
    tocar();
    EXPECT_EQ(fachada->chamadasDe("setAndamento"), (std::vector<std::string>{"setAndamento(100)"}));
    EXPECT_EQ(fachada->chamadasDe("selecionarSilaba"),
              (std::vector<std::string>{"selecionarSilaba(0)", "selecionarSilaba(384)"}));
    EXPECT_EQ(fachada->chamadasDe("mostrarAcorde"),
              (std::vector<std::string>{"mostrarAcorde(1, posicao, 0, 0, [6 5 1 2 3 4])",
                                        "mostrarAcorde(5, posicao, 7, 0, [5 6 1 2 3 4])",
                                        "mostrarAcorde(9, posicao, 9, 0, [6 5 1 2 3 4])",
                                        "mostrarAcorde(13, posicao, 5, 0, [5 6 1 2 3 4])"}));
    // Every slot start moves the bar and beat display.
    EXPECT_EQ(fachada->chamadasDe("atualizarCompasso").size(),
              static_cast<size_t>(Cancao::compassos * 4 + 1));
}

} // namespace
