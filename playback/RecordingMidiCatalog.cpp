/*
 * Builds one shared Registro per index, from -1 to quantidade-1, and hands out devices that write
 * into those records. Devices made for the same index share its record, and the record outlives
 * them. A device opens only while its record's abre is true. It counts its openings and closings
 * and logs messages only while it is open.
 */
#include "playback/RecordingMidiCatalog.h"

#include <stdexcept>

namespace {

class RecordingMidiDevice : public MidiDevice {
public:
    explicit RecordingMidiDevice(std::shared_ptr<RecordingMidiCatalog::Registro> registro)
        : registro_(std::move(registro)) {}
    // Destroying an open device counts as a close in its record.
    ~RecordingMidiDevice() override { close(); }

    bool open() override {
        // Opening an already open device returns true without counting a second opening.
        if (!aberto_ && registro_->abre) {
            aberto_ = true;
            registro_->aberto = true;
            ++registro_->aberturas;
        }
        return aberto_;
    }
    void close() override {
        if (aberto_) {
            aberto_ = false;
            registro_->aberto = false;
            ++registro_->fechamentos;
        }
    }
    bool isOpen() const override { return aberto_; }
    void send(uint8_t status, uint8_t dado1, uint8_t dado2) override {
        if (aberto_) {
            registro_->mensagens.push_back({status, dado1, dado2});
        }
    }
    // Unlike the catalogue's name(), which can return nothing, this gives an empty name for a
    // record without one.
    std::string name() const override { return registro_->nome.value_or(""); }

private:
    std::shared_ptr<RecordingMidiCatalog::Registro> registro_;
    bool aberto_ = false;
};

} // namespace

RecordingMidiCatalog::RecordingMidiCatalog(int quantidade) {
    for (int i = -1; i < quantidade; ++i) {
        auto registro = std::make_shared<Registro>();
        // Device -1 is named "Device -1".
        registro->nome = "Device " + std::to_string(i);
        registros_.push_back(std::move(registro));
    }
}

RecordingMidiCatalog::Registro& RecordingMidiCatalog::registro(int indice) {
    // The index is shifted by one because slot 0 holds device -1. at() throws std::out_of_range
    // for any index outside -1..count()-1.
    return *registros_.at(static_cast<size_t>(indice + 1));
}

int RecordingMidiCatalog::count() const { return static_cast<int>(registros_.size()) - 1; }

std::optional<std::string> RecordingMidiCatalog::name(int indice) const {
    if (indice < -1 || indice >= count()) {
        return std::nullopt;
    }
    return registros_[static_cast<size_t>(indice + 1)]->nome;
}

std::unique_ptr<MidiDevice> RecordingMidiCatalog::create(int indice) {
    // The forced failure is checked before the index, so even an invalid index throws.
    if (falhar_) {
        throw std::runtime_error("MIDI device layer failed");
    }
    if (indice < -1 || indice >= count()) {
        return nullptr;
    }
    return std::make_unique<RecordingMidiDevice>(registros_[static_cast<size_t>(indice + 1)]);
}
