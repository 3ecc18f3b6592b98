/*
 * Holds the character tests, reference decoding and escaping that the XML scanner and writer
 * share. lerReferencia maps a named or numeric reference to one Windows-1252 byte. escapar escapes
 * exactly the "<" and "&" that the scanner would otherwise read as markup or a reference.
 */
#include "platform/xml/XmlTexto.h"

#include <array>

#include "platform/text/Cp1252.h"

namespace XmlTexto {

bool isInicioNome(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'; }

bool isCaractereNome(unsigned char c) { return isInicioNome(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool isBranco(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A "<" in the last position can never begin markup.
bool podeIniciarMarcacao(std::string_view texto, size_t i) {
    if (i + 1 >= texto.size() || texto[i] != '<') {
        return false;
    }
    unsigned char c = static_cast<unsigned char>(texto[i + 1]);
    return isInicioNome(c) || c == '/' || c == '!' || c == '?';
}

namespace {

// The Windows-1252 byte of a Unicode code point, when there is one.
std::optional<char> byteDe(unsigned long codigo) {
    // Code point 0 yields no byte, so "&#0;" stays literal text.
    if (codigo == 0) {
        return std::nullopt;
    }
    // Code points below 0x80 and from 0xA0 to 0xFF map to the same byte, so "&#233;" gives 0xE9.
    // Those from 0x80 to 0x9F are found by searching the Cp1252 table.
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) {
        return static_cast<char>(codigo);
    }
    for (int b = 0x80; b < 0xA0; ++b) {
        if (Cp1252::codigo(static_cast<unsigned char>(b)) == codigo) {
            return static_cast<char>(b);
        }
    }
    return std::nullopt;
}

// Long enough for "&#x10FFFF;" with a few leading zeros; a longer run is no reference.
constexpr size_t maximoReferencia = 12;

} // namespace

std::optional<Referencia> lerReferencia(std::string_view texto, size_t i) {
    if (i >= texto.size() || texto[i] != '&') {
        return std::nullopt;
    }
    size_t fim = texto.find(';', i + 1);
    // A run with no ";" or longer than maximoReferencia is rejected before its body is read.
    if (fim == std::string_view::npos || fim - i > maximoReferencia) {
        return std::nullopt;
    }
    std::string_view corpo = texto.substr(i + 1, fim - i - 1);
    const size_t tamanho = fim - i + 1;
    static constexpr std::array<std::pair<std::string_view, char>, 5> nomeadas{
        {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}}};
    for (const auto& [nome, c] : nomeadas) {
        if (corpo == nome) {
            return Referencia{tamanho, c};
        }
    }
    if (corpo.size() < 2 || corpo[0] != '#') {
        return std::nullopt;
    }
    // Only a lowercase "x" marks hexadecimal, so "&#X41;" is no reference.
    bool hexa = corpo[1] == 'x';
    std::string_view digitos = corpo.substr(hexa ? 2 : 1);
    if (digitos.empty()) {
        return std::nullopt;
    }
    unsigned long codigo = 0;
    for (char d : digitos) {
        int v = -1;
        if (d >= '0' && d <= '9') {
            v = d - '0';
        } else if (hexa && d >= 'a' && d <= 'f') {
            v = d - 'a' + 10;
        } else if (hexa && d >= 'A' && d <= 'F') {
            v = d - 'A' + 10;
        }
        if (v < 0) {
            return std::nullopt;
        }
        codigo = codigo * (hexa ? 16 : 10) + static_cast<unsigned long>(v);
        // Stopping above 0x10FFFF keeps codigo from overflowing however many digits come.
        if (codigo > 0x10FFFF) {
            return std::nullopt;
        }
    }
    auto byte = byteDe(codigo);
    if (!byte) {
        return std::nullopt;
    }
    return Referencia{tamanho, *byte};
}

// The output reads back through the scanner as the input. "a < b" stays as it is, since that "<"
// cannot begin markup, while "&amp;" becomes "&amp;amp;" and reads back as "&amp;".
std::string escapar(std::string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '<' && podeIniciarMarcacao(texto, i)) {
            saida += "&lt;";
        } else if (texto[i] == '&' && lerReferencia(texto, i)) {
            saida += "&amp;";
        } else {
            saida += texto[i];
        }
    }
    return saida;
}

} // namespace XmlTexto
