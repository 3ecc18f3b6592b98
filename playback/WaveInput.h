#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The error numbers of the wave input, as the windows that show them expect them.
namespace MMResult {
constexpr int NoError = 0;
constexpr int Error = 1;
constexpr int BadDeviceId = 2;
constexpr int Allocated = 4; // the device is in use
constexpr int InvalHandle = 5;
constexpr int NoDriver = 6; // no capture device
constexpr int NoMem = 7;
constexpr int BadErrNum = 9;
constexpr int InvalParam = 11;
constexpr int BadFormat = 32; // the device does not record this format
} // namespace MMResult

// A PCM recording format: 8-bit samples are unsigned (128 is silence), 16-bit ones signed,
// little-endian; the channels of a frame are interleaved.
struct WaveFormat {
    int channels = 1;
    int frequency = 11025;
    int bitsPerSample = 8;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    // The formats any of our inputs can deliver: 1 or 2 channels of 8 or 16 bits.
    bool isPcm() const {
        return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
               frequency > 0;
    }
    bool operator==(const WaveFormat&) const = default;
};

// A buffer lent to the device. The device fills `data` from the start, sets `bytesRecorded` and
// `done` and hands it back with a WaveInMessage::Data; until then only the device touches it.
struct WaveBuffer {
    uint8_t* data = nullptr;
    uint32_t length = 0;
    uint32_t bytesRecorded = 0;
    bool done = false;
};

enum class WaveInMessage { Open, Close, Data };

// A wave input device (one open at a time per object). Messages, and functions given to post,
// run later on the GUI thread, in the order they were raised, never from inside a call.
// Functions return MMResult numbers.
class WaveInput {
public:
    // buffer is the buffer handed back with Data, else null.
    using Receiver = std::function<void(WaveInMessage, WaveBuffer*)>;
    using Factory = std::function<std::unique_ptr<WaveInput>()>;

    virtual ~WaveInput() = default;

    virtual int getNumDevs() const = 0;
    // 0 when device `id` (-1: the default device) records `format`.
    virtual int queryFormat(int id, const WaveFormat& format) = 0;
    // Opens the device; Open follows through the receiver, which keeps receiving until Close.
    virtual int open(int id, const WaveFormat& format, Receiver receiver) = 0;
    virtual bool isOpen() const = 0;
    // Queues a buffer to be filled after those already queued.
    virtual int addBuffer(WaveBuffer* buffer) = 0;
    virtual int start() = 0;
    // Stops recording; the buffer being filled comes back when it holds data.
    virtual int stop() = 0;
    // Stops recording and hands every queued buffer back.
    virtual int reset() = 0;
    // Forgets every queued buffer (after this they are the caller's again) and closes the device;
    // Close follows.
    virtual int close() = 0;
    // Frames recorded since the device was opened.
    virtual uint32_t getPosition() const = 0;
    // Runs `funcao` later on the GUI thread; dropped if this object is destroyed first.
    virtual void post(std::function<void()> funcao) = 0;

    // The program installs the real capture at start-up; until then every input has no device.
    static void installFactory(Factory factory);
    static std::unique_ptr<WaveInput> create();
};
