#pragma once

#include <string>
#include <vector>

#include <alsa/asoundlib.h>

#include "playback/MidiDevice.h"

// A writable port of the ALSA sequencer: an outside synthesizer, a MIDI interface or another
// program. Messages go out at once, not queued.
class AlsaSeqDevice : public MidiDevice {
public:
    struct Porta {
        int cliente = 0;
        int porta = 0;
        // As the sequencer names it, in UTF-8.
        std::string nome;
    };

    // The ports that accept subscribers for writing, in the sequencer's order; none when the
    // sequencer cannot be opened.
    static std::vector<Porta> listarPortas();
    // The sequencer event of one channel message, sent directly to the port's subscribers.
    static snd_seq_event_t codificar(int portaPropria, uint8_t status, uint8_t dado1, uint8_t dado2);

    explicit AlsaSeqDevice(Porta porta);
    ~AlsaSeqDevice() override;
    AlsaSeqDevice(const AlsaSeqDevice&) = delete;
    AlsaSeqDevice& operator=(const AlsaSeqDevice&) = delete;

    bool open() override;
    void close() override;
    bool isOpen() const override { return seq_ != nullptr; }
    void send(uint8_t status, uint8_t dado1, uint8_t dado2) override;
    std::string name() const override;

private:
    Porta destino_;
    snd_seq_t* seq_ = nullptr;
    int portaPropria_ = -1;
};
