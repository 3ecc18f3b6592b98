#pragma once

#include <stdexcept>
#include <string>

// A failure of the wave input device: the message names the call that failed and the device's
// error text; ErrorCode is the device's error number (see MMResult), which the window that
// started the recording turns into its own message.
class EInOutError : public std::runtime_error {
public:
    EInOutError(const std::string& message, int errorCode)
        : std::runtime_error(message), ErrorCode(errorCode) {}

    int ErrorCode;
};
