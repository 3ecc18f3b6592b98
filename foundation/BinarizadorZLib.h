#pragma once

#include <cstddef>

#include "foundation/Binarizador.h"

// Stores a text as exactly one zlib stream (RFC 1950) made at level 1, nothing before or after it.
class BinarizadorZLib : public Binarizador {
public:
    // No stored document comes near this; a stream that inflates to more is refused rather than
    // allowed to exhaust memory.
    static constexpr size_t maximoTexto = size_t{64} << 20;

    // Throws InvalidFormatException (text exception/formatoArquivoInvalido) for bytes that are
    // not one complete zlib stream or that inflate to more than maximoTexto.
    std::string binToStr(std::string_view dados) const override;
    // Every byte of the text, zero bytes included.
    std::string strToBin(std::string_view texto) const override;
};
