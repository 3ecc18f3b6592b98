/*
 * Tests the MIDI output that sits over a catalogue of recording devices, in which index -1 is the
 * default device and 0 upward are the listed ones. On creation the output tries the devices in
 * turn until one opens and sends it a start-up burst; every later call either sends channel
 * messages to that device or refuses its arguments with an exception that carries the method's
 * trace. The fixture's criar() replaces the output and clears the burst, so each test sees only
 * its own messages. enviadas() reads the log of whichever device the output currently holds, so it
 * must only be called after criar().
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"

namespace {

// Channel 15 plays the accompaniment in these tests.
constexpr int canalAcompanhamento = 15;
// MIDI note number of A above middle C.
constexpr int A4 = 69;

// Expected burst of controller 7 (channel volume) messages, one per channel from 0 to 15, all with
// the same value.
std::vector<MensagemMidi> volumes(int valor) {
    std::vector<MensagemMidi> esperado;
    for (int canal = 0; canal < 16; ++canal) {
        esperado.push_back({static_cast<uint8_t>(0xB0 + canal), 7, static_cast<uint8_t>(valor)});
    }
    return esperado;
}

// An output over two recording devices (and the default one), its start-up messages dropped.
class SaidaMIDITest : public ::testing::Test {
protected:
    // Two listed devices, 0 and 1, plus the default one at -1.
    SaidaMIDITest() : catalogo(std::make_shared<RecordingMidiCatalog>(2)) {}

    // A new output sends its start-up burst, so the log is cleared to keep only what the test
    // itself sends.
    SaidaMIDI& criar() {
        saida = std::make_unique<SaidaMIDI>(catalogo);
        enviadas().clear();
        return *saida;
    }
    // Dereferences saida, so criar() must run first; after setDriver the log followed is the new
    // device's.
    std::vector<MensagemMidi>& enviadas() { return catalogo->registro(saida->getIndiceDriver()).mensagens; }

    std::shared_ptr<RecordingMidiCatalog> catalogo;
    std::unique_ptr<SaidaMIDI> saida;
};

// For each channel the burst is bank select 0, program change 0 and volume 127, which makes 16 × 3
// = 48 messages; the general volume starts at 100.
TEST_F(SaidaMIDITest, CreationOpensTheDefaultDeviceAndSendsEveryChannelProgramZeroAndFullVolume) {
    SaidaMIDI s(catalogo);
    EXPECT_EQ(s.getIndiceDriver(), -1);
    EXPECT_TRUE(s.isAberta());
    std::vector<MensagemMidi> esperado;
    for (uint8_t canal = 0; canal < 16; ++canal) {
        esperado.push_back({static_cast<uint8_t>(0xB0 + canal), 0, 0});
        esperado.push_back({static_cast<uint8_t>(0xC0 + canal), 0, 0});
        esperado.push_back({static_cast<uint8_t>(0xB0 + canal), 7, 127});
    }
    EXPECT_EQ(catalogo->registro(-1).mensagens, esperado);
    EXPECT_EQ(s.getVolumeGeral(), 100);
}

// With -1 and 0 refusing to open, creation goes on to device 1, opens it once and sends it the
// full 48-message burst.
TEST_F(SaidaMIDITest, CreationTriesTheDevicesInTurnUntilOneOpens) {
    catalogo->registro(-1).abre = false;
    catalogo->registro(0).abre = false;
    SaidaMIDI s(catalogo);
    EXPECT_EQ(s.getIndiceDriver(), 1);
    EXPECT_EQ(catalogo->registro(1).aberturas, 1);
    EXPECT_EQ(catalogo->registro(1).mensagens.size(), 48u);
}

// When no device opens, the index is left on the last one tried (1), yet the general volume is
// still stored and read back.
TEST_F(SaidaMIDITest, WithNoDeviceThatOpensTheOutputStaysClosedAndSendsNothing) {
    for (int i = -1; i < 2; ++i) {
        catalogo->registro(i).abre = false;
    }
    SaidaMIDI s(catalogo);
    EXPECT_FALSE(s.isAberta());
    EXPECT_EQ(s.getIndiceDriver(), 1);
    s.tocarNota(0, 100, A4);
    s.resetar();
    s.setVolumeGeral(50);
    EXPECT_EQ(s.getVolumeGeral(), 50);
    for (int i = -1; i < 2; ++i) {
        EXPECT_TRUE(catalogo->registro(i).mensagens.empty());
    }
}

// A catalogue set to fail makes the constructor throw, and the trace names only the constructor.
TEST(SaidaMIDIFalha, ABrokenDeviceLayerIsAFatalErrorNamingTheOutput) {
    auto catalogo = std::make_shared<RecordingMidiCatalog>(1);
    catalogo->setFalhar(true);
    try {
        SaidaMIDI s(catalogo);
        FAIL() << "no error";
    } catch (const FatalException& e) {
        EXPECT_EQ(e.getMessage(), "The MIDI components could not be created.");
        EXPECT_EQ(e.getTrace(), std::vector<std::string>{"SaidaMIDI::SaidaMIDI()"});
    }
}

TEST_F(SaidaMIDITest, ErrorsSpeakTheLoadedLanguage) {
    // Its destructor restores the language manager even when FAIL() returns early from the test,
    // so that later tests get English texts again.
    struct Esquecer {
        ~Esquecer() { GerenciadorIdiomas::getInstance().reiniciar(); }
    } esquecer;
    TestSupport::usarIdioma("Portugu\xEAs (Brasil)");
    SaidaMIDI& s = criar();
    try {
        s.setVolumeGeral(101);
        FAIL() << "no error";
    } catch (const IllegalArgumentException& e) {
        EXPECT_EQ(e.getMessage(), "Volume inv\xE1lido: '101'!");
    }
    try {
        s.setInstrumento(16, 0);
        FAIL() << "no error";
    } catch (const OutOfBoundsException& e) {
        EXPECT_EQ(e.getMessage(), "Canal MIDI inv\xE1lido: '16'!");
    }
    // The failing catalogue is only checked on a new output; the one made by criar() is left as it
    // was.
    catalogo->setFalhar(true);
    try {
        SaidaMIDI falha(catalogo);
        FAIL() << "no error";
    } catch (const FatalException& e) {
        EXPECT_EQ(e.getMessage(), "N\xE3o foi poss\xEDvel criar os componentes MIDI.");
    }
}

// The shared instance is made over whatever catalogue is installed when it is first asked for;
// here there is none, so it has no devices at all.
TEST(SaidaMIDISingleton, WithNoCatalogueInstalledTheOutputExistsAndStaysClosed) {
    SaidaMIDI& s = SaidaMIDI::getInstance();
    EXPECT_EQ(&s, &SaidaMIDI::getInstance());
    EXPECT_FALSE(s.isAberta());
    EXPECT_TRUE(s.getNomesDrivers().empty());
    // A catalogue installed afterwards leaves the output on the one it was made over.
    MidiDeviceCatalog::install(std::make_unique<RecordingMidiCatalog>(3));
    EXPECT_TRUE(s.getNomesDrivers().empty());
    EXPECT_THROW(s.setDriver(0), OutOfBoundsException);
    // Uninstalling puts the catalogue back to none for the tests that follow.
    MidiDeviceCatalog::install(nullptr);
}

struct CasoVolume {
    int volume;
    int geral;
    int controlador;
};

// Each row holds a channel volume, a general volume and the controller 7 value expected for them.
class SaidaMIDIVolume : public SaidaMIDITest, public ::testing::WithParamInterface<CasoVolume> {};

TEST_P(SaidaMIDIVolume, ControllerSevenIsTheChannelVolumeScaledByTheGeneralVolumeTruncated) {
    const CasoVolume& caso = GetParam();
    SaidaMIDI& s = criar();
    // Clearing after setVolumeGeral drops its 16-message resend, so the log starts at the
    // channel's own message.
    s.setVolumeGeral(caso.geral);
    enviadas().clear();
    s.setVolumeCanal(3, caso.volume);
    s.reaplicarVolumes();
    // One message from setVolumeCanal plus 16 from reaplicarVolumes; entry 0 is the channel's own
    // and entry 1 + 3 is channel 3 in the resend.
    ASSERT_EQ(enviadas().size(), 17u);
    MensagemMidi esperada{0xB3, 7, static_cast<uint8_t>(caso.controlador)};
    EXPECT_EQ(enviadas()[0], esperada);
    EXPECT_EQ(enviadas()[1 + 3], esperada);
}

// The value is volume × geral / 100, truncated: 127 × 50 / 100 = 63.5 gives 63, 99 × 1 / 100 =
// 0.99 gives 0, and a volume of -1 also ends up as 0.
INSTANTIATE_TEST_SUITE_P(Tabela, SaidaMIDIVolume,
                         ::testing::Values(CasoVolume{127, 100, 127}, CasoVolume{127, 50, 63},
                                           CasoVolume{100, 33, 33}, CasoVolume{99, 1, 0},
                                           CasoVolume{0, 100, 0}, CasoVolume{-1, 100, 0},
                                           CasoVolume{127, 0, 0}));

// 127 × 50 / 100 = 63.5, truncated to 63 on every channel from 0 to 15.
TEST_F(SaidaMIDITest, GeneralVolumeResendsEveryChannelInOrder) {
    SaidaMIDI& s = criar();
    s.setVolumeGeral(50);
    EXPECT_EQ(enviadas(), volumes(63));
    EXPECT_EQ(s.getVolumeGeral(), 50);
}

// The silenced channel is sent 0 at once; with a general volume of 80 the others get 127 × 80 /
// 100 = 101, while channel 4 stays at 0.
TEST_F(SaidaMIDITest, ASilencedChannelStaysAtZeroWhenTheGeneralVolumeChanges) {
    SaidaMIDI& s = criar();
    s.setVolumeCanal(4, SaidaMIDI::silencio);
    EXPECT_EQ(enviadas(), (std::vector<MensagemMidi>{{0xB4, 7, 0}}));
    enviadas().clear();
    s.setVolumeGeral(80);
    std::vector<MensagemMidi> esperado = volumes(101);
    esperado[4].dado2 = 0;
    EXPECT_EQ(enviadas(), esperado);
}

// Both the value below and the value above the range are refused with the same message pattern,
// and neither the stored volume nor the device log changes.
TEST_F(SaidaMIDITest, GeneralVolumeOutsideZeroToHundredIsRefusedAndChangesNothing) {
    SaidaMIDI& s = criar();
    for (int volume : {101, -1}) {
        try {
            s.setVolumeGeral(volume);
            FAIL() << volume;
        } catch (const IllegalArgumentException& e) {
            std::string texto = std::to_string(volume);
            EXPECT_EQ(e.getMessage(), "Invalid volume: '" + texto + "'!");
            EXPECT_EQ(e.getArgumento(), texto);
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"SaidaMIDI::setVolumeGeral(int)"});
        }
    }
    EXPECT_EQ(s.getVolumeGeral(), 100);
    EXPECT_TRUE(enviadas().empty());
}

// With a value of 128 nothing is sent or stored, not even on channel 99, so that value is checked
// before the channel; 300 is ignored in the same way, and the resend shows that the 90 set before
// is kept.
TEST_F(SaidaMIDITest, ValueOneHundredTwentyEightChangesNeitherProgramNorVolume) {
    SaidaMIDI& s = criar();
    s.setVolumeCanal(2, 90);
    enviadas().clear();
    s.setVolumeCanal(2, 128);
    s.setVolumeCanal(2, 300);
    s.setInstrumento(2, 128);
    s.setInstrumento(99, 128);
    EXPECT_TRUE(enviadas().empty());
    s.reaplicarVolumes();
    EXPECT_EQ(enviadas()[2], (MensagemMidi{0xB2, 7, 90}));
}

// A program is bank select 0 (controller 0) followed by a program change that carries the program
// as its first data byte, both on the given channel.
TEST_F(SaidaMIDITest, AProgramIsSentAsBankZeroThenProgramChangeOnItsChannel) {
    SaidaMIDI& s = criar();
    s.setInstrumento(canalAcompanhamento, 25);
    s.setInstrumento(0, 127);
    EXPECT_EQ(enviadas(), (std::vector<MensagemMidi>{{0xBF, 0, 0}, {0xCF, 25, 0}, {0xB0, 0, 0}, {0xC0, 127, 0}}));
}

// Programs of -1 and 129 send nothing and throw nothing.
TEST_F(SaidaMIDITest, AProgramOutsideTheMidiRangeSendsNoProgramChange) {
    SaidaMIDI& s = criar();
    s.setInstrumento(1, -1);
    s.setInstrumento(1, 129);
    EXPECT_TRUE(enviadas().empty());
}

// The two methods build their messages and traces differently, and the tests compare those strings
// exactly; the refused index is carried by the exception.
TEST_F(SaidaMIDITest, AChannelOutsideTheSixteenIsRefusedWithItsNumber) {
    SaidaMIDI& s = criar();
    struct Caso {
        int canal;
        bool instrumento;
        std::string mensagem;
        std::string metodo;
    };
    for (const Caso& caso : {Caso{16, true, "Invalid MIDI channel: '16'!", "SaidaMIDI::setInstrumento(int, int)"},
                             Caso{-1, true, "Invalid MIDI channel: '-1'!", "SaidaMIDI::setInstrumento(int, int)"},
                             Caso{16, false, "Invalid MIDI channel: '16'", "SaidaMIDI::setVolumeCanal(int , int)"},
                             Caso{-2, false, "Invalid MIDI channel: '-2'", "SaidaMIDI::setVolumeCanal(int , int)"}}) {
        try {
            if (caso.instrumento) {
                s.setInstrumento(caso.canal, 5);
            } else {
                s.setVolumeCanal(caso.canal, 5);
            }
            FAIL() << caso.canal;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(), caso.mensagem);
            EXPECT_EQ(e.getIndice(), caso.canal);
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{caso.metodo});
        }
    }
    EXPECT_TRUE(enviadas().empty());
}

// Ending a note sends a note-on with velocity 0; channel 9 shows that the percussion channel is
// not handled apart.
TEST_F(SaidaMIDITest, NotesStartAndEndAsNoteOnsTheEndWithVelocityZero) {
    SaidaMIDI& s = criar();
    s.tocarNota(canalAcompanhamento, 100, A4);
    s.pararNota(canalAcompanhamento, A4);
    s.tocarNota(9, 127, 36);
    EXPECT_EQ(enviadas(), (std::vector<MensagemMidi>{{0x9F, A4, 100}, {0x9F, A4, 0}, {0x99, 36, 127}}));
}

// The notes go from 0 to 127 in ascending order, each ended with a velocity-0 note-on on the same
// channel.
TEST_F(SaidaMIDITest, StoppingAllNotesOfAChannelSendsOneHundredTwentyEightNoteEndsInOrder) {
    SaidaMIDI& s = criar();
    s.pararNotas(canalAcompanhamento);
    ASSERT_EQ(enviadas().size(), 128u);
    for (int nota = 0; nota < 128; ++nota) {
        EXPECT_EQ(enviadas()[nota], (MensagemMidi{0x9F, static_cast<uint8_t>(nota), 0}));
    }
}

// A message reaches the device only when its status is a channel status from 0x80 to 0xEF and both
// data bytes are at most 127; a status that does not fit in a byte, such as 0x1B3, is dropped as
// well.
TEST_F(SaidaMIDITest, OnlyChannelMessagesWithSevenBitDataReachTheDevice) {
    SaidaMIDI& s = criar();
    s.tocarNota(16, 100, A4);  // would become an aftertouch on channel 0
    s.tocarNota(-1, 100, A4);
    s.pararNotas(16);
    s.tocarNota(0, 128, A4);
    s.tocarNota(0, 100, -1);
    s.enviarMensagem(0x7F, 1, 1);
    s.enviarMensagem(0xF0, 1, 1);
    s.enviarMensagem(0xFF, 0, 0);
    s.enviarMensagem(0x1B3, 7, 1);
    s.enviarMensagem(0xB3, 128, 1);
    s.enviarMensagem(0xB3, 7, 255);
    EXPECT_TRUE(enviadas().empty());
    s.enviarMensagem(0x80, 0, 0);
    s.enviarMensagem(0xEF, 127, 127);
    EXPECT_EQ(enviadas(), (std::vector<MensagemMidi>{{0x80, 0, 0}, {0xEF, 127, 127}}));
}

// For each channel, controller 121 (reset all controllers) comes just before 123 (all notes off);
// no program or volume is sent again.
TEST_F(SaidaMIDITest, ResetEndsNotesAndResetsControllersOnEveryChannelKeepingVolumesAndPrograms) {
    SaidaMIDI& s = criar();
    s.resetar();
    ASSERT_EQ(enviadas().size(), 32u);
    for (uint8_t canal = 0; canal < 16; ++canal) {
        EXPECT_EQ(enviadas()[2 * canal], (MensagemMidi{static_cast<uint8_t>(0xB0 + canal), 121, 0}));
        EXPECT_EQ(enviadas()[2 * canal + 1], (MensagemMidi{static_cast<uint8_t>(0xB0 + canal), 123, 0}));
    }
}

// A device whose name is empty is left out, so the list no longer lines up with the device
// indexes.
TEST_F(SaidaMIDITest, DeviceNamesLeaveOutDevicesThatCannotTellTheirName) {
    auto tres = std::make_shared<RecordingMidiCatalog>(3);
    tres->registro(1).nome.reset();
    SaidaMIDI s(tres);
    EXPECT_EQ(s.getNomesDrivers(), (std::vector<std::string>{"Device 0", "Device 2"}));
}

// The new device gets no start-up burst, and later messages go only to it.
TEST_F(SaidaMIDITest, SwitchingDeviceClosesTheOldOneAndResendsNothing) {
    SaidaMIDI& s = criar();
    s.setDriver(1);
    EXPECT_EQ(s.getIndiceDriver(), 1);
    EXPECT_FALSE(catalogo->registro(-1).aberto);
    EXPECT_TRUE(catalogo->registro(1).aberto);
    EXPECT_TRUE(catalogo->registro(1).mensagens.empty());
    s.tocarNota(0, 1, 2);
    EXPECT_EQ(catalogo->registro(1).mensagens, (std::vector<MensagemMidi>{{0x90, 2, 1}}));
    EXPECT_TRUE(catalogo->registro(-1).mensagens.empty());
}

// Index 2 and 1000 lie outside the two devices, -1 cannot be chosen through setDriver, and 0 has
// been made to fail to open; all four are refused with the same message.
TEST_F(SaidaMIDITest, ADeviceOutsideTheListOrThatDoesNotOpenIsRefusedAndTheCurrentOneStays) {
    SaidaMIDI& s = criar();
    catalogo->registro(0).abre = false;
    for (int indice : {2, -1, 0, 1000}) {
        try {
            s.setDriver(indice);
            FAIL() << indice;
        } catch (const OutOfBoundsException& e) {
            EXPECT_EQ(e.getMessage(), "The MIDI device could not be opened.");
            EXPECT_EQ(e.getIndice(), indice);
            EXPECT_EQ(e.getTrace(), std::vector<std::string>{"SaidaMIDI::setDriver(int)"});
        }
    }
    EXPECT_EQ(s.getIndiceDriver(), -1);
    EXPECT_TRUE(catalogo->registro(-1).aberto);
    s.tocarNota(0, 1, 2);
    EXPECT_EQ(catalogo->registro(-1).mensagens.size(), 1u);
}

// A catalogue failure while switching devices also surfaces as OutOfBoundsException, not as a
// fatal error, and the default device stays open.
TEST_F(SaidaMIDITest, ADeviceLayerErrorWhileSwitchingIsRefusedTheSameWay) {
    SaidaMIDI& s = criar();
    catalogo->setFalhar(true);
    EXPECT_THROW(s.setDriver(0), OutOfBoundsException);
    EXPECT_EQ(s.getIndiceDriver(), -1);
    EXPECT_TRUE(s.isAberta());
}

} // namespace
