#pragma once

#include <string>
#include <string_view>

// Turns a stored document's text into the bytes that go to its file, and back.
class Binarizador {
public:
    virtual ~Binarizador() = default;
    // The text that the stored bytes hold.
    virtual std::string binToStr(std::string_view dados) const = 0;
    // The stored bytes of the text.
    virtual std::string strToBin(std::string_view texto) const = 0;
};
