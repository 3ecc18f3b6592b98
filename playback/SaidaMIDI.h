#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "playback/MidiDevice.h"
#include "playback/MidiDeviceCatalog.h"

// The program's one MIDI output: the selected device, and a program and a volume for each of the
// 16 channels plus a general volume. Channel indexes are 0..15.
class SaidaMIDI {
public:
    static constexpr int numeroCanais = 16;
    // A program or channel volume of this value leaves the channel as it is.
    static constexpr int semAlteracao = 128;
    // A channel volume that silences the channel.
    static constexpr int silencio = -1;

    // The singleton over the installed device catalogue. When it cannot be created the error
    // reaches the caller and the next call tries again.
    static SaidaMIDI& getInstance();

    // Opens the first device that opens, trying -1, 0, 1, ... in turn, and sends every channel its
    // program 0 and volume 127. With none open, sending does nothing.
    explicit SaidaMIDI(std::shared_ptr<MidiDeviceCatalog> catalogo);
    SaidaMIDI(const SaidaMIDI&) = delete;
    SaidaMIDI& operator=(const SaidaMIDI&) = delete;

    // Switches to device indice of getNomesDrivers(). A device that is not listed or does not open
    // raises OutOfBoundsException and the current device stays.
    void setDriver(int indice);
    int getIndiceDriver() const { return indiceDriver_; }
    bool isAberta() const;
    std::vector<std::string> getNomesDrivers() const;

    void setInstrumento(int canal, int programa);
    // volume 0..127, or -1 for silence.
    void setVolumeCanal(int canal, int volume);
    // 0..100; scales every channel's volume.
    void setVolumeGeral(int volume);
    int getVolumeGeral() const { return volumeGeral_; }
    void reaplicarVolumes();

    void tocarNota(int canal, int velocidade, int nota);
    // A note on with velocity 0.
    void pararNota(int canal, int nota);
    // pararNota for each note 0..127, in order.
    void pararNotas(int canal);
    void resetar();
    // Only channel messages (status 0x80..0xEF) with data bytes 0..127 reach the device.
    void enviarMensagem(int status, int dado1, int dado2);

private:
    int valorVolume(int canal) const;
    void enviarCanal(int base, int canal, int dado1, int dado2);

    std::shared_ptr<MidiDeviceCatalog> catalogo_;
    std::unique_ptr<MidiDevice> saida_;
    int indiceDriver_ = -1;
    int volumeGeral_ = 100;
    std::array<int, numeroCanais> programas_{};
    std::array<int, numeroCanais> volumes_{};
};
