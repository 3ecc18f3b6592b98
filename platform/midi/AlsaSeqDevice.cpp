/*
 * Sends MIDI channel messages to one ALSA sequencer port chosen from listarPortas. open creates a
 * sequencer client with a readable output port of its own and connects it to the destination; send
 * turns each status and data bytes into a sequencer event from that port, delivered at once to its
 * subscribers. close ends the client, after which send does nothing until open is called again.
 */
#include "platform/midi/AlsaSeqDevice.h"

#include "platform/text/Cp1252.h"

namespace {

// A port must accept both direct writes and subscriptions to be offered as an output.
constexpr unsigned int capacidadeEscrita = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;

} // namespace

std::vector<AlsaSeqDevice::Porta> AlsaSeqDevice::listarPortas() {
    std::vector<Porta> portas;
    snd_seq_t* seq = nullptr;
    // A short-lived client used only to walk the other clients and their ports; it is closed
    // before returning.
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
        return portas;
    }
    // Kept so the listing skips this client's own ports.
    int proprio = snd_seq_client_id(seq);
    snd_seq_client_info_t* cliente = nullptr;
    snd_seq_port_info_t* porta = nullptr;
    snd_seq_client_info_malloc(&cliente);
    snd_seq_port_info_malloc(&porta);
    // Starting at -1 makes the first query return the first client; the port walk starts at -1 the
    // same way.
    snd_seq_client_info_set_client(cliente, -1);
    while (snd_seq_query_next_client(seq, cliente) >= 0) {
        int id = snd_seq_client_info_get_client(cliente);
        // The system client only announces and times; our own ports are not outputs.
        if (id == SND_SEQ_CLIENT_SYSTEM || id == proprio) {
            continue;
        }
        snd_seq_port_info_set_client(porta, id);
        snd_seq_port_info_set_port(porta, -1);
        while (snd_seq_query_next_port(seq, porta) >= 0) {
            // Ports marked NO_EXPORT are meant for their own client and are left out.
            if ((snd_seq_port_info_get_capability(porta) & capacidadeEscrita) == capacidadeEscrita &&
                (snd_seq_port_info_get_capability(porta) & SND_SEQ_PORT_CAP_NO_EXPORT) == 0) {
                portas.push_back({id, snd_seq_port_info_get_port(porta), snd_seq_port_info_get_name(porta)});
            }
        }
    }
    // Freed only after both loops, since the same info objects are refilled on each query.
    snd_seq_port_info_free(porta);
    snd_seq_client_info_free(cliente);
    snd_seq_close(seq);
    return portas;
}

AlsaSeqDevice::AlsaSeqDevice(Porta porta) : destino_(std::move(porta)) {}

AlsaSeqDevice::~AlsaSeqDevice() { close(); }

bool AlsaSeqDevice::open() {
    if (isOpen()) {
        return true;
    }
    // A failed open leaves seq_ null so isOpen stays false and a later open retries.
    if (snd_seq_open(&seq_, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
        seq_ = nullptr;
        return false;
    }
    snd_seq_set_client_name(seq_, "Fretwyn");
    // The readable, subscribable port is the source that snd_seq_connect_to subscribes the
    // destination to.
    portaPropria_ = snd_seq_create_simple_port(seq_, "Fretwyn output", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                               SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    // Any failure closes the client, so a half-open device is never kept.
    if (portaPropria_ < 0 || snd_seq_connect_to(seq_, portaPropria_, destino_.cliente, destino_.porta) < 0) {
        close();
        return false;
    }
    return true;
}

void AlsaSeqDevice::close() {
    if (seq_) {
        snd_seq_close(seq_);
        seq_ = nullptr;
        // The port number belongs to the closed client, so it is cleared with it.
        portaPropria_ = -1;
    }
}

snd_seq_event_t AlsaSeqDevice::codificar(int portaPropria, uint8_t status, uint8_t dado1, uint8_t dado2) {
    snd_seq_event_t evento;
    snd_seq_ev_clear(&evento);
    // Sent from our port to its subscribers, straight out without a queue, so the destination
    // receives it at once.
    snd_seq_ev_set_source(&evento, portaPropria);
    snd_seq_ev_set_subs(&evento);
    snd_seq_ev_set_direct(&evento);
    int canal = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
        snd_seq_ev_set_noteoff(&evento, canal, dado1, dado2);
        break;
    case 0x90:
        snd_seq_ev_set_noteon(&evento, canal, dado1, dado2);
        break;
    case 0xA0:
        snd_seq_ev_set_keypress(&evento, canal, dado1, dado2);
        break;
    case 0xB0:
        snd_seq_ev_set_controller(&evento, canal, dado1, dado2);
        break;
    case 0xC0:
        snd_seq_ev_set_pgmchange(&evento, canal, dado1);
        break;
    case 0xD0:
        snd_seq_ev_set_chanpress(&evento, canal, dado1);
        break;
    default:
        // The sequencer counts the bend from the centre, 8192.
        snd_seq_ev_set_pitchbend(&evento, canal, (dado1 | (dado2 << 7)) - 8192);
        break;
    }
    return evento;
}

void AlsaSeqDevice::send(uint8_t status, uint8_t dado1, uint8_t dado2) {
    // Refuses anything that is not a channel message with 7-bit data, and does nothing while
    // closed.
    if (!seq_ || status < 0x80 || status > 0xEF || dado1 > 127 || dado2 > 127) {
        return;
    }
    snd_seq_event_t evento = codificar(portaPropria_, status, dado1, dado2);
    snd_seq_event_output_direct(seq_, &evento);
}

// The port name from ALSA is converted from UTF-8 to Windows-1252.
std::string AlsaSeqDevice::name() const { return Cp1252::deUtf8(destino_.nome); }
