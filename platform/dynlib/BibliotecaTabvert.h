#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/dynlib/BibliotecaDinamica.h"

// The converter library as the program uses it: Tabvert.so from the program's own folder, with
// both of its functions looked up when it is loaded.
class BibliotecaTabvert {
public:
    static constexpr const char* nomeArquivo = "Tabvert.so";
    static constexpr const char* funcaoTrilhas = "_OpenAndGetTracks";
    static constexpr const char* funcaoConverter = "_Convert";

    // Loads the library from the program's folder (PastaPrograma).
    BibliotecaTabvert();
    // Loads the library from the given folder, which must be absolute.
    explicit BibliotecaTabvert(const std::string& pasta);

    // The track names of a Guitar Pro file, each followed by "**" (copied out of the library's
    // buffer); empty when the library answers nothing.
    std::string abrirEObterTrilhas(const std::string& caminho) const;
    // Converts the chosen track into a song file beside the input; 1 when written, else 0.
    int32_t converter(const std::string& caminho, int32_t trilha) const;

    const std::string& getCaminho() const { return biblioteca_->getCaminho(); }

private:
    using FuncaoTrilhas = const char* (*)(const char*);
    using FuncaoConverter = int32_t (*)(const char*, int32_t);

    std::unique_ptr<BibliotecaDinamica> biblioteca_;
    FuncaoTrilhas trilhas_ = nullptr;
    FuncaoConverter converter_ = nullptr;
};
