#include "foundation/Persistencia.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "foundation/BinarizadorZLib.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "foundation/GerenciadorIdiomas.h"

namespace {

// Reads at most limite bytes.
bool lerArquivo(const std::string& caminho, std::string& bytes, size_t limite) {
    struct stat st {};
    if (stat(caminho.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return false;
    }
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        return false;
    }
    size_t tamanho = std::min(static_cast<size_t>(st.st_size), limite);
    bytes.resize(tamanho);
    arquivo.read(bytes.data(), static_cast<std::streamsize>(tamanho));
    bytes.resize(static_cast<size_t>(arquivo.gcount()));
    return true;
}

} // namespace

Persistencia::Persistencia() : binarizador_(std::make_unique<BinarizadorZLib>()) {}

Persistencia& Persistencia::getInstance() {
    static Persistencia instancia;
    return instancia;
}

std::string Persistencia::carregar(const std::string& arquivo, bool binario) const {
    // Deflate adds at most a few bytes per 64 KiB to a text, so a compressed file longer than this
    // can only inflate past the cap: reading its start is enough to refuse it.
    const size_t limite = binario ? BinarizadorZLib::maximoTexto + BinarizadorZLib::maximoTexto / 1000 + 64
                                  : std::string().max_size();
    std::string bytes;
    if (!lerArquivo(arquivo, bytes, limite)) {
        return std::string();
    }
    return binario ? binarizador_->binToStr(bytes) : bytes;
}

int Persistencia::salvar(const std::string& arquivo, const std::string& conteudo, bool binario, bool anexar) {
    std::string novos = binario ? binarizador_->strToBin(conteudo) : conteudo;
    std::string bytes;
    if (anexar) {
        lerArquivo(arquivo, bytes, bytes.max_size());
    }
    bytes += novos;
    EscritaSegura::gravar(arquivo, bytes);
    return static_cast<int>(novos.size());
}
