/*
 * Tests the song-file persistence manager end to end. Each test gets a temporary folder with an
 * instrument base holding one ukulele and a rhythm base whose Rock rhythm has two patterns, plus
 * managers for both, a MIDI output that records into a catalog, and a persistence manager wired to
 * all of them. Both new-item policies are forced to 0 and restored afterwards. Tests either save
 * songs through the manager or write hand-edited XML deflated with zlib, then read the result
 * back. They check the text, the content, the exceptions, the MIDI sent, the fake GUI's calls, and
 * whether files or bases were written. The Song subclass also installs a test rhythm base, so a
 * new Musica has a first pattern.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "FachadaGUIFake.h"
#include "BaseRitmosTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "foundation/GerenciadorConfiguracao.h"
#include "foundation/Persistencia.h"
#include "instruments/BaseRitmos.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "instruments/GerenciadorRitmos.h"
#include "instruments/XMLInstrumentoParser.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "song/EventoDedilhado.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/EventoVolumeMidi.h"
#include "song/Letra.h"
#include "song/LinhaLetra.h"
#include "song/Musica.h"
#include "songfile/GerenciadorPersistenciaMusica.h"

namespace {

// Index of the Rock rhythm in the rhythm manager; the fixture's base holds only that rhythm, so
// getRitmo and setRitmo reach it with 0.
constexpr int kRock = 0;

// The only instrument put into the fixture's instrument base. Its 24 comes back as the program
// change sent on channel 15 when a song holding it is opened.
InstrumentoCordas ukulele() { return InstrumentoCordas("Uke", "", 4, 12, 4, 24, {67, 60, 64, 69}, false); }
// Differs from the ukulele in name, tuning and that same value, so a song saved with it carries an
// instrument the base lacks.
InstrumentoCordas bandolim() { return InstrumentoCordas("Bandolim", "", 4, 12, 4, 27, {55, 62, 69, 76}, false); }

// A pattern of the rock rhythm: a thumb note at each beat with the given intensity.
Padrao padrao(const std::string& ritmo, const std::string& nome, int intensidade) {
    // Events are gathered in tick order: beat b starts at b*48 and ends 24 ticks later, so beat 2
    // gives 96 and 120, and the four beats fill the 192-tick length.
    ColecaoPtr<Evento> eventos;
    for (int batida = 0; batida < 4; ++batida) {
        EventoDedilhado inicio(batida * 48, 5, intensidade);
        EventoDedilhado fim(batida * 48 + 24, 5);
        eventos.addElement(&inicio);
        eventos.addElement(&fim);
    }
    // Two patterns made here with the same rhythm and name still compare unequal when the
    // intensity differs. Tests use this to make a base pattern differ from the song's.
    return Padrao(ritmo, nome, 192, 1, eventos, {4, 4});
}

Ritmo ritmo(const std::string& nome, const std::vector<Padrao>& padroes) {
    // Patterns are added in the order given, and tests compare getNomesPadroes against that order.
    Ritmo r(nome);
    for (const auto& p : padroes) {
        r.adicionarPadrao(p);
    }
    return r;
}

std::string inflar(const std::string& bytes) {
    // The output buffer holds 1 << 20 bytes. A larger text makes uncompress return an error
    // instead of Z_OK, which the EXPECT reports.
    std::string saida(1 << 20, '\0');
    // tamanho goes in as the buffer's capacity and comes back as the number of bytes produced,
    // which the resize then keeps.
    uLongf tamanho = saida.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(saida.data()), &tamanho,
                         reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()),
              Z_OK);
    saida.resize(tamanho);
    return saida;
}

std::string deflar(const std::string& texto, int nivel) {
    // compressBound is the worst-case deflated size, so compress2 never runs out of room. The
    // level lets one test write with 9 while gravarTexto uses 1, and the reader must accept both.
    std::string saida(compressBound(texto.size()), '\0');
    uLongf tamanho = saida.size();
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(saida.data()), &tamanho,
                        reinterpret_cast<const Bytef*>(texto.data()), texto.size(), nivel),
              Z_OK);
    saida.resize(tamanho);
    return saida;
}

// Replaces the first occurrence of de, which the text must hold.
std::string trocar(std::string texto, const std::string& de, const std::string& para) {
    const size_t i = texto.find(de);
    // The streamed text names the search that failed. When it is missing the text goes back
    // unchanged, so the case then fails on its own expectations too.
    EXPECT_NE(i, std::string::npos) << de;
    if (i != std::string::npos) {
        texto.replace(i, de.size(), para);
    }
    return texto;
}

class PersistenciaMusicaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Error messages are compared as English text, so the language is set before anything can
        // raise.
        TestSupport::usarIdioma("English");
        std::vector<std::unique_ptr<InstrumentoCordas>> base;
        base.push_back(std::make_unique<InstrumentoCordas>(ukulele()));
        baseInstrumentos = pasta / "instrumentos.xml";
        // The instrument base is written first and only then opened by its manager, which reads it
        // at construction.
        XMLInstrumentoParser::getInstance().salvar(baseInstrumentos, base, true);
        instrumentos = std::make_unique<GerenciadorInstrumentos>(baseInstrumentos);
        instrumentos->selecionarInstrumento(2);

        baseRitmos = pasta / "ritmos.xml";
        // Opening with true rewrites the rhythm base file; tests later replace it the same way to
        // change what the manager compares against.
        BaseRitmos(baseRitmos, true)
            .salvar({ritmo("Rock", {padrao("Rock", "Groove", 100), padrao("Rock", "Ending", 90)})});
        ritmos = std::make_unique<GerenciadorRitmos>(baseRitmos);

        catalogo = std::make_shared<RecordingMidiCatalog>(0);
        saida = std::make_unique<SaidaMIDI>(catalogo);
        // Anything recorded while the output was being set up is dropped, so tests see only the
        // messages sent by opening a song.
        enviadas().clear();

        auto& configuracao = GerenciadorConfiguracao::getInstance();
        // The configuration is a process-wide singleton. The current policies are saved here and
        // put back in TearDown, so forcing them to 0 (and the tests' later changes) cannot leak
        // into other tests.
        politicaPadrao = configuracao.getPoliticaNovoPadrao();
        politicaInstrumento = configuracao.getPoliticaNovoInstrumento();
        configuracao.setPoliticaNovoPadrao(0);
        configuracao.setPoliticaNovoInstrumento(0);
        // Created last because its dependencies point into the members built above.
        gerenciador = criarGerenciador();
    }
    void TearDown() override {
        auto& configuracao = GerenciadorConfiguracao::getInstance();
        configuracao.setPoliticaNovoPadrao(politicaPadrao);
        configuracao.setPoliticaNovoInstrumento(politicaInstrumento);
        // Turns off simulated write failures even when a test threw before resetting them itself.
        EscritaSegura::simularFalhaApos(-1);
    }

    std::unique_ptr<GerenciadorPersistenciaMusica> criarGerenciador() {
        // The dependencies are raw, non-owning pointers. gerenciador is declared after
        // instrumentos, ritmos and saida, so it is destroyed before them.
        GerenciadorPersistenciaMusica::Dependencias dependencias;
        dependencias.instrumentos = instrumentos.get();
        dependencias.ritmos = ritmos.get();
        dependencias.saida = saida.get();
        // Maps a MIDI program to a track display name: -2 gives Drums and 4 gives Program 4.
        dependencias.nomeInstrumentoMidi = [](int programa) {
            return programa == -2 ? std::string("Drums") : "Program " + std::to_string(programa);
        };
        return std::make_unique<GerenciadorPersistenciaMusica>(dependencias);
    }

    // Returns a reference into the catalog's record for this output's driver, so SetUp can clear
    // it and tests compare against the live list.
    std::vector<MensagemMidi>& enviadas() { return catalogo->registro(saida->getIndiceDriver()).mensagens; }

    // Dereferences the lookup without a check, so the name must exist in the Rock rhythm of the
    // current base.
    Padrao daBase(const std::string& nome) { return *ritmos->getRitmo(kRock)->getPadraoPorNome(nome); }

    // What a new song holds: the first pattern at slot 1, 120 beats per minute, four slots.
    ConteudoMusica padraoNovo() {
        ConteudoMusica musica;
        // A copy of the base's Groove, so saving embeds a pattern identical to the base and
        // reading needs no new name.
        musica.padroes.inserir(Instante(1), daBase("Groove"));
        musica.andamentos.inserir(Instante(1), 120);
        musica.instanteFim = 4;
        return musica;
    }

    // Every section, a drum track, solos, marks, texts above 127 and markup-like texts.
    ConteudoMusica rica() {
        ConteudoMusica musica;
        // Text values carry bytes above 127 and the markup characters <, > and &, which must be
        // escaped on write and come back unchanged.
        musica.nome = "Can\xE7\xE3o <b>da</b> & noite";
        musica.autor = "Jo\xE3o";
        musica.interprete = "Os \xC1rabes";
        // A CRLF pair and an already-written entity must come back as literal text, not be folded
        // or decoded.
        musica.comentario = "linha um\r\nlinha &amp; dois";
        musica.copyright = "\xA9 2026";
        musica.tonalidade = "F#m";
        musica.batidasCompasso = 3;
        musica.acordesCompasso = 6;
        musica.volumeMusica = 80;
        // Lines that look like chords, plain lyrics, an empty line, and a line with bytes above
        // 127, all under one lyrics section.
        musica.linhasLetra = {"Am      G", "Plan B  is a day", "", "A day", "C  D", "la \xE7\xE3o"};
        musica.instanteFim = 24;
        PosicaoHarmonicaInstrumentoCordas am("Am", {-1, 0, 2, 2, 1, 0}, {6, 0, 2, 3, 1, 0});
        PosicaoHarmonicaInstrumentoCordas g("G/B", {-1, 2, 0, 0, 0, 3}, {6, 1, 0, 0, 0, 4});
        // Two chords at slots 1 and 7 show a positioned chord with a bass note being written and
        // read.
        musica.acordes.inserir(Instante(1), &am);
        musica.acordes.inserir(Instante(7), &g);
        musica.padroes.inserir(Instante(1), daBase("Groove"));
        // Ending sits between two uses of Groove, so the embedded copies list each pattern once in
        // order of first use.
        musica.padroes.inserir(Instante(13), daBase("Ending"));
        musica.padroes.inserir(Instante(19), daBase("Groove"));
        musica.andamentos.inserir(Instante(1), 96);
        // Two tempi; slot 10 is what the Song test reads back as 140.
        musica.andamentos.inserir(Instante(10), 140);

        Trilha piano;
        piano.setId(7);
        piano.setNomeTrilha("Piano \xE9l\xE9trico");
        piano.setNumInstrumento(4);
        piano.setCanal(2);
        piano.setVolume(90);
        // Ids, names, program, channel, volume and start slot all go into the file. The four
        // events cover note on, a generic controller, note off and volume.
        piano.setInstanteInicio(Instante(3));
        piano.addEvento(std::make_unique<EventoNoteOnMidi>(0, 2, 60, 100));
        piano.addEvento(std::make_unique<EventoGenericoMidi>(10, 0xB0, 2, 64, 127));
        piano.addEvento(std::make_unique<EventoNoteOffMidi>(48, 2, 60));
        piano.addEvento(std::make_unique<EventoVolumeMidi>(96, 2, 70));
        musica.midi.addTrilha(&piano);
        Trilha bateria;
        bateria.setId(8);
        bateria.setNomeTrilha("Drums");
        // Program -2 marks the drum track. It has no events and sends no program change when the
        // song is opened.
        bateria.setNumInstrumento(-2);
        bateria.setCanal(9);
        bateria.setVolume(127);
        musica.midi.addTrilha(&bateria);

        // Two lyric marks, one at instant -1, which the reader must accept.
        musica.marcacoes = {EventoMarcacaoLetra(48, 0, 4, 0), EventoMarcacaoLetra(-1, 8, 2, 1)};
        ColecaoEventoSolo solo;
        solo.adicionarEvento(std::make_unique<EventoSoloOn>(5, 0, 0, 1, 110));
        solo.adicionarEvento(std::make_unique<EventoSoloOff>(5, 0, 24));
        solo.adicionarEvento(std::make_unique<EventoSoloOn>(7, 5, 24, 3, -1));
        solo.adicionarEvento(std::make_unique<EventoSoloOff>(7, 5, 48));
        // The solo spans slots 2 to 4 and holds four events; the read-back test counts them.
        musica.solos.inserir(PeriodoInstante(Instante(2), Instante(4)), solo);
        return musica;
    }

    std::string salvar(const ConteudoMusica& musica, const std::string& nome = "musica.fw3") {
        // Every call with the default name overwrites musica.fw3 in the temporary folder, so a
        // test that saves twice reads only its latest song.
        const std::string arquivo = pasta / nome;
        gerenciador->salvarConteudo(musica, arquivo);
        return arquivo;
    }
    // A song file holding the text as it stands.
    std::string gravarTexto(const std::string& texto, const std::string& nome = "musica.fw3") {
        const std::string arquivo = pasta / nome;
        // Bypasses the manager's writer, so a test can give the reader any text, including damaged
        // or out-of-range ones.
        TestSupport::gravarArquivo(arquivo, deflar(texto, 1));
        return arquivo;
    }

    // Declared first, so the folder exists before the bases are written into it and outlives every
    // member that uses its files.
    TestSupport::PastaTemporaria pasta;
    std::string baseInstrumentos;
    std::string baseRitmos;
    std::unique_ptr<GerenciadorInstrumentos> instrumentos;
    std::unique_ptr<GerenciadorRitmos> ritmos;
    std::shared_ptr<RecordingMidiCatalog> catalogo;
    std::unique_ptr<SaidaMIDI> saida;
    std::unique_ptr<GerenciadorPersistenciaMusica> gerenciador;
    // Installed for the fixture's lifetime. Tests read its recorded calls, such as confirmar and
    // atualizarVolume, and queue its answers to confirmar.
    FachadaGUIFake::Instalada fake;
    // The policies found at SetUp, put back in TearDown.
    int8_t politicaPadrao = 0;
    int8_t politicaInstrumento = 0;
};

// ---------------------------------------------------------------------------------------------
// Writing

TEST_F(PersistenciaMusicaTest, ANewSongAndARichSongMatchTheirGoldenTexts) {
    struct Caso {
        const char* golden;
        ConteudoMusica musica;
    };
    // Each case pairs a content with a golden XML file under the test data folder.
    Caso casos[] = {{"songfile/nova.xml", padraoNovo()}, {"songfile/rica.xml", rica()}};
    for (auto& caso : casos) {
        // gerarTexto produces the document without writing a file, so the text can be compared to
        // the golden file and to the inflated file.
        const std::string texto = gerenciador->gerarTexto(caso.musica);
        EXPECT_EQ(texto, TestSupport::lerArquivo(TestPaths::dados(caso.golden))) << caso.golden;
        // The file is one plain zlib stream of that text, and saving again gives the same bytes.
        const std::string primeiro = TestSupport::lerArquivo(salvar(caso.musica, "a.fw3"));
        const std::string segundo = TestSupport::lerArquivo(salvar(caso.musica, "b.fw3"));
        // Two saves into different files must give identical bytes, so the writer adds nothing
        // that varies between runs.
        EXPECT_EQ(primeiro, segundo);
        // Inflating the whole file in one uncompress call proves it is a single zlib stream of
        // exactly the generated text.
        EXPECT_EQ(inflar(primeiro), texto);
    }
}

TEST_F(PersistenciaMusicaTest, PatternsAreEmbeddedOncePerRhythmAndNameInOrderOfFirstUse) {
    // Adds a Valsa rhythm whose pattern shares the name Groove, so embedded copies must be keyed
    // by rhythm and name, not by name alone.
    BaseRitmos(baseRitmos, true)
        .salvar({ritmo("Rock", {padrao("Rock", "Groove", 100), padrao("Rock", "Ending", 90)}),
                 ritmo("Valsa", {padrao("Valsa", "Groove", 80)})});
    ConteudoMusica musica;
    // Rock Groove is used at slots 1 and 13 but embedded once. Rhythms follow first use, Rock at 1
    // before Valsa at 5. Within Rock, Groove at 1 comes before Ending at 9.
    musica.padroes.inserir(Instante(1), padrao("Rock", "Groove", 100));
    musica.padroes.inserir(Instante(5), padrao("Valsa", "Groove", 80));
    musica.padroes.inserir(Instante(9), padrao("Rock", "Ending", 90));
    musica.padroes.inserir(Instante(13), padrao("Rock", "Groove", 100));
    const std::string texto = gerenciador->gerarTexto(musica);
    const std::string arquivo = gravarTexto(texto);
    // With false, BaseRitmos reads the embedded copies straight from the deflated song file.
    const std::vector<Ritmo> embutidos = BaseRitmos(arquivo, false).getRitmos();
    ASSERT_EQ(embutidos.size(), 2u);
    EXPECT_EQ(embutidos[0].getNome(), "Rock");
    EXPECT_EQ(embutidos[0].getNomesPadroes(), (std::vector<std::string>{"Groove", "Ending"}));
    EXPECT_EQ(embutidos[1].getNome(), "Valsa");
    EXPECT_EQ(embutidos[1].getNomesPadroes(), (std::vector<std::string>{"Groove"}));

    // Without patterns there is no padroesMusica, and the instrument stands alone.
    const std::string semPadroes = gerenciador->gerarTexto(ConteudoMusica());
    EXPECT_EQ(semPadroes.find("padroesMusica"), std::string::npos);
    // With no patterns, the instrument section is followed directly by the end of configuracoes,
    // separated only by CR and tabs.
    EXPECT_NE(semPadroes.find("</instrumentoMusica>\r\t</configuracoes>"), std::string::npos);
}

TEST_F(PersistenciaMusicaTest, AFailedSaveRaisesAndLeavesThePreviousFileWhole) {
    const std::string arquivo = salvar(padraoNovo());
    const std::string antes = TestSupport::lerArquivo(arquivo);
    // Arms a simulated failure partway through the next write. The save must raise
    // PermissionDeniedException, and the bytes already on disk must stay those of the earlier
    // save.
    EscritaSegura::simularFalhaApos(10);
    EXPECT_THROW(gerenciador->salvarConteudo(rica(), arquivo), PermissionDeniedException);
    EscritaSegura::simularFalhaApos(-1);
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), antes);
    // A path inside a folder that does not exist fails with the same exception as the simulated
    // failure.
    EXPECT_THROW(gerenciador->salvarConteudo(rica(), pasta / "nao/existe.fw3"), PermissionDeniedException);
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST_F(PersistenciaMusicaTest, ARichSongReadsBackAsItWasSaved) {
    const ConteudoMusica original = rica();
    const ConteudoMusica lida = gerenciador->abrirConteudo(salvar(original));
    // Comparing the regenerated texts covers every section at once. The checks below pin the
    // values most likely to drift.
    EXPECT_EQ(gerenciador->gerarTexto(lida), gerenciador->gerarTexto(original));
    EXPECT_EQ(lida.nome, original.nome);
    EXPECT_EQ(lida.comentario, original.comentario);
    EXPECT_EQ(lida.linhasLetra, original.linhasLetra);
    ASSERT_EQ(lida.midi.getNumTrilhas(), 2);
    EXPECT_EQ(lida.midi.getTrilha(0)->getId(), 7);
    // The piano keeps all four of its events; the empty drum track still comes back as a track.
    EXPECT_EQ(lida.midi.getTrilha(0)->getEventos().size(), 4);
    EXPECT_EQ(lida.midi.getTrilha(1)->getEventos().size(), 0);
    EXPECT_EQ(lida.padroes.getTamanho(), 3);
    // The pattern at slot 13 equals the base's Ending, so the embedded copy was resolved to the
    // base pattern.
    EXPECT_TRUE(lida.padroes.getElemento(Instante(13)) == daBase("Ending"));
    EXPECT_EQ(lida.solos.getElemento(PeriodoInstante(Instante(2), Instante(4))).getNumEventos(), 4);
    // Nothing in the file differed from the bases, so the manager has no reason to write the file
    // again.
    EXPECT_FALSE(gerenciador->isRegravarArquivo());
}

TEST_F(PersistenciaMusicaTest, ASongTextDeflatedByAnotherToolReads) {
    const std::string texto = gerenciador->gerarTexto(rica());
    const std::string arquivo = pasta / "outra.fw3";
    // Level 9 produces a different stream from the manager's own, yet it must inflate and parse to
    // the same text.
    TestSupport::gravarArquivo(arquivo, deflar(texto, 9));
    EXPECT_EQ(gerenciador->gerarTexto(gerenciador->abrirConteudo(arquivo)), texto);
}

TEST_F(PersistenciaMusicaTest, MissingSectionsReadAsTheirDefaults) {
    // The document omits most sections. Tempi are present but empty, the chords include one
    // without an id and two at slot 5, and the one pattern names a Rock pattern that is neither
    // embedded nor in the base.
    const ConteudoMusica lida = gerenciador->abrirConteudo(gravarTexto(
        "<musica>\r<sequenciaAndamentos>\r</sequenciaAndamentos>\r<sequenciaAcordes>\r<instanteAcorde>\r"
        "<instante>3</instante>\r<acorde>\r<nome>E</nome>\r</acorde>\r</instanteAcorde>\r"
        "<instanteAcorde>\r<instante>5</instante>\r<acorde>\r<nome>A</nome>\r<id>1</id>\r</acorde>\r</instanteAcorde>\r"
        "<instanteAcorde>\r<instante>5</instante>\r<acorde>\r<nome>D</nome>\r<id>2</id>\r</acorde>\r</instanteAcorde>\r"
        "</sequenciaAcordes>\r<sequenciaPadroes>\r<instantePadrao>\r<instante>1</instante>\r<ritmo>Rock</ritmo>\r"
        "<padrao>Nowhere</padrao>\r</instantePadrao>\r</sequenciaPadroes>\r<informacoes>\r<nome/>\r</informacoes>\r"
        "</musica>\r"));
    EXPECT_EQ(lida.tonalidade, "C");
    EXPECT_EQ(lida.batidasCompasso, 4);
    EXPECT_EQ(lida.nome, "");
    EXPECT_TRUE(lida.linhasLetra.empty());
    ASSERT_EQ(lida.andamentos.getTamanho(), 1);
    // An empty tempo sequence still yields the default tempo of 120 at slot 1.
    EXPECT_EQ(lida.andamentos.getElemento(Instante(1)), 120);
    // A chord without a key is not created; a second chord at one slot replaces the first.
    ASSERT_EQ(lida.acordes.getTamanho(), 1);
    EXPECT_EQ(lida.acordes.getElemento(Instante(5))->getNome(), "D");
    // A pattern neither embedded nor in the base is dropped.
    EXPECT_TRUE(lida.padroes.isVazia());
}

TEST_F(PersistenciaMusicaTest, ATrackWithoutEventsIsFollowedByTheNextTrack) {
    // The first track has no colecaoEventos. The note-on in the second track must not end up in
    // the first.
    const ConteudoMusica lida = gerenciador->abrirConteudo(gravarTexto(
        "<musica>\r<midi>\r<trilha>\r<idTrilha>1</idTrilha>\r</trilha>\r<trilha>\r<idTrilha>2</idTrilha>\r"
        "<colecaoEventos>\r<eventoNoteOn>\r<timeStamp>4</timeStamp>\r<canal>1</canal>\r<frequencia>60</frequencia>\r"
        "<volume>99</volume>\r</eventoNoteOn>\r</colecaoEventos>\r</trilha>\r</midi>\r</musica>\r"));
    ASSERT_EQ(lida.midi.getNumTrilhas(), 2);
    EXPECT_EQ(lida.midi.getTrilha(0)->getEventos().size(), 0);
    EXPECT_EQ(lida.midi.getTrilha(1)->getId(), 2);
    ASSERT_EQ(lida.midi.getTrilha(1)->getEventos().size(), 1);
    EXPECT_EQ(lida.midi.getTrilha(1)->getEventos().getElement(0)->getInstante(), 4);
}

TEST_F(PersistenciaMusicaTest, EventsOutsideATrackAreDroppedWithoutFailing) {
    // A note-on sits directly under midi, followed by a stray closing track tag. Reading must
    // neither create a track nor raise.
    const ConteudoMusica lida = gerenciador->abrirConteudo(gravarTexto(
        "<musica>\r<midi>\r<eventoNoteOn>\r<timeStamp>4</timeStamp>\r<idTrilha>3</idTrilha>\r</eventoNoteOn>\r"
        "</trilha>\r</midi>\r</musica>\r"));
    EXPECT_EQ(lida.midi.getNumTrilhas(), 0);
}

// One rejected value: the text to find, its replacement, and the element the exception must name.
struct Recusa {
    const char* de;
    const char* para;
    const char* elemento;
};

TEST_F(PersistenciaMusicaTest, ValuesOutOfRangeRefuseTheFileNamingTheElementAndChangeNothing) {
    const std::string texto = gerenciador->gerarTexto(rica());
    // Each case pushes one value of the rich text just past its range, or makes it non-numeric for
    // idTrilha. With the accepted limits below, this pins ranges such as bpm 40 to 240 (39 and 241
    // refused) and instanteFim up to 65536 (65537 refused).
    const Recusa casos[] = {
        {"<bpm>96</bpm>", "<bpm>39</bpm>", "bpm"},
        {"<bpm>140</bpm>", "<bpm>241</bpm>", "bpm"},
        {"<batidasCompasso>3<", "<batidasCompasso>5<", "batidasCompasso"},
        {"<acordesCompasso>6<", "<acordesCompasso>5<", "acordesCompasso"},
        {"<instanteFim>24<", "<instanteFim>-1<", "instanteFim"},
        {"<instanteFim>24<", "<instanteFim>65537<", "instanteFim"},
        {"<instante>7<", "<instante>-1<", "instante"},
        {"<instante>7<", "<instante>2147483647<", "instante"},
        {"<canalTrilha>2<", "<canalTrilha>16<", "canalTrilha"},
        {"<instanteInicio>3<", "<instanteInicio>-5<", "instanteInicio"},
        {"<timeStamp>48<", "<timeStamp>-48<", "timeStamp"},
        {"<timeStamp>48<", "<timeStamp>99999999<", "timeStamp"},
        {"<canal>2<", "<canal>16<", "canal"},
        {"<frequencia>60</frequencia>\r\t\t\t\t\t<volume>", "<frequencia>128</frequencia>\r\t\t\t\t\t<volume>", "frequencia"},
        {"<volume>100<", "<volume>-1<", "volume"},
        {"<status>176<", "<status>127<", "status"},
        {"<data1>64<", "<data1>128<", "data1"},
        {"<data2>127<", "<data2>300<", "data2"},
        {"<instanteSel>48<", "<instanteSel>-2<", "instanteSel"},
        {"<inicioSel>0<", "<inicioSel>-1<", "inicioSel"},
        {"<tamanhoSel>4<", "<tamanhoSel>70000<", "tamanhoSel"},
        {"<linhaSel>1<", "<linhaSel>2000000000<", "linhaSel"},
        {"<instanteInicioSolo>2<", "<instanteInicioSolo>-7<", "instanteInicioSolo"},
        {"<casa>5<", "<casa>25<", "casa"},
        {"<corda>5<", "<corda>6<", "corda"},
        {"<time>24<", "<time>-1<", "time"},
        {"<dedo>3<", "<dedo>7<", "dedo"},
        {"<inten>110<", "<inten>128<", "inten"},
        {"<idTrilha>7<", "<idTrilha>sete<", "idTrilha"},
    };
    // Switching away from the current instrument first means a read that reached the instrument
    // step would show up as a changed current instrument.
    instrumentos->selecionarInstrumento(0);
    const InstrumentoCordas atual = instrumentos->getInstrumentoAtual();
    for (const Recusa& caso : casos) {
        (*fake).chamadas.clear();
        const std::string arquivo = gravarTexto(trocar(texto, caso.de, caso.para));
        // Kept to prove that refusing the file does not write it again.
        const std::string bytes = TestSupport::lerArquivo(arquivo);
        try {
            gerenciador->abrirConteudo(arquivo);
            ADD_FAILURE() << caso.para << " was accepted";
        } catch (const XMLParseException& e) {
            // The exception carries the element name separately and also inside its English
            // message.
            EXPECT_EQ(e.getElemento(), caso.elemento);
            EXPECT_EQ(e.getMessage(),
                      std::string("The file could not be read: invalid value in the element (") + caso.elemento + ")");
        }
        // A refused file changes no instrument, sends no MIDI, leaves the file alone and updates
        // no volume. The value is checked before any of those effects happen.
        EXPECT_EQ(instrumentos->getInstrumentoAtual(), atual) << caso.para;
        EXPECT_TRUE(enviadas().empty()) << caso.para;
        EXPECT_EQ(TestSupport::lerArquivo(arquivo), bytes);
        EXPECT_TRUE((*fake).chamadasDe("atualizarVolume").empty());
    }
    // The limits themselves are accepted.
    for (const auto& [de, para] : std::vector<std::pair<std::string, std::string>>{
             {"<bpm>96<", "<bpm>40<"}, {"<bpm>140<", "<bpm>240<"}, {"<instanteFim>24<", "<instanteFim>65536<"},
             {"<corda>5<", "<corda>-1<"}, {"<status>176<", "<status>255<"}}) {
        EXPECT_NO_THROW(gerenciador->abrirConteudo(gravarTexto(trocar(texto, de, para)))) << para;
    }
}

TEST_F(PersistenciaMusicaTest, FilesThatAreNotSongsRaiseTheirOwnErrors) {
    // A missing file, bytes that are not a zlib stream, and a stream that is not a song each raise
    // a different exception type.
    EXPECT_THROW(gerenciador->abrirConteudo(pasta / "nenhum.fw3"), FileNotFoundException);
    const std::string lixo = pasta / "lixo.fw3";
    TestSupport::gravarArquivo(lixo, "not a zlib stream");
    EXPECT_THROW(gerenciador->abrirConteudo(lixo), InvalidFormatException);
    // Both the empty document and one whose root is not musica raise XMLParseException naming
    // musica with the same message.
    for (const std::string& texto : {std::string(), std::string("<song>\r<informacoes>\r</informacoes>\r</song>\r")}) {
        try {
            gerenciador->abrirConteudo(gravarTexto(texto));
            ADD_FAILURE() << texto;
        } catch (const XMLParseException& e) {
            EXPECT_EQ(e.getMessage(), "The file is not a song file this program can read.");
            EXPECT_EQ(e.getElemento(), "musica");
        }
    }
}

TEST_F(PersistenciaMusicaTest, ADocumentThatEndsEarlyGivesWhatWasRead) {
    const std::string texto = gerenciador->gerarTexto(rica());
    // The text is cut right before the MIDI section, with no closing tags. The sections before the
    // cut are kept: both tempi and no tracks.
    const ConteudoMusica lida = gerenciador->abrirConteudo(gravarTexto(texto.substr(0, texto.find("<midi>"))));
    EXPECT_EQ(lida.andamentos.getTamanho(), 2);
    EXPECT_EQ(lida.midi.getNumTrilhas(), 0);
}

TEST_F(PersistenciaMusicaTest, TheEmbeddedCopiesAreReadOnceHoweverOftenADamagedFileRepeatsThem) {
    std::string texto = gerenciador->gerarTexto(padraoNovo());
    // An empty second padroesMusica block and a repeated instrument name. With policy 2 nothing is
    // asked, and the pattern is collected only once.
    texto = trocar(texto, "</padroesMusica>\r", "</padroesMusica>\r<padroesMusica></padroesMusica>\r");
    texto = trocar(texto, "<nome>Uke</nome>", "<nome>Uke</nome><nome>Uke</nome>");
    GerenciadorConfiguracao::getInstance().setPoliticaNovoPadrao(2);
    gerenciador->abrirConteudo(gravarTexto(texto));
    EXPECT_EQ(gerenciador->getPadroesLidos().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The song's instrument and the MIDI output

TEST_F(PersistenciaMusicaTest, TheFilesInstrumentBecomesCurrentAndTheOutputTakesItsAndTheTracksPrograms) {
    const std::string arquivo = salvar(rica());
    // Selecting another instrument before opening makes the file's ukulele the one that gets
    // applied. Afterwards both the current and the previous instrument are the ukulele.
    instrumentos->selecionarInstrumento(0);
    gerenciador->abrirConteudo(arquivo);
    EXPECT_EQ(instrumentos->getInstrumentoAtual(), ukulele());
    EXPECT_EQ(instrumentos->getInstrumentoAnterior(), ukulele());
    // The piano's channel takes program 4, the accompaniment the instrument's sound; the drum
    // track (program -2) sends no program change.
    const std::vector<MensagemMidi> esperado = {{0xB2, 0, 0}, {0xC2, 4, 0}, {0xBF, 0, 0}, {0xCF, 24, 0}};
    EXPECT_EQ(enviadas(), esperado);
    // Opening updates the volume once, and the ukulele is already in the base, so nothing is
    // offered.
    EXPECT_EQ((*fake).chamadasDe("atualizarVolume").size(), 1u);
    EXPECT_TRUE((*fake).chamadasDe("confirmar").empty());
}

TEST_F(PersistenciaMusicaTest, AFileThatNamesNoInstrumentDoesNotBringBackThePreviousFilesInstrument) {
    gerenciador->abrirConteudo(salvar(rica()));
    ASSERT_TRUE(gerenciador->getInstrumentoLido());
    instrumentos->selecionarInstrumento(1);
    const InstrumentoCordas escolhido = instrumentos->getInstrumentoAtual();
    // An empty instrumentoMusica reads as no instrument. The current instrument stays the user's
    // choice instead of the one remembered from the previous open.
    gerenciador->abrirConteudo(gravarTexto("<musica>\r<configuracoes>\r<instrumentoMusica></instrumentoMusica>\r"
                                           "</configuracoes>\r</musica>\r", "sem.fw3"));
    EXPECT_FALSE(gerenciador->getInstrumentoLido());
    EXPECT_EQ(instrumentos->getInstrumentoAtual(), escolhido);
}

TEST_F(PersistenciaMusicaTest, InstrumentsAreOfferedByNameComparedByteForByte) {
    struct Caso {
        InstrumentoCordas daMusica;
        bool oferecido;
        const char* nomeLido;
    };
    // Same tuning and sound as the base's ukulele, but a lowercase name, which the byte-for-byte
    // comparison treats as a different name.
    InstrumentoCordas ukeMinusculo = ukulele();
    ukeMinusculo.setNome("uke");
    // Same name as the base's ukulele but a different sound, so it cannot take that name and is
    // read as Uke(1).
    InstrumentoCordas ukeOutroSom("Uke", "", 4, 12, 4, 40, {67, 60, 64, 69}, false);
    const Caso casos[] = {
        {ukulele(), false, "Uke"},
        {bandolim(), true, "Bandolim"},
        {ukeMinusculo, true, "uke"},
        {ukeOutroSom, true, "Uke(1)"},
    };
    for (const Caso& caso : casos) {
        // The case's instrument is made current so the save embeds it; instrument 0 is then
        // selected so the open has to apply the file's.
        instrumentos->setInstrumento(caso.daMusica);
        const std::string arquivo = salvar(padraoNovo());
        instrumentos->selecionarInstrumento(0);
        (*fake).chamadas.clear();
        gerenciador->abrirConteudo(arquivo);
        EXPECT_EQ((*fake).chamadasDe("confirmar").size(), caso.oferecido ? 1u : 0u) << caso.nomeLido;
        EXPECT_EQ(gerenciador->getInstrumentoLido()->getName(), caso.nomeLido);
        EXPECT_EQ(instrumentos->getInstrumentoAtual().getName(), caso.nomeLido);
        // Only the renamed case makes the manager write the song file again, so that it carries
        // the new name.
        EXPECT_EQ(gerenciador->isRegravarArquivo(), std::string(caso.nomeLido) == "Uke(1)");
    }
    // The renamed instrument went into the file that was written again.
    EXPECT_EQ(XMLInstrumentoParser::getInstance().getInstrumento(pasta / "musica.fw3", false, 0)->getName(), "Uke(1)");
}

TEST_F(PersistenciaMusicaTest, ANewInstrumentIsAddedUnderThePolicy) {
    instrumentos->setInstrumento(bandolim());
    const std::string arquivo = salvar(padraoNovo());
    struct Caso {
        int politica;
        std::deque<bool> respostas;
        bool adicionado;
        size_t perguntas;
    };
    // Policy 0 with a no answer asks once and adds nothing. Policy 2 neither asks nor adds. Policy
    // 1 adds without asking. The adding case comes last, so the earlier cases still find the
    // bandolim missing.
    const Caso casos[] = {{0, {false}, false, 1}, {2, {}, false, 0}, {1, {}, true, 0}};
    for (const Caso& caso : casos) {
        GerenciadorConfiguracao::getInstance().setPoliticaNovoInstrumento(static_cast<int8_t>(caso.politica));
        (*fake).chamadas.clear();
        (*fake).respostas = caso.respostas;
        gerenciador->abrirConteudo(arquivo);
        EXPECT_EQ((*fake).chamadasDe("confirmar").size(), caso.perguntas);
        EXPECT_EQ(instrumentos->existeNomeInstrumento("Bandolim"), caso.adicionado);
    }
    // The added instrument is also written to the base file, at its end.
    EXPECT_EQ(GerenciadorInstrumentos(baseInstrumentos).getNomesInstrumentos().back(), "Bandolim");
}

TEST_F(PersistenciaMusicaTest, AMalformedEmbeddedCopyEndsTheReadAndTheManagersKeepTheirBases) {
    const std::string texto = gerenciador->gerarTexto(rica());
    struct Caso {
        const char* de;
        const char* para;
        const char* rastro;
    };
    // A non-numeric string count inside the embedded instrument, whose trace must end in
    // lerInstrumento, and a non-numeric tick length inside an embedded pattern, checked only for
    // raising.
    const Caso casos[] = {
        {"<numeroCordas>4<", "<numeroCordas>quatro<", "GerenciadorPersistenciaMusica::lerInstrumento(string, string)"},
        {"<duracaoTicks>192<", "<duracaoTicks>muito<", nullptr},
    };
    const std::string baseAntes = TestSupport::lerArquivo(baseRitmos);
    for (const Caso& caso : casos) {
        const std::string arquivo = gravarTexto(trocar(texto, caso.de, caso.para));
        try {
            gerenciador->abrirConteudo(arquivo);
            ADD_FAILURE() << caso.para;
        } catch (const DException& e) {
            if (caso.rastro) {
                EXPECT_EQ(e.getTrace().back(), caso.rastro);
            }
        }
        // After the failure, each manager must point at its own base file again rather than at the
        // song whose embedded copies were being read, and nothing may have been sent to MIDI.
        EXPECT_EQ(instrumentos->getNomeArquivoBase(), baseInstrumentos);
        EXPECT_EQ(ritmos->getNomeArquivoBase(), baseRitmos);
        EXPECT_TRUE(ritmos->isBaseTexto());
        EXPECT_TRUE(enviadas().empty());
        // A later write of the rhythm manager reaches its own base, never the song.
        ritmos->setRitmo(kRock);
        ritmos->salvarRitmoAtual();
        EXPECT_EQ(TestSupport::lerArquivo(baseRitmos), baseAntes) << caso.para;
    }
}

// ---------------------------------------------------------------------------------------------
// The song's own patterns

TEST_F(PersistenciaMusicaTest, APatternThatDiffersFromTheBasesGetsTheNextFreeName) {
    struct Caso {
        std::vector<Padrao> base;
        const char* nome;
        bool novo;
    };
    const Caso casos[] = {
        // The base's Groove differs: the song's takes Groove(1), which the base lacks.
        {{padrao("Rock", "Groove", 60)}, "Groove(1)", true},
        // Groove(1) is taken by something else: Groove(2).
        {{padrao("Rock", "Groove", 60), padrao("Rock", "Groove(1)", 70)}, "Groove(2)", true},
        // Groove(1) is the song's very pattern: it is used and nothing is offered.
        {{padrao("Rock", "Groove", 60), padrao("Rock", "Groove(1)", 100)}, "Groove(1)", false},
    };
    for (const Caso& caso : casos) {
        // The song is saved while the base's Groove equals it, so the file embeds a plain Groove.
        // The base is then replaced with the case's patterns before the song is read.
        BaseRitmos(baseRitmos, true).salvar({ritmo("Rock", {padrao("Rock", "Groove", 100)})});
        ConteudoMusica musica;
        musica.padroes.inserir(Instante(1), padrao("Rock", "Groove", 100));
        musica.padroes.inserir(Instante(5), padrao("Rock", "Groove", 100));
        const std::string arquivo = salvar(musica);
        BaseRitmos(baseRitmos, true).salvar({ritmo("Rock", caso.base)});
        // Policy 2 resolves names without asking, so every case expects no confirmar.
        GerenciadorConfiguracao::getInstance().setPoliticaNovoPadrao(2);
        (*fake).chamadas.clear();

        const ConteudoMusica lida = gerenciador->abrirConteudo(arquivo);
        ASSERT_EQ(lida.padroes.getTamanho(), 2) << caso.nome;
        EXPECT_EQ(lida.padroes.getElemento(Instante(5)).getNome(), caso.nome);
        // Both slots get the same new name, and the pattern itself still equals the song's Groove
        // at intensity 100.
        EXPECT_TRUE(lida.padroes.getElemento(Instante(5)) == padrao("Rock", "Groove", 100));
        EXPECT_EQ(gerenciador->getIndicesPadroesNovos().size(), caso.novo ? 1u : 0u) << caso.nome;
        EXPECT_TRUE((*fake).chamadasDe("confirmar").empty());
        // The file is written again in every case, even the third, because its embedded name
        // changes from Groove to Groove(1).
        EXPECT_TRUE(gerenciador->isRegravarArquivo());
        // The file was written again with the new name; the base did not change.
        const std::vector<Ritmo> embutidos = BaseRitmos(arquivo, false).getRitmos();
        ASSERT_EQ(embutidos.size(), 1u);
        EXPECT_EQ(embutidos[0].getNomesPadroes(), std::vector<std::string>{caso.nome});
        // The base keeps exactly the patterns it was given, so renaming alone never adds to it.
        EXPECT_EQ(BaseRitmos(baseRitmos, true).getRitmos()[0].getNumeroPadroes(), static_cast<int>(caso.base.size()));
    }
}

TEST_F(PersistenciaMusicaTest, PatternsOfAMissingRhythmAreOfferedAndJoinOneNewRhythm) {
    ConteudoMusica musica;
    musica.padroes.inserir(Instante(1), padrao("Samba", "Partido", 100));
    musica.padroes.inserir(Instante(5), padrao("Samba", "Breque", 80));
    const std::string arquivo = salvar(musica);
    struct Caso {
        int politica;
        std::deque<bool> respostas;
        bool adicionados;
        size_t perguntas;
    };
    // Policy 0 with a no answer asks once. Policy 2 does not ask. Policy 0 with a yes answer asks
    // once and adds Samba. Only the last case changes the base.
    const Caso casos[] = {{0, {false}, false, 1}, {2, {}, false, 0}, {0, {true}, true, 1}};
    for (const Caso& caso : casos) {
        GerenciadorConfiguracao::getInstance().setPoliticaNovoPadrao(static_cast<int8_t>(caso.politica));
        (*fake).chamadas.clear();
        (*fake).respostas = caso.respostas;
        const ConteudoMusica lida = gerenciador->abrirConteudo(arquivo);
        // Whatever the answer, the song resolves its patterns from the file.
        EXPECT_EQ(lida.padroes.getTamanho(), 2);
        EXPECT_EQ((*fake).chamadasDe("confirmar").size(), caso.perguntas);
        if (caso.perguntas) {
            EXPECT_EQ((*fake).chamadasDe("confirmar")[0],
                      "confirmar(New patterns, This song uses accompaniment patterns that your rhythm base does not "
                      "have. Add them to the rhythm base?)");
        }
        // Samba exists only after the yes answer.
        EXPECT_EQ(ritmos->existeRitmo("Samba"), caso.adicionados);
    }
    const std::vector<Ritmo> base = BaseRitmos(baseRitmos, true).getRitmos();
    ASSERT_EQ(base.size(), 2u);
    EXPECT_EQ(base[1].getNome(), "Samba");
    // The added rhythm keeps the patterns in their slot order: Partido at 1, then Breque at 5.
    EXPECT_EQ(base[1].getNomesPadroes(), (std::vector<std::string>{"Partido", "Breque"}));
}

TEST_F(PersistenciaMusicaTest, TheRewriteHappensOnlyAfterTheWholeFileWasRead) {
    ConteudoMusica musica = rica();
    musica.padroes.limpar();
    musica.padroes.inserir(Instante(1), padrao("Rock", "Groove", 100));
    // The base's Groove has intensity 60, so reading the song's Groove at 100 would need a new
    // name and a rewrite.
    BaseRitmos(baseRitmos, true).salvar({ritmo("Rock", {padrao("Rock", "Groove", 60)})});
    const std::string texto = gerenciador->gerarTexto(musica);
    // The out-of-range tempo lies after the section that would trigger the rewrite. The read must
    // raise before writing either the song file or the base.
    const std::string arquivo = gravarTexto(trocar(texto, "<bpm>140<", "<bpm>999<"));
    const std::string bytes = TestSupport::lerArquivo(arquivo);
    GerenciadorConfiguracao::getInstance().setPoliticaNovoPadrao(1);
    EXPECT_THROW(gerenciador->abrirConteudo(arquivo), XMLParseException);
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), bytes);
    EXPECT_EQ(BaseRitmos(baseRitmos, true).getRitmos()[0].getNumeroPadroes(), 1);

    // A rewrite that fails leaves the file whole and the song opened.
    const std::string valido = gravarTexto(texto, "valido.fw3");
    const std::string antes = TestSupport::lerArquivo(valido);
    GerenciadorConfiguracao::getInstance().setPoliticaNovoPadrao(2);
    // Failure at 0 makes the rewrite fail. Opening must still succeed and report the rewrite as
    // wanted, while the file keeps its bytes.
    EscritaSegura::simularFalhaApos(0);
    EXPECT_NO_THROW(gerenciador->abrirConteudo(valido));
    EscritaSegura::simularFalhaApos(-1);
    EXPECT_TRUE(gerenciador->isRegravarArquivo());
    EXPECT_EQ(TestSupport::lerArquivo(valido), antes);
}

// ---------------------------------------------------------------------------------------------
// Songs

class PersistenciaMusicaSongTest : public PersistenciaMusicaTest {
protected:
    void SetUp() override {
        PersistenciaMusicaTest::SetUp();
        // A new song takes its first pattern from the program's rhythm base.
        BaseRitmosTeste::usar();
    }
};

TEST_F(PersistenciaMusicaSongTest, ANewSongMatchesItsGoldenText) {
    // conteudoDe turns a Musica into the content the manager writes. A fresh Musica must produce
    // the golden new-song text.
    const std::string texto = gerenciador->gerarTexto(GerenciadorPersistenciaMusica::conteudoDe(Musica()));
    EXPECT_EQ(texto, TestSupport::lerArquivo(TestPaths::dados("songfile/musica-nova.xml")));
}

TEST_F(PersistenciaMusicaSongTest, ARichSongOpensEqualToWhatWasSavedAndNotModified) {
    // musicaDe builds a Musica from the rich content, so the round trip passes through the Song
    // type both ways.
    const Musica original = GerenciadorPersistenciaMusica::musicaDe(rica());
    const std::string arquivo = pasta / "musica.fw3";
    gerenciador->salvarMusica(original, arquivo);
    const Musica lida = gerenciador->abrirMusica(arquivo);
    // A song just opened is not marked as changed.
    EXPECT_FALSE(lida.isAlterada());
    EXPECT_EQ(gerenciador->gerarTexto(GerenciadorPersistenciaMusica::conteudoDe(lida)),
              gerenciador->gerarTexto(rica()));
    EXPECT_EQ(lida.getMidi().getNumTrilhas(), 2);
    EXPECT_EQ(lida.getSequenciaAndamentos().getElemento(Instante(10)), 140);
}

TEST_F(PersistenciaMusicaSongTest, LyricsComeBackLineByLineWithTheirMarksEvenWhenALyricLineReadsLikeChords) {
    Musica musica;
    Letra letra;
    // The first three lines read like chords, yet all six must come back as lyrics, line by line.
    const std::vector<std::string> linhas = {"G       D", "A  B  C", "Am", "Plan B", "", "A day"};
    for (size_t i = 0; i < linhas.size(); ++i) {
        letra.setLinha(static_cast<int>(i), linhas[i]);
    }
    // Three marks with starts 3, 0 and 2; one has instant -1 and one instant 200.
    letra.distribuirMarcacoes({EventoMarcacaoLetra(96, 3, 1, 0), EventoMarcacaoLetra(-1, 0, 4, 1),
                               EventoMarcacaoLetra(200, 2, 3, 2)});
    musica.setLetra(letra);
    const std::string arquivo = pasta / "letra.fw3";
    gerenciador->salvarMusica(musica, arquivo);
    const Musica lida = gerenciador->abrirMusica(arquivo);
    const Letra& lidaLetra = lida.getLetra();
    ASSERT_EQ(lidaLetra.getNumLinhas(), static_cast<int>(linhas.size()));
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(lidaLetra.getLinha(static_cast<int>(i))->getTexto(), linhas[i]) << i;
    }
    const auto linhasLetra = lidaLetra.getLinhasLetra();
    ASSERT_EQ(linhasLetra.size(), 3u);
    const int inicios[] = {3, 0, 2};
    for (size_t k = 0; k < 3; ++k) {
        // Each of the three lyric lines gets back exactly one mark, with starts 3, 0 and 2 in
        // order.
        ASSERT_EQ(linhasLetra[k]->getMarcacoes().size(), 1u) << k;
        EXPECT_EQ(linhasLetra[k]->getMarcacoes()[0].getInicio(), inicios[k]);
    }
    // Copying the read lyrics gathers all three marks again.
    EXPECT_EQ(Letra(lidaLetra).getMarcacoes().size(), 3u);
}

TEST_F(PersistenciaMusicaSongTest, AFailedSaveRaisesAndLeavesTheSongModifiedAndTheFileWhole) {
    Musica musica;
    const std::string arquivo = pasta / "musica.fw3";
    gerenciador->salvarMusica(musica, arquivo);
    const std::string antes = TestSupport::lerArquivo(arquivo);
    // Renaming marks the song as changed before the failing save.
    musica.setNome("Outra");
    EscritaSegura::simularFalhaApos(0);
    EXPECT_THROW(gerenciador->salvarMusica(musica, arquivo), PermissionDeniedException);
    EscritaSegura::simularFalhaApos(-1);
    // A failed save raises, keeps the song marked as changed, and leaves the earlier file's bytes
    // in place.
    EXPECT_TRUE(musica.isAlterada());
    EXPECT_EQ(TestSupport::lerArquivo(arquivo), antes);
}

} // namespace
