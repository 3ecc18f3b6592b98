#pragma once

#include <cstdint>
#include <string>

// One MIDI output device: the synthesizer inside the program, a port of the system, or a
// recording stand-in for tests. Everything is called on the GUI thread.
class MidiDevice {
public:
    virtual ~MidiDevice() = default;

    // Opens the device; true when it is open afterwards. Opening an open device keeps it open.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // One channel message (status 0x80..0xEF, data bytes 0..127), sent at once.
    virtual void send(uint8_t status, uint8_t dado1, uint8_t dado2) = 0;
    // Ends every sounding note and resets the controllers on all 16 channels. All notes off and
    // reset all controllers leave each channel's volume and program as they were, so what the
    // output remembers per channel stays true after a reset.
    virtual void reset();
    virtual std::string name() const = 0;
};
