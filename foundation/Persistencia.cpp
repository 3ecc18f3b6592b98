#include "foundation/Persistencia.h"

#include "foundation/BinarizadorZLib.h"
#include "foundation/DException.h"
#include "foundation/EscritaSegura.h"
#include "foundation/GerenciadorIdiomas.h"
#include "platform/text/LeituraArquivo.h"

Persistencia::Persistencia() : binarizador_(std::make_unique<BinarizadorZLib>()) {}

Persistencia& Persistencia::getInstance() {
    static Persistencia instancia;
    return instancia;
}

std::string Persistencia::carregar(const std::string& arquivo, bool binario) const {
    // Deflate adds at most a few bytes per 64 KiB to a text, so a compressed file longer than this
    // can only inflate past the cap: reading its start is enough to refuse it.
    const size_t limite = binario ? BinarizadorZLib::maximoTexto + BinarizadorZLib::maximoTexto / 1000 + 64
                                  : std::string::npos;
    auto bytes = LeituraArquivo::ler(arquivo, limite);
    if (!bytes) {
        return std::string();
    }
    return binario ? binarizador_->binToStr(*bytes) : *bytes;
}

int Persistencia::salvar(const std::string& arquivo, const std::string& conteudo, bool binario, bool anexar) {
    std::string novos = binario ? binarizador_->strToBin(conteudo) : conteudo;
    std::string bytes = anexar ? LeituraArquivo::ler(arquivo, std::string::npos).value_or("") : "";
    bytes += novos;
    EscritaSegura::gravar(arquivo, bytes);
    return static_cast<int>(novos.size());
}
