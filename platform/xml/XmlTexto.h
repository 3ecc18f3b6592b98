#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character-level rules that the XML scanner reads by and the document writer escapes by, kept
// in one place so that whatever the writer escapes the scanner reads back unchanged.
namespace XmlTexto {

bool isInicioNome(unsigned char c);
bool isCaractereNome(unsigned char c);
bool isBranco(unsigned char c);

// Whether the "<" at texto[i] could begin markup: it is followed by a name character, "/", "!" or
// "?". The scanner takes such a "<" for markup only when the whole tag is well formed; the writer
// escapes every one of them.
bool podeIniciarMarcacao(std::string_view texto, size_t i);

// A character reference at texto[i] ("&lt;", "&gt;", "&amp;", "&quot;", "&apos;", "&#N;",
// "&#xH;"): its length in the text and the one Windows-1252 byte it stands for. Anything else,
// including a numeric reference to a character that Windows-1252 lacks, is no reference.
struct Referencia {
    size_t tamanho;
    char caractere;
};
std::optional<Referencia> lerReferencia(std::string_view texto, size_t i);

// See UtilXML::escapar.
std::string escapar(std::string_view texto);

} // namespace XmlTexto
