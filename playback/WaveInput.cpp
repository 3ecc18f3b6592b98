/*
 * Supplies WaveInput objects from an installed factory; when none is installed or it returns null,
 * a NoWaveInput is used, which reports zero devices, fails every query and open with NoDriver and
 * every other call with InvalHandle.
 */
#include "playback/WaveInput.h"

namespace {

// What a program without a capture layer has: no device at all.
class NoWaveInput : public WaveInput {
public:
    int getNumDevs() const override { return 0; }
    int queryFormat(int, const WaveFormat&) override { return MMResult::NoDriver; }
    int open(int, const WaveFormat&, Receiver) override { return MMResult::NoDriver; }
    bool isOpen() const override { return false; }
    int addBuffer(WaveBuffer*) override { return MMResult::InvalHandle; }
    int start() override { return MMResult::InvalHandle; }
    int stop() override { return MMResult::InvalHandle; }
    int reset() override { return MMResult::InvalHandle; }
    int close() override { return MMResult::InvalHandle; }
    uint32_t getPosition() const override { return 0; }
    // Posted functions are dropped, so a TRecorder on this input never runs its auto start.
    void post(std::function<void()>) override {}
};

WaveInput::Factory& fabrica() {
    static WaveInput::Factory f;
    return f;
}

} // namespace

void WaveInput::installFactory(Factory factory) {
    fabrica() = std::move(factory);
}

std::unique_ptr<WaveInput> WaveInput::create() {
    if (fabrica()) {
        if (auto entrada = fabrica()()) {
            return entrada;
        }
    }
    return std::make_unique<NoWaveInput>();
}
