/*
 * Loads Tabvert.so through BibliotecaDinamica and resolves both entry points in the constructor,
 * so a missing library or symbol throws there and the calls below only run with resolved pointers.
 */
#include "platform/dynlib/BibliotecaTabvert.h"

#include "foundation/PastaPrograma.h"

BibliotecaTabvert::BibliotecaTabvert() : BibliotecaTabvert(PastaPrograma::get()) {}

BibliotecaTabvert::BibliotecaTabvert(const std::string& pasta) {
    std::string caminho = pasta;
    // Example: "/opt/x" and "/opt/x/" both give "/opt/x/Tabvert.so".
    if (caminho.empty() || caminho.back() != '/') {
        caminho += '/';
    }
    biblioteca_ = std::make_unique<BibliotecaDinamica>(caminho + nomeArquivo);
    trilhas_ = biblioteca_->getFuncao<FuncaoTrilhas>(funcaoTrilhas);
    converter_ = biblioteca_->getFuncao<FuncaoConverter>(funcaoConverter);
}

std::string BibliotecaTabvert::abrirEObterTrilhas(const std::string& caminho) const {
    // A null answer becomes an empty string; otherwise the text is copied before returning.
    const char* texto = trilhas_(caminho.c_str());
    return texto != nullptr ? std::string(texto) : std::string();
}

int32_t BibliotecaTabvert::converter(const std::string& caminho, int32_t trilha) const {
    return converter_(caminho.c_str(), trilha);
}
