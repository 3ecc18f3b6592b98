/*
 * Checks the ALSA sequencer output: codificar turns one MIDI channel message into a sequencer
 * event with the right type, channel, data and addressing. It also checks that a port cannot open
 * on a machine without sequencer ports. Finally, it checks that a port's name comes back converted
 * to the program's own text.
 */
#include <gtest/gtest.h>

#include "platform/midi/AlsaSeqDevice.h"

namespace {

TEST(AlsaSeqDevice, ChannelMessagesBecomeDirectSequencerEventsOfTheirKind) {
    struct Caso {
        uint8_t status, dado1, dado2;
        snd_seq_event_type_t tipo;
    };
    for (const Caso& caso : {Caso{0x8F, 60, 64, SND_SEQ_EVENT_NOTEOFF}, Caso{0x9F, 69, 100, SND_SEQ_EVENT_NOTEON},
                             Caso{0x93, 69, 0, SND_SEQ_EVENT_NOTEON}, Caso{0xA2, 61, 30, SND_SEQ_EVENT_KEYPRESS}}) {
        snd_seq_event_t e = AlsaSeqDevice::codificar(4, caso.status, caso.dado1, caso.dado2);
        EXPECT_EQ(e.type, caso.tipo);
        // The channel is the status byte's low four bits, so 0x9F gives 15 and 0x93 gives 3.
        EXPECT_EQ(e.data.note.channel, caso.status & 0x0F);
        EXPECT_EQ(e.data.note.note, caso.dado1);
        EXPECT_EQ(e.data.note.velocity, caso.dado2);
        EXPECT_EQ(e.source.port, 4);
        // Events go to every subscriber of the source port on the direct queue, so they leave at
        // once without scheduling.
        EXPECT_EQ(e.dest.client, SND_SEQ_ADDRESS_SUBSCRIBERS);
        EXPECT_EQ(e.queue, SND_SEQ_QUEUE_DIRECT);
    }
}

TEST(AlsaSeqDevice, ControllerProgramPressureAndBendCarryTheirValues) {
    struct Caso {
        uint8_t status, dado1, dado2;
        snd_seq_event_type_t tipo;
        unsigned int parametro;
        int valor;
    };
    // Program change and channel pressure carry their one data byte as the value with param 0. For
    // pitch bend, the expected values take the second data byte as the high seven bits and the
    // first as the low seven, less 8192. So 64 × 128 + 0 − 8192 = 0, zeros give −8192, and 127 ×
    // 128 + 127 − 8192 = 8191.
    for (const Caso& caso : {Caso{0xB5, 7, 63, SND_SEQ_EVENT_CONTROLLER, 7, 63},
                             Caso{0xCF, 25, 0, SND_SEQ_EVENT_PGMCHANGE, 0, 25},
                             Caso{0xD1, 90, 0, SND_SEQ_EVENT_CHANPRESS, 0, 90},
                             Caso{0xE0, 0, 64, SND_SEQ_EVENT_PITCHBEND, 0, 0},
                             Caso{0xE0, 0, 0, SND_SEQ_EVENT_PITCHBEND, 0, -8192},
                             Caso{0xE0, 127, 127, SND_SEQ_EVENT_PITCHBEND, 0, 8191}}) {
        snd_seq_event_t e = AlsaSeqDevice::codificar(0, caso.status, caso.dado1, caso.dado2);
        EXPECT_EQ(e.type, caso.tipo);
        EXPECT_EQ(e.data.control.channel, caso.status & 0x0F);
        EXPECT_EQ(e.data.control.param, caso.parametro);
        EXPECT_EQ(e.data.control.value, caso.valor);
    }
}

// Runs only where listarPortas finds nothing, so client 128, port 0 cannot open. send is still
// called on the closed port, and the test only needs it to return.
TEST(AlsaSeqDevice, WithoutASequencerThereIsNoPortAndNothingOpens) {
    if (!AlsaSeqDevice::listarPortas().empty()) {
        GTEST_SKIP() << "this machine has sequencer ports";
    }
    AlsaSeqDevice porta({128, 0, "Nowhere"});
    EXPECT_FALSE(porta.open());
    porta.send(0x90, 60, 100);
}

TEST(AlsaSeqDevice, ThePortsNameIsGivenInTheProgramsOwnText) {
    // The two escaped bytes in the given name must come back as the single escaped byte in name().
    AlsaSeqDevice porta({128, 0, "Sintetizador S\xC3\xA3o Paulo"});
    EXPECT_EQ(porta.name(), "Sintetizador S\xE3o Paulo");
}

} // namespace
