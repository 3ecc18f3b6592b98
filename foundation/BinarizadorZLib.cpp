/*
 * Inflates a stored document with zlib, feeding input and draining output one 64 KiB block at a
 * time. Text is deflated in one compress2 call into a buffer sized by compressBound. Any inflate
 * failure, a stream cut short, or output beyond maximoTexto ends in the same
 * InvalidFormatException from recusar.
 */
#include "foundation/BinarizadorZLib.h"

#include <zlib.h>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"

namespace {

[[noreturn]] void recusar() {
    throw InvalidFormatException(GerenciadorIdiomas::getInstance().getTexto("exception", "formatoArquivoInvalido"),
                                 "BinarizadorZLib", "binToStr(string)");
}

constexpr size_t bloco = 64 * 1024;

} // namespace

std::string BinarizadorZLib::binToStr(std::string_view dados) const {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        recusar();
    }
    std::string texto;
    int estado = Z_OK;
    size_t restante = dados.size();
    const char* entrada = dados.data();
    char saida[bloco];
    do {
        if (z.avail_in == 0 && restante > 0) {
            // Input goes in blocks of at most 64 KiB so that each count fits zlib's uInt avail_in,
            // even when the whole input size would not.
            uInt n = static_cast<uInt>(std::min<size_t>(restante, bloco));
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada));
            z.avail_in = n;
            entrada += n;
            restante -= n;
        }
        z.next_out = reinterpret_cast<Bytef*>(saida);
        z.avail_out = bloco;
        estado = inflate(&z, Z_NO_FLUSH);
        if (estado != Z_OK && estado != Z_STREAM_END) {
            break;
        }
        size_t produzidos = bloco - z.avail_out;
        // Checked before appending, so texto never grows past maximoTexto.
        if (texto.size() + produzidos > maximoTexto) {
            estado = Z_MEM_ERROR;
            break;
        }
        texto.append(saida, produzidos);
        // No input left and no output made: the stream is cut short.
        if (estado == Z_OK && z.avail_in == 0 && restante == 0 && produzidos == 0) {
            estado = Z_BUF_ERROR;
            break;
        }
    } while (estado != Z_STREAM_END);
    // Runs on every path out of the loop, before any throw, so zlib's inflate state is always
    // released.
    inflateEnd(&z);
    if (estado != Z_STREAM_END) {
        recusar();
    }
    return texto;
}

std::string BinarizadorZLib::strToBin(std::string_view texto) const {
    // compressBound is zlib's worst-case output size for this input, so compress2 cannot run short
    // of room. The resize below then trims the buffer to the bytes actually written.
    uLong limite = compressBound(static_cast<uLong>(texto.size()));
    std::string dados(limite, '\0');
    uLongf tamanho = limite;
    int estado = compress2(reinterpret_cast<Bytef*>(dados.data()), &tamanho,
                           reinterpret_cast<const Bytef*>(texto.data()), static_cast<uLong>(texto.size()), 1);
    if (estado != Z_OK) {
        // Only a lack of memory gets here; the caller reports the document as not written.
        throw std::bad_alloc();
    }
    dados.resize(tamanho);
    return dados;
}
