#pragma once

#include <memory>
#include <string>
#include <vector>

class IMusicConverter;
class MusicConverterGP;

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

// A new converter for the input's extension (".gp4" or ".gp3" in any letter case); none for any
// other, the song file's own among them, so a song file is never converted onto itself.
std::unique_ptr<MusicConverterGP> escolherConversor(const std::string& extensaoEntrada);

// True when there is a converter and the folders of both paths exist.
bool validarConversao(const std::string& entrada, const std::string& saida, const MusicConverterGP* conversor);

// Converts track trilha of the Guitar Pro file into a song file at caminhoSaida, through the
// writer: it loads the converted song and saves it. True when the song file was written; false
// when the conversion is refused (extension, folders). Errors of the reader, of the conversion
// (a track index outside the file) and of the writer leave as they are. Nothing is written
// before the song is complete, and the process's current folder stays as it was.
bool converterArquivo(const std::string& caminho, int trilha, IMusicConverter& escritor);
// The same with the song-file writer.
bool converterArquivo(const std::string& caminho, int trilha);

} // namespace Tabvert
