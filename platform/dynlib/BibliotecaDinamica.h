#pragma once

#include <string>

// A shared library opened by its absolute path, never by a bare name that the system would look
// up along a search path. Every symbol taken from it is checked; the library is closed with the
// object.
class BibliotecaDinamica {
public:
    // Opens the library at caminho, which must be absolute. A relative path raises
    // IllegalArgumentException; a library that cannot be loaded raises NotFoundException with the
    // system's reason.
    explicit BibliotecaDinamica(const std::string& caminho);
    ~BibliotecaDinamica();
    BibliotecaDinamica(const BibliotecaDinamica&) = delete;
    BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

    // The address of the named symbol; a missing one raises NotFoundException.
    void* getSimbolo(const std::string& nome) const;
    // The symbol as a function pointer of the caller's type.
    template <typename Funcao> Funcao getFuncao(const std::string& nome) const {
        return reinterpret_cast<Funcao>(getSimbolo(nome));
    }

    const std::string& getCaminho() const { return caminho_; }

private:
    std::string caminho_;
    void* handle_ = nullptr;
};
