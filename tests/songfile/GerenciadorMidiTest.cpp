#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "JsonValor.h"
#include "SmfTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "foundation/DException.h"
#include "foundation/PastaPrograma.h"
#include "platform/text/Cp1252.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "songfile/GerenciadorMidi.h"

namespace {

using SmfTeste::Bytes;
using SmfTeste::comFim;
using SmfTeste::smf;

constexpr uint8_t C4 = 60;
constexpr uint8_t E4 = 64;

// A manager of its own over the program folder's names, with the English texts.
class GerenciadorMidiTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::usarIdioma("English");
        midi_.carregarNomesInstrumentos();
    }

    // Writes the bytes to a file of the temporary folder and opens it.
    void abrir(const Bytes& bytes, const std::string& nome = "song.mid") {
        SmfTeste::gravar(pasta_ / nome, bytes);
        midi_.abrirArquivo(pasta_ / nome);
    }

    TestSupport::PastaTemporaria pasta_;
    GerenciadorMidi midi_;
};

// A readable line per event: kind, time, channel and bytes.
std::vector<std::string> descrever(const Trilha& t) {
    std::vector<std::string> r;
    const auto& eventos = t.getEventos();
    for (int i = 0; i < eventos.size(); ++i) {
        const EventoSequenciamentoMidi* e = eventos.getElement(i);
        std::string base = std::to_string(e->getInstante()) + " ch" + std::to_string(e->getCanal());
        if (auto on = dynamic_cast<const EventoNoteOnMidi*>(e)) {
            r.push_back("on " + base + " " + std::to_string(on->getFrequencia()) + " " +
                        std::to_string(on->getVolume()));
        } else if (auto off = dynamic_cast<const EventoNoteOffMidi*>(e)) {
            r.push_back("off " + base + " " + std::to_string(off->getFrequencia()));
        } else if (auto g = dynamic_cast<const EventoGenericoMidi*>(e)) {
            r.push_back("gen " + base + " " + std::to_string(g->getStatus()) + " " +
                        std::to_string(g->getData1()) + " " + std::to_string(g->getData2()));
        } else {
            r.push_back("? " + base);
        }
    }
    return r;
}

// ---- Program names ----

TEST_F(GerenciadorMidiTest, ProgramNamesComeFromTheProgramsListAndDrumsFromTheLanguage) {
    EXPECT_EQ(midi_.getNomesInstrumentos().size(), 128u);
    struct Caso {
        int programa;
        const char* nome;
    } casos[] = {{0, "Acoustic Grand Piano"},
                 {25, "Acoustic Guitar (steel)"},
                 {127, "Gunshot"},
                 {-2, "Drums"},
                 {-1, ""},
                 {128, ""}};
    for (const Caso& c : casos) {
        EXPECT_EQ(midi_.getNomeInstrumento(c.programa), c.nome) << "program " << c.programa;
    }
}

TEST_F(GerenciadorMidiTest, WithoutTheNamesFileEveryProgramIsNamelessAndALongLineShiftsNothing) {
    PastaPrograma::definir(pasta_.get());
    midi_.carregarNomesInstrumentos();
    EXPECT_TRUE(midi_.getNomesInstrumentos().empty());
    EXPECT_EQ(midi_.getNomeInstrumento(0), "");

    // A name longer than a line buffer is cut, not carried over as the next program's name.
    TestSupport::gravarArquivo(pasta_ / "genmidi.dat", std::string(150, 'x') + "\nSecond\n\nFourth\n");
    midi_.carregarNomesInstrumentos();
    EXPECT_EQ(midi_.getNomesInstrumentos(),
              (std::vector<std::string>{std::string(99, 'x'), "Second", "", "Fourth"}));
    PastaPrograma::definir(TestPaths::programa());
}

TEST(GerenciadorMidi, IsOneManagerForTheWholeProgram) {
    EXPECT_EQ(&GerenciadorMidi::getInstance(), &GerenciadorMidi::getInstance());
}

// ---- Real files ----

TEST_F(GerenciadorMidiTest, ListsTheTracksOfAFormatOneFileWithNamesAndPrograms) {
    midi_.abrirArquivo(TestPaths::dados("midi/230_bpm_multitrack.mid"));
    ASSERT_EQ(midi_.getNumeroTrilhas(), 5);
    EXPECT_EQ(midi_.getResolucao(), 96);
    struct Linha {
        std::string nome;
        int programa;
        bool notas;
        std::string instrumento;
    };
    std::vector<Linha> esperado = {{"Megalovania", -1, false, ""},
                                   {"Track None", -1, false, ""},
                                   {"Track None", -2, true, "Drums"},
                                   {"Track None", 0, true, "Acoustic Grand Piano"},
                                   {"Track None", 0, true, "Acoustic Grand Piano"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("track " + std::to_string(i));
        EXPECT_EQ(midi_.getNomeTrilha(i), esperado[i].nome);
        EXPECT_EQ(midi_.getPrograma(i), esperado[i].programa);
        EXPECT_EQ(midi_.temNotas(i), esperado[i].notas);
        EXPECT_EQ(midi_.getNomeInstrumentoTrilha(i), esperado[i].instrumento);
    }

    midi_.abrirArquivo(TestPaths::dados("midi/bach_846.mid"));
    ASSERT_EQ(midi_.getNumeroTrilhas(), 11);
    EXPECT_EQ(midi_.getResolucao(), 480);
    EXPECT_EQ(midi_.getNomeTrilha(1), "Piano right");
    EXPECT_EQ(midi_.getNomeTrilha(8), "Copyright 2004 by Bernd Kr\xFCger.");
}

int contar(const Trilha& t, const std::string& tipo) {
    int n = 0;
    for (const std::string& e : descrever(t)) {
        n += e.rfind(tipo + " ", 0) == 0;
    }
    return n;
}

// Against the facts an independent parser gathered: every track's name, whether it has notes, its
// program and its note starts and ends once made a song track. A format-0 file's notes are all
// there, spread over one track per channel behind the empty first one.
TEST_F(GerenciadorMidiTest, EveryTestFileAgreesWithTheFacts) {
    JsonValor fatos = JsonValor::lerArquivo(TestPaths::dados("midi/facts.json"));
    ASSERT_EQ(fatos.tamanho(), 6u);
    for (const auto& [arquivo, fato] : fatos.objeto()) {
        SCOPED_TRACE(arquivo);
        midi_.abrirArquivo(TestPaths::dados("midi/" + arquivo));
        EXPECT_EQ(midi_.getResolucao(), fato["ticksPerBeat"].inteiro());
        if (fato["format"].inteiro() == 0) {
            const JsonValor& f = fato["perTrack"][0];
            EXPECT_EQ(midi_.getNumeroTrilhas(), static_cast<int>(f["channels"].tamanho()) + 1);
            int inicios = 0;
            int fins = 0;
            for (int i = 0; i < midi_.getNumeroTrilhas(); ++i) {
                std::unique_ptr<Trilha> t = midi_.criarTrilha(i, 0);
                inicios += contar(*t, "on");
                fins += contar(*t, "off");
            }
            EXPECT_EQ(inicios, f["noteOns"].inteiro());
            EXPECT_EQ(fins, f["noteOffs"].inteiro());
            continue;
        }
        ASSERT_EQ(midi_.getNumeroTrilhas(), fato["tracks"].inteiro());
        for (int i = 0; i < midi_.getNumeroTrilhas(); ++i) {
            SCOPED_TRACE("track " + std::to_string(i));
            const JsonValor& f = fato["perTrack"][static_cast<size_t>(i)];
            std::string nome = f["name"].nulo() ? "" : f["name"].texto();
            EXPECT_EQ(Cp1252::paraUtf8(midi_.getNomeTrilha(i)), nome.empty() ? "Track None" : nome);
            EXPECT_EQ(midi_.temNotas(i), f["noteOns"].inteiro() > 0);

            // These files keep the drum channel on tracks of their own.
            bool bateria = false;
            for (const JsonValor& c : f["channels"].lista()) {
                bateria = bateria || c.inteiro() == 9;
            }
            int programa = bateria                       ? -2
                           : f["programs"].tamanho() > 0 ? static_cast<int>(f["programs"][0][1].inteiro())
                                                         : -1;
            EXPECT_EQ(midi_.getPrograma(i), programa);

            std::unique_ptr<Trilha> t = midi_.criarTrilha(i, 2);
            EXPECT_EQ(contar(*t, "on"), f["noteOns"].inteiro());
            EXPECT_EQ(contar(*t, "off"), f["noteOffs"].inteiro());
        }
    }
}

// A real format-0 file on channel index 0 alone: an empty first track, then that channel's notes
// under the name of the slot they moved to; the file's own track name is not kept.
TEST_F(GerenciadorMidiTest, AFormatZeroFileIsOfferedSplitByChannel) {
    midi_.abrirArquivo(TestPaths::dados("midi/bach_format0.mid"));
    ASSERT_EQ(midi_.getNumeroTrilhas(), 2);
    EXPECT_EQ(midi_.getNomeTrilha(0), "Track None");
    EXPECT_FALSE(midi_.temNotas(0));
    EXPECT_EQ(midi_.getNomeTrilha(1), "Track 2");
    EXPECT_EQ(midi_.getNomeInstrumentoTrilha(1), "Acoustic Grand Piano");

    std::unique_ptr<Trilha> t = midi_.criarTrilha(1, 4);
    int inicios = 0;
    for (const std::string& e : descrever(*t)) {
        inicios += e.rfind("on ", 0) == 0;
        EXPECT_NE(e.find(" ch4"), std::string::npos) << e;
    }
    EXPECT_EQ(inicios, 415);
}

// ---- Times ----

TEST_F(GerenciadorMidiTest, TimesBecomeFortyEightTicksAQuarterNoteWithHalvesRoundedUp) {
    struct Caso {
        uint16_t resolucao;
        uint32_t tick;
        int32_t esperado;
    } casos[] = {{96, 96, 48},       {96, 1, 1},
                 {96, 3, 2},         {96, 0, 0},
                 {96, 2, 1},         {480, 5, 1},
                 {480, 4, 0},        {480, 15, 2},
                 {480, 14, 1},       {24, 1, 2},
                 {1, 7, 336},        {960, 960, 48},
                 {32767, 32767, 48}, {1, 44739242, 2147483616}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.resolucao) + " / " + std::to_string(c.tick));
        Bytes corpo = SmfTeste::vlq(c.tick);
        SmfTeste::anexar(corpo, {0x90, C4, 100});
        abrir(smf(1, c.resolucao, {comFim(corpo)}));
        std::unique_ptr<Trilha> t = midi_.criarTrilha(0, 0);
        ASSERT_EQ(t->getEventos().size(), 1);
        EXPECT_EQ(t->getEventos().getElement(0)->getInstante(), c.esperado);
        EXPECT_EQ(midi_.getDuracao(0), static_cast<int>(c.tick));
    }
}

// Times that would not fit the song's ticks are refused when the file is opened, rather than
// wrapped around into wrong (even negative) song times.
TEST_F(GerenciadorMidiTest, AFileWhoseTimesDoNotFitSongTicksIsRefused) {
    Bytes corpo = SmfTeste::vlq(44739243); // * 48 passes the largest 32-bit tick
    SmfTeste::anexar(corpo, {0x90, C4, 100});
    EXPECT_THROW(abrir(smf(1, 1, {comFim(corpo)})), InvalidFileException);
    EXPECT_FALSE(midi_.isAberto());
}

// ---- Converting a track ----

TEST_F(GerenciadorMidiTest, NotesBecomeNoteEventsAndOnlySettingsAreDropped) {
    Bytes corpo = {
        0x00, 0xFF, 0x03, 0x04, 'L',  'e',  'a',  'd', // name
        0x00, 0xC2, 24,                                // program change: the track's program
        0x00, 0xB2, 7,    90,                          // controller: dropped
        0x00, 0x92, C4,   100,                         // note on
        0x60, 0x92, C4,   0,                           // note on of velocity 0: a note end
        0x00, 0x95, E4,   80,                          // another channel in the file: the track's channel
        0x30, 0xA2, E4,   33,                          // polyphonic pressure
        0x00, 0xD2, 44,                                // channel pressure
        0x00, 0xE2, 0x00, 0x48,                        // pitch bend
        0x00, 0x82, E4,   64,                          // note off
        0x00, 0xF0, 0x02, 0x01, 0xF7,                  // system exclusive: not an event
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,      // tempo: not an event
    };
    abrir(smf(1, 96, {comFim(corpo)}));
    std::unique_ptr<Trilha> t = midi_.criarTrilha(0, 3);

    EXPECT_EQ(descrever(*t), (std::vector<std::string>{"on 0 ch3 60 100", "off 48 ch3 60", "on 48 ch3 64 80",
                                                       "gen 72 ch3 160 64 33", "gen 72 ch3 208 44 0",
                                                       "gen 72 ch3 224 0 72", "off 72 ch3 64"}));
    EXPECT_EQ(t->getNomeTrilha(), "Lead");
    EXPECT_EQ(t->getNumInstrumento(), 24);
    EXPECT_EQ(t->getCanal(), 3);
    EXPECT_EQ(t->getVolume(), 100);
    EXPECT_FALSE(t->isBateria());
}

TEST_F(GerenciadorMidiTest, TheRequestedChannelGivesWayToDrumsAndToTheAccompaniment) {
    Bytes bateria = comFim({0x00, 0x99, 36, 100, 0x00, 0xC0, 5, 0x10, 0x89, 36, 0});
    Bytes piano = comFim({0x00, 0x90, C4, 100, 0x10, 0x80, C4, 0});
    abrir(smf(1, 96, {bateria, piano}));
    struct Caso {
        int trilha;
        int pedido;
        int canal;
        int programa;
        bool bateria;
    } casos[] = {{0, 3, 9, -2, true},
                 {0, 15, 9, -2, true},
                 {1, 15, 16, -1, false},
                 {1, 14, 14, -1, false},
                 {1, 0, 0, -1, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE("track " + std::to_string(c.trilha) + " on " + std::to_string(c.pedido));
        std::unique_ptr<Trilha> t = midi_.criarTrilha(c.trilha, c.pedido);
        EXPECT_EQ(t->getCanal(), c.canal);
        EXPECT_EQ(t->getNumInstrumento(), c.programa);
        EXPECT_EQ(t->isBateria(), c.bateria);
        for (const std::string& e : descrever(*t)) {
            EXPECT_NE(e.find(" ch" + std::to_string(c.canal) + " "), std::string::npos) << e;
        }
    }
}

// The first event on the drum channel or the first program change decides, whichever comes first.
TEST_F(GerenciadorMidiTest, TheFirstDrumEventOrProgramChangeDecidesTheProgram) {
    struct Caso {
        const char* nome;
        Bytes corpo;
        int programa;
    } casos[] = {
        {"drum note before a program change", {0x00, 0x99, 36, 100, 0x00, 0xC0, 5}, -2},
        {"drum controller first", {0x00, 0xB9, 7, 100, 0x00, 0x90, C4, 100}, -2},
        {"program change on another channel first", {0x00, 0xC3, 40, 0x00, 0x99, 36, 100}, 40},
        {"second program change ignored", {0x00, 0xC0, 40, 0x00, 0xC0, 41}, 40},
        {"notes alone", {0x00, 0x90, C4, 100, 0x10, 0x80, C4, 0}, -1},
        {"nothing", {}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir(smf(1, 96, {comFim(c.corpo)}));
        EXPECT_EQ(midi_.getPrograma(0), c.programa);
    }
}

// Only a note-on status counts as a note: a track of note-offs and settings names no instrument.
TEST_F(GerenciadorMidiTest, ATrackWithoutNoteOnsHasNoNotesAndNoInstrumentName) {
    abrir(smf(1, 96,
              {comFim({0x00, 0xC0, 24, 0x00, 0x80, C4, 0}), comFim({0x00, 0xC0, 24, 0x00, 0x90, C4, 0}),
               comFim({0x00, 0xC0, 24, 0x00, 0x90, C4, 9})}));
    EXPECT_FALSE(midi_.temNotas(0));
    EXPECT_EQ(midi_.getNomeInstrumentoTrilha(0), "");
    EXPECT_TRUE(midi_.temNotas(1));
    EXPECT_TRUE(midi_.temNotas(2));
    EXPECT_EQ(midi_.getNomeInstrumentoTrilha(2), "Acoustic Guitar (nylon)");
}

// ---- Track names ----

TEST_F(GerenciadorMidiTest, TrackNamesAreCutAtNinetyNineBytesAndAMissingNameIsTrackNone) {
    auto comNome = [](const std::string& nome) {
        Bytes corpo = {0x00, 0xFF, 0x03};
        Bytes tamanho = SmfTeste::vlq(static_cast<uint32_t>(nome.size()));
        corpo.insert(corpo.end(), tamanho.begin(), tamanho.end());
        corpo.insert(corpo.end(), nome.begin(), nome.end());
        return comFim(corpo);
    };
    std::string longo(99, 'a');
    abrir(smf(1, 96,
              {comNome(longo + "bc"), comNome(longo), comNome(""), comFim({}),
               comNome(std::string("Bass\0x", 6)), comNome("Coraz\xE3o")}));
    EXPECT_EQ(midi_.getNomeTrilha(0), longo);
    EXPECT_EQ(midi_.getNomeTrilha(1), longo);
    EXPECT_EQ(midi_.getNomeTrilha(2), "Track None");
    EXPECT_EQ(midi_.getNomeTrilha(3), "Track None");
    EXPECT_EQ(midi_.getNomeTrilha(4), "Bass");
    EXPECT_EQ(midi_.getNomeTrilha(5), "Coraz\xE3o");

    // Names are read from the open file: once it is closed, no track names itself.
    midi_.fecharArquivo();
    EXPECT_EQ(midi_.getNomeTrilha(0), "Track None");
    EXPECT_EQ(midi_.criarTrilha(4, 0)->getNomeTrilha(), "Track None");
}

// ---- The split of a format-0 file ----

Bytes misturada(std::initializer_list<uint8_t> canais) {
    Bytes corpo;
    for (uint8_t c : canais) {
        SmfTeste::anexar(corpo, {0x00, uint8_t(0x90 | c), C4, 100, 0x18, uint8_t(0x80 | c), C4, 0});
    }
    return comFim(corpo);
}

TEST_F(GerenciadorMidiTest, AFormatZeroFileSplitsIntoAnEmptyTrackAndOneTrackPerChannel) {
    struct Caso {
        Bytes corpo;
        std::vector<std::string> nomes;
    } casos[] = {
        {misturada({0, 1, 9, 0}), {"Track None", "Track 2", "Track 3", "Track 10"}},
        {misturada({2, 5}), {"Track None", "Track 3", "Track 6"}},
        {misturada({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
         {"Track 1", "Track 2", "Track 3", "Track 4", "Track 5", "Track 6", "Track 7", "Track 8", "Track 9",
          "Track 10", "Track 11", "Track 12", "Track 13", "Track 14", "Track 15"}},
        {comFim({}), {"Track None"}},
    };
    for (const Caso& c : casos) {
        abrir(smf(0, 96, {c.corpo}));
        std::vector<std::string> nomes;
        for (int i = 0; i < midi_.getNumeroTrilhas(); ++i) {
            nomes.push_back(midi_.getNomeTrilha(i));
        }
        EXPECT_EQ(nomes, c.nomes);
    }

    // Channels 0, 1 and 9: the events of channel index 0 now sit in the third track, in order and
    // with their times, on the channel the track is given.
    abrir(smf(0, 96, {misturada({0, 1, 9, 0})}));
    EXPECT_FALSE(midi_.temNotas(0));
    EXPECT_EQ(
        descrever(*midi_.criarTrilha(2, 6)),
        (std::vector<std::string>{"on 0 ch6 60 100", "off 12 ch6 60", "on 36 ch6 60 100", "off 48 ch6 60"}));
    EXPECT_EQ(midi_.getPrograma(3), -2);
    EXPECT_EQ(midi_.getDuracao(2), 96);
}

// The split happens in memory: nothing appears beside the user's file, a file already named like a
// working copy is left as it was, and a read-only folder is no obstacle.
TEST_F(GerenciadorMidiTest, OpeningAFormatZeroFileWritesNothingBesideIt) {
    Bytes original = smf(0, 96, {misturada({0, 1})});
    SmfTeste::gravar(pasta_ / "song.mid", original);
    TestSupport::gravarArquivo(pasta_ / "song.mid_temp.mid", "mine");
    std::filesystem::permissions(pasta_.get(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    midi_.abrirArquivo(pasta_ / "song.mid");

    std::filesystem::permissions(pasta_.get(), std::filesystem::perms::owner_all);
    EXPECT_EQ(midi_.getNumeroTrilhas(), 3);
    std::vector<std::string> nomes;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta_.get())) {
        nomes.push_back(entrada.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end());
    EXPECT_EQ(nomes, (std::vector<std::string>{"song.mid", "song.mid_temp.mid"}));
    EXPECT_EQ(TestSupport::lerArquivo(pasta_ / "song.mid_temp.mid"), "mine");
    EXPECT_EQ(TestSupport::lerArquivo(pasta_ / "song.mid"), std::string(original.begin(), original.end()));
}

// ---- Files that cannot be imported ----

TEST_F(GerenciadorMidiTest, AFormatOneFileWithoutTracksRaisesAnEmptyMessage) {
    try {
        abrir(smf(1, 96, {}));
        FAIL() << "no exception";
    } catch (const InvalidFileException& e) {
        EXPECT_EQ(e.getMessage(), "");
    }
    EXPECT_FALSE(midi_.isAberto());
}

// A damaged file is refused whole, and the file opened before stays open with its tracks.
TEST_F(GerenciadorMidiTest, DamagedFilesAreRefusedAndTheOpenFileStays) {
    Bytes bom = smf(1, 96, {comFim({0x00, 0xFF, 0x03, 0x02, 'O', 'k', 0x00, 0x90, C4, 100})});
    Bytes cortado = bom;
    cortado.resize(cortado.size() - 3);
    Bytes blocoLongo = bom;
    blocoLongo[21] += 1; // the track chunk's length claims one byte more than there is
    Bytes eventoLongo = smf(1, 96, {{0x00, 0xFF, 0x03, 0x10, 'a', 'b'}});
    Bytes semStatus = smf(1, 96, {comFim({0x00, C4, 100})});
    struct Caso {
        const char* nome;
        Bytes bytes;
    } casos[] = {
        {"division of 0", smf(1, 0, {comFim({})})},
        {"SMPTE division", smf(1, 0xE728, {comFim({})})},
        {"cut short", cortado},
        {"chunk longer than the file", blocoLongo},
        {"event longer than its track", eventoLongo},
        {"data without a status", semStatus},
        {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'}},
        {"empty", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir(bom, "bom.mid");
        EXPECT_THROW(abrir(c.bytes, "ruim.mid"), InvalidFileException);
        EXPECT_TRUE(midi_.isAberto());
        ASSERT_EQ(midi_.getNumeroTrilhas(), 1);
        EXPECT_EQ(midi_.getNomeTrilha(0), "Ok");
    }
    EXPECT_THROW(midi_.abrirArquivo(pasta_ / "nada.mid"), FileNotFoundException);
}

TEST_F(GerenciadorMidiTest, ATrackNumberOutsideTheFileIsRefused) {
    EXPECT_THROW(midi_.getNomeTrilha(0), OutOfBoundsException);
    abrir(smf(1, 96, {comFim({}), comFim({})}));
    for (int i : {-1, 2, std::numeric_limits<int>::min()}) {
        EXPECT_THROW(midi_.getPrograma(i), OutOfBoundsException) << i;
        EXPECT_THROW(midi_.criarTrilha(i, 0), OutOfBoundsException) << i;
    }
}

} // namespace
