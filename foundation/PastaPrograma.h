#pragma once

#include <string>

// The program's own folder: where the program, the converter library and every shipped data file
// (language files, chord dictionaries, bases) live side by side.
namespace PastaPrograma {

// The folder of the running executable, unless definir set another one. Without a trailing "/".
std::string get();
// Points every reader of shipped data at another folder (the converter library at its own file's
// folder, tests at the build folder). An empty text goes back to the executable's folder.
void definir(const std::string& pasta);
// The folder joined with a file name.
std::string caminho(const std::string& nome);

// Where a file that the program writes lives: in the program's folder when that folder is
// writable, else in $XDG_CONFIG_HOME/fretwyn (~/.config/fretwyn without it). In the second case
// the folder is created, and a copy shipped in the program's folder seeds a file not yet there.
std::string caminhoGravavel(const std::string& nome);

} // namespace PastaPrograma
