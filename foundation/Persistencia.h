#pragma once

#include <memory>
#include <string>

#include "foundation/Binarizador.h"

// The one reader and writer of stored documents, each read and written whole: plain, as the text
// itself, or compressed, as one zlib stream of it.
class Persistencia {
public:
    static Persistencia& getInstance();

    // The document text; empty when the file cannot be opened. With binario true the file must be
    // one zlib stream (InvalidFormatException otherwise).
    std::string carregar(const std::string& arquivo, bool binario) const;
    // Replaces the file with the text, compressed when binario is true, through the safe-write
    // helper: every byte of conteudo is stored, and on any failure PermissionDeniedException is
    // thrown and the previous file stays as it was. With anexar the bytes go after the file's
    // present ones. Returns the number of bytes this call added.
    int salvar(const std::string& arquivo, const std::string& conteudo, bool binario, bool anexar);

private:
    Persistencia();

    std::unique_ptr<Binarizador> binarizador_;
};
