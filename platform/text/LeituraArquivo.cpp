/*
 * Checks with stat that the path is a regular file, then reads at most the smaller of its size and
 * maximo + 1 bytes.
 */
#include "platform/text/LeituraArquivo.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

namespace LeituraArquivo {

std::optional<std::string> ler(const std::string& caminho, size_t maximo) {
    struct stat st {};
    if (stat(caminho.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        return std::nullopt;
    }
    // npos means no bound; adding 1 to it would wrap around to 0.
    const size_t limite = maximo == std::string::npos ? maximo : maximo + 1;
    std::string bytes(std::min(static_cast<size_t>(st.st_size), limite), '\0');
    arquivo.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // gcount trims the string if the file shrank after the stat.
    bytes.resize(static_cast<size_t>(arquivo.gcount()));
    return bytes;
}

} // namespace LeituraArquivo
