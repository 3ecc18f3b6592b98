#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playback/MensagemMidi.h"
#include "playback/MidiDeviceCatalog.h"

// A catalogue of recording devices: each index keeps what reached its device, for tests and for
// running without any sound. Device -1 (the default device) has a record of its own.
class RecordingMidiCatalog : public MidiDeviceCatalog {
public:
    struct Registro {
        std::optional<std::string> nome;
        bool abre = true;
        bool aberto = false;
        int aberturas = 0;
        int fechamentos = 0;
        // Messages received while open, resets included.
        std::vector<MensagemMidi> mensagens;
    };

    // Devices 0 .. quantidade - 1 named "Device 0", "Device 1", ...; all of them open.
    explicit RecordingMidiCatalog(int quantidade);

    // The record of device indice (-1 .. count() - 1).
    Registro& registro(int indice);
    // When set, create() fails as a broken device layer would.
    void setFalhar(bool falhar) { falhar_ = falhar; }

    int count() const override;
    std::optional<std::string> name(int indice) const override;
    std::unique_ptr<MidiDevice> create(int indice) override;

private:
    // Index 0 holds device -1.
    std::vector<std::shared_ptr<Registro>> registros_;
    bool falhar_ = false;
};
