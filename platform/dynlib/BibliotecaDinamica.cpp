#include "platform/dynlib/BibliotecaDinamica.h"

#include <dlfcn.h>

#include "foundation/DException.h"

namespace {

std::string motivo() {
    const char* erro = dlerror();
    return erro != nullptr ? erro : "";
}

} // namespace

BibliotecaDinamica::BibliotecaDinamica(const std::string& caminho) : caminho_(caminho) {
    if (caminho.empty() || caminho.front() != '/') {
        throw IllegalArgumentException("Caminho de biblioteca relativo", caminho, "BibliotecaDinamica",
                                       "BibliotecaDinamica(string)");
    }
    // Local binding: the library's symbols serve only what is taken from it through getSimbolo.
    // The library's own singletons live for the process, so closing it leaves it mapped: their
    // memory stays reachable and a second load finds them again.
    handle_ = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle_ == nullptr) {
        throw NotFoundException("Biblioteca n\xE3o carregada: " + motivo(), caminho, "BibliotecaDinamica",
                                "BibliotecaDinamica(string)");
    }
}

BibliotecaDinamica::~BibliotecaDinamica() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* BibliotecaDinamica::getSimbolo(const std::string& nome) const {
    dlerror();
    void* simbolo = dlsym(handle_, nome.c_str());
    std::string erro = motivo();
    if (simbolo == nullptr || !erro.empty()) {
        throw NotFoundException("S\xEDmbolo ausente em " + caminho_ + ": " + nome, nome, "BibliotecaDinamica",
                                "getSimbolo(string)");
    }
    return simbolo;
}
