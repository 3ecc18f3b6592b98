#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Music and number helpers shared by every subsystem. No state, no errors of their own.
namespace Util {

std::string getNomeNotaSustenido(int nota);
std::string getNomeNotaBemol(int nota);
std::string getNomeIntervalo(int semitons);
// Open-string note of the standard guitar, string 0 the lowest; -1 outside 0..5.
int getNotaCordaSolta(int corda);
// Each of the seventeen key roots, then the same root followed by "m".
std::vector<std::string> getNomesTonalidades();
// Sharp name, a blank, then the octave (nota / 12): 60 gives "C 5".
std::string getNomeNotaOitava(int nota);
// 13.75 * 2^((nota - 9) / 12) hertz: 69 gives 440.
double getFrequencia(int nota);
// Style 0 numbers the fingers, style 1 names them; ' ' for anything else.
char getRotuloDedo(int dedo, uint8_t estilo);

std::string intToStr(int32_t valor);
// Reads like a text stream: leading white space, an optional sign, digits; stops at the first
// character that cannot continue the number; 0 when none; clamps at the type's limits.
int32_t strToInt(std::string_view texto);
std::string int64ToStr(int64_t valor);
int64_t strToInt64(std::string_view texto);
// The whole text as a 32-bit integer, as stored values are read: leading blanks, an optional sign,
// then decimal digits, or hexadecimal ones after "$" or "0x"; nothing else, and nothing outside
// 32 bits. None when the text is anything else.
std::optional<int32_t> strToIntEstrito(std::string_view texto);

} // namespace Util
