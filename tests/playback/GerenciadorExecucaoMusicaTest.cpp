/*
 * Checks that montarEventos turns a song's chords, solos and track notes into per-tick events,
 * sends the track and song volumes to the device, and stores the followed track's generated solo
 * back into that track. The solo generator is a test lambda, so the stored solo shows the track as
 * it reached the generator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "TestSupport.h"
#include "TextoEvento.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "instruments/InstrumentoCordas.h"
#include "playback/GerenciadorExecucao.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOn.h"
#include "song/Musica.h"
#include "song/Trilha.h"

namespace {

using Textos = std::vector<std::string>;

const InstrumentoCordas violao("Viol\xE3o", "", 6, 12, 4, 24, {40, 45, 50, 55, 59, 64}, true);

// What montarEventos reads of a song: its sequences, its solos, its marks, its tracks, its end and
// its volume; and the followed track's display solo goes back into the track.
TEST(GerenciadorExecucaoMusicaTest, TheSongsPartsAreAssembledAndTheFollowedTracksSoloIsStored) {
    TestSupport::usarIdioma("English");
    FachadaGUIFake::Instalada fachada;
    fachada->instrumentoTrilhaSelecionado = 2;
    auto catalogo = std::make_shared<RecordingMidiCatalog>(1);
    SaidaMIDI saida(catalogo);
    GerenciadorExecucao gerenciador(&saida, []() -> const InstrumentoCordas& { return violao; });
    // The expected "soloOn 2/0" (note minus 40) means the first note reached the generator as 42:
    // the track's 30 was raised an octave first.
    gerenciador.setGeradorSolo([](const ColecaoPtr<EventoSequenciamentoMidi>& dobrada) {
        ColecaoPtr<EventoSolo> solo;
        const auto* on = dynamic_cast<const EventoNoteOnMidi*>(dobrada.getElement(0));
        solo.addElement(std::make_unique<EventoSoloOn>(on->getFrequencia() - 40, 0, on->getInstante(), 1, 120));
        return solo;
    });

    Musica musica;
    // Empties the default patterns and tempos so the expected list holds only the parts inserted
    // here.
    musica.getSequenciaPadroes().limpar();
    musica.getSequenciaAndamentos().limpar();
    PosicaoHarmonicaInstrumentoCordas c("C", std::vector<int>{-1, 3, 2, 0, 1, 0}, std::vector<int>{6, 3, 2, 0, 1, 0});
    musica.getSequenciaAcordes().inserir(Instante(1), &c);
    ColecaoEventoSolo solo;
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(5, 3, 6, 1, 120));
    // Instant 3 starts at tick 96 (instant 1 is tick 0, 48 ticks each), so the solo start at
    // offset 6 lands on tick 102.
    musica.getSequenciaSolos().inserir(PeriodoInstante(Instante(3), Instante(4)), solo);
    Trilha trilha;
    trilha.setCanal(2);
    trilha.setVolume(80);
    trilha.addEvento(std::make_unique<EventoNoteOnMidi>(0, 2, 30, 90));
    trilha.addEvento(std::make_unique<EventoNoteOffMidi>(10, 2, 30));
    musica.getMidi().addTrilha(&trilha);
    musica.setVolumeMusica(90);
    musica.setInstanteFim(Instante(4));
    // Drops the messages sent during setup, so only those of montarEventos are compared.
    catalogo->registro(saida.getIndiceDriver()).mensagens.clear();

    gerenciador.montarEventos(musica, 1);

    EXPECT_EQ(gerenciador.getDuracao(), 4 * 48);
    Textos todos;
    // The bound is inclusive, so events on the end tick itself are seen.
    for (int tick = 0; tick <= gerenciador.getDuracao(); ++tick) {
        for (const std::string& t : TextoEvento::descrever(gerenciador.getEventos(tick))) {
            todos.push_back(t);
        }
    }
    EXPECT_EQ(todos, (Textos{"acorde C@0", "soloOn 2/0@0", "noteOn 2:30@0", "noteOff 2:30@10", "acorde @96",
                             "soloOn 5/3@102"}));
    const ColecaoPtr<EventoSolo>& guardado = musica.getMidi().getTrilha(0)->getSolo().getEventos();
    ASSERT_EQ(guardado.size(), 1);
    EXPECT_EQ(TextoEvento::descrever(*guardado.getElement(0)), "soloOn 2/0@0");
    // Control change 7 (volume): the track's 80 on its channel 2, then the song's 90 on channel
    // 15.
    EXPECT_EQ(catalogo->registro(saida.getIndiceDriver()).mensagens,
              (std::vector<MensagemMidi>{{0xB2, 7, 80}, {0xBF, 7, 90}}));
}

} // namespace
