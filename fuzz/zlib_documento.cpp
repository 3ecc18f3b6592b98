// Any bytes as a compressed document: they inflate to a text within the cap or raise the
// storage's format error, never anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/BinarizadorZLib.h"
#include "foundation/DException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    BinarizadorZLib binarizador;
    try {
        auto texto = binarizador.binToStr(std::string_view(reinterpret_cast<const char*>(data), size));
        if (texto.size() > BinarizadorZLib::maximoTexto || binarizador.binToStr(binarizador.strToBin(texto)) != texto) {
            __builtin_trap();
        }
    } catch (const InvalidFormatException&) {
    }
    return 0;
}
