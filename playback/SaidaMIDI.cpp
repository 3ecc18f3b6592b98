/*
 * Owns the selected MIDI device, opened through the shared catalogue, and remembers a program and
 * a volume per channel plus a general volume. Every channel message passes through enviarCanal,
 * which drops channels outside 0..15. It then passes through enviarMensagem, which drops bad
 * status or data bytes and sends nothing while no device is open. The volume sent for a channel is
 * its stored volume scaled by the general volume, so changing the general volume resends all 16
 * channels. setDriver replaces the device only after the new one has opened.
 */
#include "playback/SaidaMIDI.h"

#include <exception>

#include "foundation/DException.h"
#include "foundation/Util.h"
#include "playback/TextosPlayback.h"

namespace {

constexpr int noteOn = 0x90;
constexpr int controlChange = 0xB0;
constexpr int programChange = 0xC0;
constexpr int bankSelect = 0;
constexpr int channelVolume = 7;

bool canalValido(int canal) { return canal >= 0 && canal < SaidaMIDI::numeroCanais; }

// An open device for the index, or null when there is none or it does not open.
std::unique_ptr<MidiDevice> abrirDispositivo(MidiDeviceCatalog& catalogo, int indice) {
    std::unique_ptr<MidiDevice> dispositivo = catalogo.create(indice);
    if (dispositivo && dispositivo->open()) {
        return dispositivo;
    }
    return nullptr;
}

} // namespace

SaidaMIDI& SaidaMIDI::getInstance() {
    static std::unique_ptr<SaidaMIDI> instancia;
    if (!instancia) {
        // The catalogue installed at the first successful call is the one this output keeps.
        instancia = std::make_unique<SaidaMIDI>(MidiDeviceCatalog::getInstalled());
    }
    return *instancia;
}

SaidaMIDI::SaidaMIDI(std::shared_ptr<MidiDeviceCatalog> catalogo) : catalogo_(std::move(catalogo)) {
    try {
        int ultimo = catalogo_->count() - 1;
        // The loop stops at the first device that opens. indiceDriver_ is set before each try, so
        // if none opens it ends at the last index tried: count()-1, or -1 with an empty catalogue.
        for (int indice = -1; indice <= ultimo && !saida_; ++indice) {
            indiceDriver_ = indice;
            saida_ = abrirDispositivo(*catalogo_, indice);
        }
    } catch (const std::exception&) {
        throw FatalException(TextosPlayback::excecao("componentesMIDI"), "SaidaMIDI", "SaidaMIDI()");
    }
    // This is set before the channel loop so that volume 127 goes out as 127*100/100 = 127.
    volumeGeral_ = 100;
    for (int canal = 0; canal < numeroCanais; ++canal) {
        setInstrumento(canal, 0);
        setVolumeCanal(canal, 127);
    }
}

bool SaidaMIDI::isAberta() const { return saida_ && saida_->isOpen(); }

void SaidaMIDI::setDriver(int indice) {
    std::vector<std::string> nomes = getNomesDrivers();
    std::unique_ptr<MidiDevice> novo;
    // Casting to unsigned turns a negative index into a huge one. Index -1 is therefore refused
    // here, and only positions 0..size-1 of the names pass.
    if (static_cast<unsigned>(indice) < nomes.size()) {
        try {
            novo = abrirDispositivo(*catalogo_, indice);
        } catch (const std::exception&) {
            novo = nullptr;
        }
    }
    if (!novo) {
        throw OutOfBoundsException(TextosPlayback::excecao("erroDriver"), indice, "SaidaMIDI", "setDriver(int)");
    }
    // The old device is closed only now, once the new one is open. The assignment below then
    // destroys it.
    if (saida_) {
        saida_->close();
    }
    saida_ = std::move(novo);
    indiceDriver_ = indice;
}

std::vector<std::string> SaidaMIDI::getNomesDrivers() const {
    std::vector<std::string> nomes;
    int quantidade = catalogo_->count();
    for (int indice = 0; indice < quantidade; ++indice) {
        // Indices the catalogue cannot name are left out of the list.
        if (std::optional<std::string> nome = catalogo_->name(indice)) {
            nomes.push_back(*nome);
        }
    }
    return nomes;
}

void SaidaMIDI::setInstrumento(int canal, int programa) {
    // 128 is ignored even for an invalid channel, because it is checked before the channel.
    if (programa == semAlteracao) {
        return;
    }
    if (!canalValido(canal)) {
        throw OutOfBoundsException(TextosPlayback::excecao("canalInvalido") + Util::intToStr(canal) + "'!", canal,
                                   "SaidaMIDI", "setInstrumento(int, int)");
    }
    // The program is stored even when it is outside 0..127, but only a program inside that range
    // is sent.
    programas_[canal] = programa;
    // A program outside the General MIDI range would be sent as some other program.
    if (programa >= 0 && programa <= 127) {
        enviarCanal(controlChange, canal, bankSelect, 0);
        enviarCanal(programChange, canal, programa, 0);
    }
}

void SaidaMIDI::setVolumeCanal(int canal, int volume) {
    // Every value from 128 up is ignored. Other values below 0 are stored, and enviarMensagem
    // drops their negative scaled result.
    if (volume >= semAlteracao) {
        return;
    }
    if (!canalValido(canal)) {
        throw OutOfBoundsException(TextosPlayback::excecao("canalInvalido") + Util::intToStr(canal) + "'", canal,
                                   "SaidaMIDI", "setVolumeCanal(int , int)");
    }
    volumes_[canal] = volume;
    enviarCanal(controlChange, canal, channelVolume, valorVolume(canal));
}

void SaidaMIDI::setVolumeGeral(int volume) {
    if (volume < 0 || volume > 100) {
        throw IllegalArgumentException(TextosPlayback::excecao("volumeInvalido") + Util::intToStr(volume) + "'!",
                                       Util::intToStr(volume), "SaidaMIDI", "setVolumeGeral(int)");
    }
    volumeGeral_ = volume;
    reaplicarVolumes();
}

void SaidaMIDI::reaplicarVolumes() {
    for (int canal = 0; canal < numeroCanais; ++canal) {
        enviarCanal(controlChange, canal, channelVolume, valorVolume(canal));
    }
}

int SaidaMIDI::valorVolume(int canal) const {
    // Silence maps straight to 0. Otherwise integer division applies: volume 127 at general volume
    // 50 gives 127*50/100 = 63.
    if (volumes_[canal] == silencio) {
        return 0;
    }
    return volumes_[canal] * volumeGeral_ / 100;
}

void SaidaMIDI::tocarNota(int canal, int velocidade, int nota) { enviarCanal(noteOn, canal, nota, velocidade); }

void SaidaMIDI::pararNota(int canal, int nota) { enviarCanal(noteOn, canal, nota, 0); }

void SaidaMIDI::pararNotas(int canal) {
    for (int nota = 0; nota <= 127; ++nota) {
        pararNota(canal, nota);
    }
}

void SaidaMIDI::resetar() {
    if (isAberta()) {
        // The device's reset does the work. A closed or missing device gets nothing.
        saida_->reset();
    }
}

// A channel outside 0..15 would turn the status into another kind of message (note on 16 is an
// aftertouch on channel 0), so such a message is not sent at all.
void SaidaMIDI::enviarCanal(int base, int canal, int dado1, int dado2) {
    if (canalValido(canal)) {
        // The channel is added to the status nibble: 0x90 plus channel 3 gives 0x93.
        enviarMensagem(base + canal, dado1, dado2);
    }
}

void SaidaMIDI::enviarMensagem(int status, int dado1, int dado2) {
    auto dadoValido = [](int dado) { return dado >= 0 && dado <= 127; };
    // Values out of range are dropped, not masked into range. For example, note 128 sends nothing.
    if (status < 0x80 || status > 0xEF || !dadoValido(dado1) || !dadoValido(dado2) || !isAberta()) {
        return;
    }
    saida_->send(static_cast<uint8_t>(status), static_cast<uint8_t>(dado1), static_cast<uint8_t>(dado2));
}
