// Feeds any bytes to the rhythm base reader as a base file: every input must end in a list of
// rhythms whose patterns the base could write back, or in one of the reader's own errors.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "foundation/DException.h"
#include "instruments/BaseRitmos.h"

namespace {

std::string arquivoTemporario() {
    static const std::string caminho = [] {
        const char* pasta = std::getenv("TMPDIR");
        return std::string(pasta != nullptr ? pasta : "/tmp") + "/fuzz-ritmos-" + std::to_string(getpid()) + ".xml";
    }();
    return caminho;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string caminho = arquivoTemporario();
    {
        std::ofstream arquivo(caminho, std::ios::binary | std::ios::trunc);
        arquivo.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    BaseRitmos base(caminho, true);
    try {
        const auto ritmos = base.getRitmos();
        for (const Ritmo& ritmo : ritmos) {
            // What was read must be writable as it stands, or the base could never change again.
            try {
                BaseRitmos::verificarGravavel(ritmo, "fuzz");
            } catch (const IllegalArgumentException&) {
                __builtin_trap();
            }
            for (int p = 0; p < ritmo.getNumeroPadroes(); ++p) {
                Padrao padrao = *ritmo.getPadrao(p);
                padrao.setNumeroTempos(padrao.getNumeroTempos() * 2);
                padrao.ajustarDuracao();
            }
        }
        (void)base.getRitmo(static_cast<int>(ritmos.size()));
    } catch (const DException&) {
    }
    unlink(caminho.c_str());
    return 0;
}
