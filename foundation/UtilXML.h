#pragma once

#include <string>
#include <string_view>

class XMLTree;

// The text form of stored documents.
namespace UtilXML {

// The document text of arvore: one line per tag or leaf, each ended by a lone CR, indented by TABs
// (the outermost lines nivel times), no declaration. Leaf texts are written as they are, save for
// the escapes of escapar; an XMLMarcacao leaf is written unchanged.
std::string xmlToStr(int nivel, const XMLTree& arvore);
std::string xmlToStr(int nivel, const XMLTree* arvore);
// nivel TAB characters; empty for 0 or less.
std::string tabulacao(int nivel);
// The text as it goes between a leaf's tags: a "<" that could start a tag or a declaration becomes
// "&lt;", an "&" that could start a character reference becomes "&amp;"; everything else (a lone
// "<" or "&", ">", line breaks, bytes above 127, zero bytes) stays as it is, so most texts are
// written byte for byte. The XML scanner reads every result back to the original text.
std::string escapar(std::string_view texto);
// The integer that valor denotes (decimal, or hexadecimal after "$" or "0x"; leading blanks and a
// sign allowed). Anything else, or a value outside 32 bits, throws XMLParseException with the text
// exception/parseError followed by elemento and ")".
int strToInt(const std::string& valor, const std::string& elemento);

} // namespace UtilXML
