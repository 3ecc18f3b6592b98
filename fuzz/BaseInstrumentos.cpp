// Feeds any bytes to the instrument base reader as a base's text: every input must end in a
// list of instruments or in one of the reader's own errors.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/DException.h"
#include "instruments/XMLInstrumentoParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    const auto& parser = XMLInstrumentoParser::getInstance();
    try {
        const auto nomes = parser.lerNomes(xml, "fuzz");
        for (size_t i = 0; i < nomes.size(); ++i) {
            auto instrumento = parser.lerInstrumento(xml, static_cast<int>(i), "fuzz");
            if (!instrumento || !instrumento->isValido()) {
                __builtin_trap();
            }
        }
        // One past the end must be an index error, never a read.
        (void)parser.lerInstrumento(xml, static_cast<int>(nomes.size()), "fuzz");
    } catch (const DException&) {
    }
    return 0;
}
