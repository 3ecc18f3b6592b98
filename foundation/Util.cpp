/*
 * Turns note numbers, intervals, string and finger indexes into names and values, and turns text
 * into integers. Note and interval names reduce any number to a class from 0 to 11 and index a
 * fixed table, with sharp or flat spellings. The other lookups check bounds and return -1 or a
 * blank. There are two parsers. strToInt and strToInt64 are lenient: they take the leading number
 * and clamp on overflow. strToIntEstrito accepts only a whole decimal or hexadecimal text that
 * fits in int32_t.
 */
#include "foundation/Util.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Indexed by classe(nota), so notes 1 and 13 both give "C#"; kIntervalos is indexed the same way
// by semitones, so 14 gives "9".
constexpr std::array<const char*, 12> kSustenidos = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<const char*, 12> kBemois = {"C",  "Db", "D",  "Eb", "E",  "F",
                                                 "Gb", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<const char*, 12> kIntervalos = {"T", "b9", "9", "3m", "3M", "4",
                                                     "b5", "5", "#5", "6", "7",  "7M"};
constexpr std::array<int, 6> kCordasSoltas = {40, 45, 50, 55, 59, 64};
// Seventeen spellings, with both a sharp and a flat form for five classes; getNomesTonalidades
// builds its list from them.
constexpr std::array<const char*, 17> kRaizes = {"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                                 "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B"};
// Indexes 0 and 4 hold a blank in both styles.
constexpr std::array<char, 6> kDedosNumeros = {' ', '1', '2', '3', ' ', 'P'};
constexpr std::array<char, 6> kDedosNomes = {' ', 'I', 'M', 'A', ' ', 'P'};

// Callers pass note numbers >= 0; a negative one still names a pitch class rather than index out.
int classe(int nota) { return ((nota % 12) + 12) % 12; }

template <typename T>
T lerInteiro(std::string_view texto) {
    // Skips blanks and the control characters tab through carriage return, takes one sign, then as
    // many digits as follow. Anything after the digits is ignored, so "  -7x" gives -7, while
    // "abc" or "-" gives 0.
    size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || (texto[i] >= '\t' && texto[i] <= '\r'))) {
        ++i;
    }
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    size_t fim = i;
    while (fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9') {
        ++fim;
    }
    if (fim == i) {
        return 0;
    }
    // Parse with the sign attached so the most negative value is reachable.
    std::string digitos = (negativo ? "-" : "") + std::string(texto.substr(i, fim - i));
    T valor = 0;
    auto [ptr, ec] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), valor);
    (void)ptr;
    // Too many digits clamp instead of failing: "99999999999" gives the maximum of T, and its
    // negative gives the minimum.
    if (ec == std::errc::result_out_of_range) {
        return negativo ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return valor;
}

int digito(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // This is larger than any base, so a non-digit always fails the d >= base test.
    return 99;
}

bool converterInteiro(std::string_view texto, int32_t& resultado) {
    size_t i = 0;
    // Unlike lerInteiro, this skips only leading spaces; a trailing space or any other character
    // makes the whole text fail.
    while (i < texto.size() && texto[i] == ' ') {
        ++i;
    }
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
        negativo = texto[i] == '-';
        ++i;
    }
    int base = 10;
    // Either "$" or "0x"/"0X" after the sign selects hexadecimal, so "-$ff" gives -255. A prefix
    // with no digits after it, such as "0x", fails.
    if (i < texto.size() && texto[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < texto.size() && texto[i] == '0' && (texto[i + 1] == 'x' || texto[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= texto.size()) {
        return false;
    }
    long long valor = 0;
    for (; i < texto.size(); ++i) {
        int d = digito(texto[i]);
        if (d >= base) {
            return false;
        }
        valor = valor * base + d;
        // Stops once the magnitude passes 2147483648, so valor cannot overflow. That one magnitude
        // is allowed so "-2147483648" parses, while "2147483648" is rejected by the range check
        // below.
        if (valor > static_cast<long long>(std::numeric_limits<int32_t>::max()) + 1) {
            return false;
        }
    }
    valor = negativo ? -valor : valor;
    if (valor > std::numeric_limits<int32_t>::max() || valor < std::numeric_limits<int32_t>::min()) {
        return false;
    }
    resultado = static_cast<int32_t>(valor);
    return true;
}

} // namespace

namespace Util {

std::string getNomeNotaSustenido(int nota) { return kSustenidos[classe(nota)]; }
std::string getNomeNotaBemol(int nota) { return kBemois[classe(nota)]; }
std::string getNomeIntervalo(int semitons) { return kIntervalos[classe(semitons)]; }

int getNotaCordaSolta(int corda) {
    if (corda < 0 || corda >= static_cast<int>(kCordasSoltas.size())) {
        return -1;
    }
    return kCordasSoltas[corda];
}

std::vector<std::string> getNomesTonalidades() {
    std::vector<std::string> nomes;
    nomes.reserve(kRaizes.size() * 2);
    for (const char* raiz : kRaizes) {
        nomes.emplace_back(raiz);
        // Each root is followed by its "m" form (C, Cm, C#, C#m and so on), giving 34 names in
        // all.
        nomes.emplace_back(std::string(raiz) + "m");
    }
    return nomes;
}

// Note 61 gives "C# 5"; notes -11 to -1 give octave 0 because division truncates toward zero.
std::string getNomeNotaOitava(int nota) { return getNomeNotaSustenido(nota) + " " + intToStr(nota / 12); }

double getFrequencia(int nota) {
    // Computes 13.75 times two to the power (nota - 9) / 12 in long double, so note 9 gives 13.75
    // and note 57 gives 220.
    long double expoente = static_cast<long double>(nota - 9) * (1.0L / 12.0L);
    return static_cast<double>(std::pow(2.0L, expoente) * 13.75L);
}

char getRotuloDedo(int dedo, uint8_t estilo) {
    if (dedo < 0 || dedo >= static_cast<int>(kDedosNumeros.size())) {
        return ' ';
    }
    // Style 0 gives number labels, style 1 gives letter labels, and any other style gives a blank.
    if (estilo == 0) {
        return kDedosNumeros[dedo];
    }
    if (estilo == 1) {
        return kDedosNomes[dedo];
    }
    return ' ';
}

std::string intToStr(int32_t valor) { return std::to_string(valor); }
int32_t strToInt(std::string_view texto) { return lerInteiro<int32_t>(texto); }
std::string int64ToStr(int64_t valor) { return std::to_string(valor); }
int64_t strToInt64(std::string_view texto) { return lerInteiro<int64_t>(texto); }

std::optional<int32_t> strToIntEstrito(std::string_view texto) {
    int32_t resultado = 0;
    // Empty, malformed or out-of-range text gives no value rather than 0.
    if (!converterInteiro(texto, resultado)) {
        return std::nullopt;
    }
    return resultado;
}

} // namespace Util
