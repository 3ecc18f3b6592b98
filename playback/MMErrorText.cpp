/*
 * Maps a wave input result number to a fixed English message. Any number without a case gets a
 * catch-all text.
 */
#include "playback/MMErrorText.h"

#include "playback/WaveInput.h"

// Named MMResult constants and bare numbers are matched alike, by integer value alone, and a new
// string is returned on each call.
std::string MMErrorText(int code) {
    switch (code) {
    case MMResult::NoError:
        return "The command completed successfully";
    case MMResult::Error:
        return "Unspecified error";
    case MMResult::BadDeviceId:
        return "The device identifier is out of range";
    case 3:
        return "The driver was not enabled";
    case MMResult::Allocated:
        return "The device is already in use by another program";
    case MMResult::InvalHandle:
        return "The device handle is invalid";
    case MMResult::NoDriver:
        return "No driver present";
    case MMResult::NoMem:
        return "Unable to allocate or lock memory";
    case 8:
        return "The function is not supported";
    case 10:
        return "An invalid flag was passed";
    case MMResult::InvalParam:
        return "An invalid parameter was passed";
    case MMResult::BadFormat:
        return "The device cannot record in this format";
    case 33:
        return "The device is still recording";
    case 34:
        return "The buffer is not prepared";
    // Any number not listed above ends here, negative numbers included.
    default:
        return "MMERR_???";
    }
}
