// Feeds arbitrary bytes to the Guitar Pro 4 reader: it must either read a song or refuse the
// bytes with its own error, never crash, hang or read outside them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/DException.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const MusicaGP4 musica = GerenciadorPersistenciaGP4::getInstance().lerMusica(std::span(data, size));
        // Walk what was read so that every part of the model is touched.
        std::size_t notas = 0;
        for (const TrackGP4& track : musica.getTracks()) {
            for (const CompassoTrackGP4& compasso : track.getCompassos()) {
                for (const BatidaGP4& batida : compasso.getBatidas()) {
                    notas += batida.getNotas().size();
                }
            }
        }
        (void)notas;
    } catch (const DException&) {
    }
    return 0;
}
