#pragma once

#include <string>
#include <vector>

// The work behind the converter library's two exports: listing a Guitar Pro file's tracks and
// converting one of them into a song file beside it.
namespace Tabvert {

// The names of the file's tracks in file order; empty when the extension is not a Guitar Pro
// one (in any letter case). Errors of the reader leave as they are.
std::vector<std::string> listarTrilhas(const std::string& caminho);

// The names joined, each followed by "**". A "*" inside a name becomes "+", so that the caller,
// which splits the text at "**", finds every name at its own index.
std::string juntarNomesTrilhas(const std::vector<std::string>& nomes);

// The song file's path: caminho with its last three characters replaced by "fw3".
std::string caminhoSaida(const std::string& caminho);

// Converts track trilha of the Guitar Pro file into the song file at caminhoSaida; true when
// the song file was written. An existing song file is replaced only by a complete new one.
bool converterArquivo(const std::string& caminho, int trilha);

} // namespace Tabvert
