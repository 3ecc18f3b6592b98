#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Reading a whole file with a bound, so that no reader takes in an arbitrarily large file.
namespace LeituraArquivo {

// The file's bytes; none when it cannot be opened or is not a regular file. A file longer than
// maximo gives only its first maximo + 1 bytes, so the caller sees that it is too long.
std::optional<std::string> ler(const std::string& caminho, size_t maximo);

} // namespace LeituraArquivo
