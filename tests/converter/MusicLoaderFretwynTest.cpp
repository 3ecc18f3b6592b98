/*
 * Tests for MusicLoaderFretwyn: a new loader starts from a default song, and carregar fills its
 * ConteudoMusica from any IMusicConverter, here the FonteTeste fake or another loader. Source
 * times come in ticks and the song keeps them as slots; every expected slot below fits ticks / 48
 * + 1, so tick 200 lands in slot 5 and a 768-tick song ends at slot 17. The loader also answers as
 * a source itself, turning slots back into ticks, and it saves and reopens song files through the
 * persistence manager. Language and instrument state live in process-wide singletons, which the
 * fixture and some tests set.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FonteTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "converter/EventoAcordeImpl.h"
#include "converter/EventoAndamentoImpl.h"
#include "converter/EventoMIDIImpl.h"
#include "converter/EventoSoloOffImpl.h"
#include "converter/EventoSoloOnImpl.h"
#include "converter/InstrumentoImpl.h"
#include "converter/MusicLoaderFretwyn.h"
#include "converter/PadraoFretwyn.h"
#include "converter/EventoSoloImpl.h"
#include "converter/TrilhaImpl.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/GerenciadorRitmos.h"
#include "instruments/Ritmo.h"
#include "songfile/GerenciadorPersistenciaMusica.h"

namespace {

// Every finger is 0 and every value is -1, one per fret entry, so only the tick, name and frets
// carry test data.
std::unique_ptr<IEventoAcorde> acorde(int ticks, const std::string& nome, std::vector<int> casas) {
    std::vector<int> dedos(casas.size(), 0);
    std::vector<int> valores(casas.size(), -1);
    return std::make_unique<EventoAcordeImpl>(ticks, nome, casas, dedos, valores);
}

// Each array is {tick, status, data1, data2} for one MIDI event; the track's volume argument is
// always 100.
std::unique_ptr<ITrilhaMIDI> trilha(const std::string& nome, int canal, int programa,
                                    std::vector<std::array<int, 4>> eventos) {
    ITrilhaMIDI::Eventos lista;
    for (auto [t, status, d1, d2] : eventos) {
        lista.push_back(std::make_unique<EventoMIDIImpl>(t, status, d1, d2));
    }
    return std::make_unique<TrilhaImpl>(nome, canal, programa, 100, std::move(lista));
}

class MusicLoaderFretwynTeste : public ::testing::Test {
protected:
    // Texts taken from the language files follow the language manager's singleton, so each test
    // starts from English whatever language an earlier test chose.
    void SetUp() override { TestSupport::usarIdioma("English"); }
};

} // namespace

// A loader that has loaded nothing holds the default song: key C, 4 beats and 4 chords per
// measure, end at slot 4, one tempo of 120 at slot 1, the first pattern of the first rhythm, and
// no chords.
TEST_F(MusicLoaderFretwynTeste, MusicaNovaComOPrimeiroPadraoDaBase) {
    MusicLoaderFretwyn loader;
    const ConteudoMusica& m = loader.getConteudo();
    EXPECT_EQ(m.tonalidade, "C");
    EXPECT_EQ(m.batidasCompasso, 4);
    EXPECT_EQ(m.acordesCompasso, 4);
    EXPECT_EQ(m.instanteFim, 4);
    ASSERT_EQ(m.andamentos.getTamanho(), 1);
    EXPECT_EQ(m.andamentos.getIndexador(0), Instante(1));
    EXPECT_EQ(m.andamentos.getElementoPosicao(0), 120);
    ASSERT_EQ(m.padroes.getTamanho(), 1);
    EXPECT_EQ(m.padroes.getElementoPosicao(0), *GerenciadorRitmos::getInstance().getRitmo(0)->getPadrao(0));
    EXPECT_EQ(m.acordes.getTamanho(), 0);
}

TEST_F(MusicLoaderFretwynTeste, CarregaTextosTemposEAcordesNasPosicoes) {
    FonteTeste fonte;
    fonte.titulo = "T / S";
    fonte.autor = "A";
    fonte.interprete = "I";
    fonte.comentario = "C";
    fonte.copyright = "(c)";
    fonte.tonalidade = "F#";
    fonte.batidas = 3;
    fonte.acordesCompasso = 3;
    fonte.duracaoTicks = 768;
    // Ticks 0 and 47 both give slot 1 (47 / 48 = 0, plus 1), 96 gives slot 3 and 144 gives slot 4;
    // the null entry must be passed over without failing.
    fonte.acordes.push_back(acorde(0, "C", {0, 1, 0, 2, 3, -1}));
    fonte.acordes.push_back(nullptr);
    fonte.acordes.push_back(acorde(47, "Am", {0, 1, 2, 2, 0, -1})); // same slot: replaces C
    fonte.acordes.push_back(acorde(96, "G", {3, 0, 0, 0, 2, 3}));
    fonte.acordes.push_back(acorde(144, "X", {20, 20, 20, 20, 20, 20})); // cannot be kept
    fonte.andamentos.push_back(std::make_unique<EventoAndamentoImpl>(0, 90));
    fonte.andamentos.push_back(std::make_unique<EventoAndamentoImpl>(200, 110));
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    const ConteudoMusica& m = loader.getConteudo();
    EXPECT_EQ(m.nome, "T / S");
    EXPECT_EQ(m.autor, "A");
    EXPECT_EQ(m.interprete, "I");
    EXPECT_EQ(m.comentario, "C");
    EXPECT_EQ(m.copyright, "(c)");
    EXPECT_EQ(m.tonalidade, "F#");
    EXPECT_EQ(m.batidasCompasso, 3);
    EXPECT_EQ(m.acordesCompasso, 3);
    // 768 ticks / 48 = 16, plus 1, gives slot 17.
    EXPECT_EQ(m.instanteFim, 17);
    ASSERT_EQ(m.acordes.getTamanho(), 2);
    EXPECT_EQ(m.acordes.getIndexador(0), Instante(1));
    EXPECT_EQ(m.acordes.getElementoPosicao(0)->getNome(), "Am");
    EXPECT_EQ(m.acordes.getIndexador(1), Instante(3));
    auto* g = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(m.acordes.getElementoPosicao(1));
    ASSERT_NE(g, nullptr);
    // The stored frets are the source's in reverse order: {3, 0, 0, 0, 2, 3} becomes {3, 2, 0, 0,
    // 0, 3}.
    EXPECT_EQ(g->getCasas(), (std::vector<int>{3, 2, 0, 0, 0, 3}));
    ASSERT_EQ(m.andamentos.getTamanho(), 2);
    // The tempo at tick 200 lands in slot 5 (200 / 48 = 4, plus 1); the one at tick 0 is in slot
    // 1.
    EXPECT_EQ(m.andamentos.getIndexador(1), Instante(5));
    EXPECT_EQ(m.andamentos.getElementoPosicao(1), 110);
    // The source has no pattern: the new song's stays.
    EXPECT_EQ(m.padroes.getTamanho(), 1);
}

// Loading an empty source drops the default song's single tempo instead of keeping it, and a zero
// duration gives end slot 1.
TEST_F(MusicLoaderFretwynTeste, SemTempoNemAcordeNaFonte) {
    FonteTeste fonte;
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    EXPECT_EQ(loader.getConteudo().andamentos.getTamanho(), 0);
    EXPECT_EQ(loader.getConteudo().acordes.getTamanho(), 0);
    EXPECT_EQ(loader.getConteudo().instanteFim, 1);
}

TEST_F(MusicLoaderFretwynTeste, AcordesComAsCordasDoInstrumento) {
    FonteTeste fonte;
    fonte.instrumento = std::make_unique<InstrumentoImpl>("Ukulele", "", 4, 12, 4, 24, 100,
                                                          std::vector<int>{67, 60, 64, 69});
    fonte.acordes.push_back(acorde(0, "C", {3, 0, 0, 0, 0, 0}));
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    ASSERT_EQ(loader.getConteudo().acordes.getTamanho(), 1);
    auto* c = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(loader.getConteudo().acordes.getElementoPosicao(0));
    ASSERT_NE(c, nullptr);
    // Only as many frets as the instrument has strings are kept, and the result fits the first
    // four entries reversed: {3, 0, 0, 0} becomes {0, 0, 0, 3}.
    EXPECT_EQ(c->getCasas(), (std::vector<int>{0, 0, 0, 3}));
    // The instrument manager's current instrument is the source's, not a standard one.
    EXPECT_EQ(GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getName(), "Ukulele");
    // The instrument manager is a singleton, so this source's instrument stays current for the
    // tests that run after this one.
    EXPECT_FALSE(GerenciadorInstrumentos::getInstance().getInstrumentoAtual().isPadrao());
}

// Sixteen tracks, with track 3 left without events; each of the others holds a program change, a
// controller, a pitch bend and one note.
TEST_F(MusicLoaderFretwynTeste, TrilhasMidiDasQuinzePrimeirasComEventos) {
    FonteTeste fonte;
    for (int i = 0; i < 16; ++i) {
        std::vector<std::array<int, 4>> eventos;
        if (i != 3) {
            eventos = {{0, 0xC0, 25, 0}, {0, 0xB0, 7, 0}, {0, 0xE0, 0, 64}, {48, 0x90, 60, 95}, {96, 0x80, 60, 0}};
        }
        fonte.trilhas.push_back(trilha("T" + std::to_string(i), i % 16, 30 + i, eventos));
    }
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    std::vector<int> esperados;
    for (int i = 0; i < 15; ++i) {
        esperados.push_back(i);
    }
    // Only the first fifteen indexes, 0 to 14, are read, once each and in order; the sixteenth
    // track is never asked for.
    EXPECT_EQ(fonte.trilhasPedidas, esperados);
    const MusicaMidi& midi = loader.getConteudo().midi;
    ASSERT_EQ(midi.getNumTrilhas(), 14); // 0 to 14 without the empty track 3
    const Trilha* t = midi.getTrilha(3); // the source's track 4
    EXPECT_EQ(t->getNomeTrilha(), "T4");
    // Program 30 + 4 and channel 4 come from the source's track; the volume is 70 although the
    // track was built with 100.
    EXPECT_EQ(t->getNumInstrumento(), 34);
    EXPECT_EQ(t->getCanal(), 4);
    EXPECT_EQ(t->getVolume(), 70);
    // All five events are kept, the ones that are not notes included.
    EXPECT_EQ(t->getEventos().size(), 5);
}

TEST_F(MusicLoaderFretwynTeste, SolosComPeriodoETemposDesdeOInicio) {
    FonteTeste fonte;
    // Three solos: solo 0 spans ticks 960 to 1008, solo 1 has one event and solo 2 has none.
    fonte.solos.resize(3);
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(960, 2, 4, 1, 95));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOffImpl>(984, 2, 4));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(1008, 3, 5, 2, 64));
    fonte.solos[1].push_back(std::make_unique<EventoSoloOnImpl>(100, 0, 0, 0, 64));
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    const auto& solos = loader.getConteudo().solos;
    ASSERT_EQ(solos.getTamanho(), 3);
    // Solo 0 runs from slot 21 (960 / 48 = 20, plus 1) to slot 22 (1008 / 48 = 21, plus 1).
    ASSERT_TRUE(solos.existeIndexador(PeriodoInstante(21, 22)));
    EXPECT_EQ(solos.getElemento(PeriodoInstante(21, 22)).getNumEventos(), 3);
    EXPECT_TRUE(solos.existeIndexador(PeriodoInstante(3, -1)));  // one event: no end
    // Times count from the first slot's start: a first note 4 ticks into slot 3 stays 4 ticks in.
    EXPECT_EQ(solos.getElemento(PeriodoInstante(3, -1)).getEventos().getElement(0)->getInstante(), 4);
    // The second event, at tick 984, is 24 ticks after slot 21 begins at tick 960.
    EXPECT_EQ(solos.getElemento(PeriodoInstante(21, 22)).getEventos().getElement(1)->getInstante(), 24);
    // The empty third solo is still kept, under a period with neither start nor end.
    EXPECT_TRUE(solos.existeIndexador(PeriodoInstante(-1, -1))); // no events
}

TEST_F(MusicLoaderFretwynTeste, EventoDeSoloSemTipoEUmErroQueNaoMudaAMusica) {
    FonteTeste fonte;
    fonte.titulo = "novo";
    fonte.solos.resize(1);
    fonte.solos[0].push_back(std::make_unique<EventoSoloImpl>(0, 1, 1));
    MusicLoaderFretwyn loader;
    // EventoSoloImpl is neither an on nor an off event, so loading throws; the content must stay
    // the new song's, with an empty name and its one default tempo, even though the source set a
    // title.
    EXPECT_THROW(loader.carregar(&fonte), IllegalArgumentException);
    EXPECT_EQ(loader.getConteudo().nome, "");
    EXPECT_EQ(loader.getConteudo().andamentos.getTamanho(), 1);
}

TEST_F(MusicLoaderFretwynTeste, LetraEmLinhasEMarcacoes) {
    FonteTeste fonte;
    fonte.letra = "first line\r\nsecond line";
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    // An empty line is added before each source line, and getLetra joins the lines back with \r\n.
    EXPECT_EQ(loader.getConteudo().linhasLetra, (std::vector<std::string>{"", "first line", "", "second line"}));
    EXPECT_EQ(loader.getLetra(), "\r\nfirst line\r\n\r\nsecond line");
}

namespace {

// A source with a little of everything the song file keeps.
void preencher(FonteTeste& fonte) {
    // These land in slots 1 and 3 for the chords, slot 3 for the tempo and slots 5 to 6 for the
    // solo, and the 768-tick duration ends at slot 17; the instrument borrows the name of the
    // manager's first instrument.
    fonte.titulo = "Song";
    fonte.tonalidade = "G";
    fonte.duracaoTicks = 768;
    fonte.letra = "la la";
    fonte.acordes.push_back(acorde(0, "G", {3, 0, 0, 0, 2, 3}));
    fonte.acordes.push_back(acorde(96, "C", {0, 1, 0, 2, 3, -1}));
    fonte.andamentos.push_back(std::make_unique<EventoAndamentoImpl>(96, 100));
    fonte.trilhas.push_back(trilha("Bass", 1, 33, {{0, 0xC0, 33, 0}, {0, 0x90, 40, 90}, {48, 0x80, 40, 0}}));
    fonte.solos.resize(1);
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(192, 5, 2, 1, 95));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOffImpl>(240, 5, 2));
    fonte.instrumento = std::make_unique<InstrumentoImpl>(GerenciadorInstrumentos::getInstance().getInstrumento(0).getName(),
                                                          "", 6, 12, 3, 24, 100, std::vector<int>{40, 45, 50, 55, 59, 64});
}

} // namespace

TEST_F(MusicLoaderFretwynTeste, ComoFonteRespondeSobreASuaMusica) {
    FonteTeste fonte;
    preencher(fonte);
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    EXPECT_EQ(loader.getDuracaoTicks(), 768);
    // As a source, the loader gives its own fixed extra number, an empty album and a false flag,
    // not the values FonteTeste would give.
    EXPECT_EQ(loader.getNumeroAdicional(), 2005);
    EXPECT_EQ(loader.getAlbum(), "");
    EXPECT_FALSE(loader.getSinalizador());
    EXPECT_EQ(loader.getQuantidadeNomesTrilhas(), 1);
    ASSERT_EQ(loader.getQuantidadeAcordes(), 2);
    // Slots turn back into ticks: slot 3 gives (3 - 1) * 48 = 96.
    EXPECT_EQ(loader.getAcorde(0)->getInstante(), 0);
    EXPECT_EQ(loader.getAcorde(1)->getInstante(), 96);
    EXPECT_EQ(loader.getAcorde(1)->getNome(), "C");
    EXPECT_EQ(loader.getAcorde(1)->getValorCorda(0), -1);
    EXPECT_EQ(loader.getAcorde(1)->getValorCorda(1), 5);
    // An out-of-range chord or marking index throws, while the solo and track lookups below answer
    // zero or null instead.
    EXPECT_THROW(loader.getAcorde(2), OutOfBoundsException);
    ASSERT_EQ(loader.getQuantidadeAndamentos(), 1);
    EXPECT_EQ(loader.getAndamento(0)->getInstante(), 96);
    EXPECT_EQ(loader.getAndamento(0)->getAndamento(), 100);
    ASSERT_EQ(loader.getQuantidadePadroes(), 1);
    EXPECT_EQ(loader.getPadrao(0)->getInstante(), 0);
    EXPECT_EQ(loader.getQuantidadeSolos(), 1);
    EXPECT_EQ(loader.getQuantidadeEventosSolo(0), 2);
    EXPECT_EQ(loader.getQuantidadeEventosSolo(1), 0);
    EXPECT_EQ(loader.getEventoSolo(1, 0), nullptr);
    // At its place in the song: the solo starts at slot 5.
    EXPECT_EQ(loader.getEventoSolo(0, 0)->getInstante(), 192);
    EXPECT_EQ(loader.getEventoSolo(0, 1)->getInstante(), 240);
    EXPECT_THROW(loader.getMarcacao(0), OutOfBoundsException);
    ASSERT_NE(loader.getTrilha(0), nullptr);
    EXPECT_EQ(loader.getTrilha(0)->getNome(), "Bass");
    EXPECT_EQ(loader.getTrilha(1), nullptr);
    const IInstrumento* instrumento = loader.getInstrumento();
    // The instrument read back has volume 127 although the source's was built with 100, and it
    // carries the manager's current instrument name.
    EXPECT_EQ(instrumento->getVolume(), 127);
    EXPECT_EQ(instrumento->getNome(), GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getName());

    // Another loader filled from this one gets its timing, tracks and solos.
    MusicLoaderFretwyn copia;
    // The loader is itself an IMusicConverter, so a second loader can load straight from it.
    copia.carregar(&loader);
    const ConteudoMusica& c = copia.getConteudo();
    EXPECT_EQ(c.nome, "Song");
    EXPECT_EQ(c.tonalidade, "G");
    EXPECT_EQ(c.instanteFim, 17);
    ASSERT_EQ(c.acordes.getTamanho(), 2);
    EXPECT_EQ(c.acordes.getIndexador(1), Instante(3));
    EXPECT_EQ(c.acordes.getElementoPosicao(1)->getNome(), "C");
    ASSERT_EQ(c.andamentos.getTamanho(), 1);
    EXPECT_EQ(c.andamentos.getIndexador(0), Instante(3));
    ASSERT_EQ(c.padroes.getTamanho(), 1);
    // The copied pattern and solo compare equal to the first loader's own.
    EXPECT_EQ(c.padroes.getElementoPosicao(0), loader.getConteudo().padroes.getElementoPosicao(0));
    ASSERT_EQ(c.midi.getNumTrilhas(), 1);
    EXPECT_EQ(c.midi.getTrilha(0)->getNomeTrilha(), "Bass");
    EXPECT_EQ(c.midi.getTrilha(0)->getEventos().size(), 3);
    ASSERT_EQ(c.solos.getTamanho(), 1);
    EXPECT_EQ(c.solos.getIndexador(0), PeriodoInstante(5, 6));
    EXPECT_EQ(c.solos.getElementoPosicao(0), loader.getConteudo().solos.getElementoPosicao(0));
}

TEST_F(MusicLoaderFretwynTeste, SalvaEAbreOMesmoArquivoDeMusica) {
    TestSupport::PastaTemporaria pasta;
    FonteTeste fonte;
    preencher(fonte);
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    ASSERT_TRUE(loader.salvar(pasta / "song.fw3"));
    MusicLoaderFretwyn lido;
    lido.converter(pasta / "song.fw3", 5);
    GerenciadorPersistenciaMusica& persistencia = GerenciadorPersistenciaMusica::getInstance();
    // Comparing the text the persistence manager generates for both contents checks every saved
    // field at once instead of one by one.
    EXPECT_EQ(persistencia.gerarTexto(lido.getConteudo()), persistencia.gerarTexto(loader.getConteudo()));

    // A write that fails leaves the previous song file whole.
    std::string antes = TestSupport::lerArquivo(pasta / "song.fw3");
    fonte.titulo = "Other";
    loader.carregar(&fonte);
    // Makes the safe writer fail during the next save; -1 turns that off again right after, so
    // later writes in the process are not affected.
    EscritaSegura::simularFalhaApos(10);
    EXPECT_THROW(loader.salvar(pasta / "song.fw3"), PermissionDeniedException);
    EscritaSegura::simularFalhaApos(-1);
    // The file's bytes are unchanged, so the failed save neither replaced nor truncated it.
    EXPECT_EQ(TestSupport::lerArquivo(pasta / "song.fw3"), antes);
    EXPECT_THROW(lido.abrir(pasta / "missing.fw3"), FileNotFoundException);
}

TEST_F(MusicLoaderFretwynTeste, TemposDentroDoQueOProgramaToca) {
    FonteTeste fonte;
    fonte.andamentos.push_back(std::make_unique<EventoAndamentoImpl>(0, 400));
    fonte.andamentos.push_back(std::make_unique<EventoAndamentoImpl>(48, 20));
    fonte.andamentos.push_back(std::make_unique<EventoAndamentoImpl>(96, 132));
    MusicLoaderFretwyn loader;
    loader.carregar(&fonte);
    const auto& andamentos = loader.getConteudo().andamentos;
    ASSERT_EQ(andamentos.getTamanho(), 3);
    // Tempos outside the playable range go to its edges: 400 becomes 240 and 20 becomes 40, while
    // 132 falls inside and stays.
    EXPECT_EQ(andamentos.getElementoPosicao(0), 240);
    EXPECT_EQ(andamentos.getElementoPosicao(1), 40);
    EXPECT_EQ(andamentos.getElementoPosicao(2), 132);
}
