// Feeds arbitrary bytes to the Guitar Pro 3 reader and converts every track of what it reads:
// each step must either succeed or refuse with its own error, never crash, hang or read outside
// the bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "converter/MusicaImpl.h"
#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const MusicaGP4 musica = GerenciadorPersistenciaGP3::getInstance().lerMusica(std::span(data, size));
        for (int t = 0; t < static_cast<int>(musica.getTracks().size()); ++t) {
            try {
                const MusicaImpl convertida(musica, 0, t);
                (void)convertida.getDuracaoTicks();
            } catch (const DException&) {
            }
        }
    } catch (const DException&) {
    }
    return 0;
}
