#pragma once

#include <string>
#include <string_view>

// The one conversion between the domain's Windows-1252 bytes and UTF-8, used at the edge of the
// windows and by the tools that build the data files.
//
// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1
// control characters of the same number, as Windows itself maps them, so every byte string
// survives a round trip. Characters that Windows-1252 cannot hold, and bytes that are not valid
// UTF-8, become '?'.
namespace Cp1252 {

std::string paraUtf8(std::string_view cp1252);
std::string deUtf8(std::string_view utf8);
// The Unicode code point of one Windows-1252 byte.
char32_t codigo(unsigned char byte);

} // namespace Cp1252
