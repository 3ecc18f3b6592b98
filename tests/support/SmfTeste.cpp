/*
 * Assembles Standard MIDI File bytes for reader tests: a header chunk, track chunks with
 * big-endian lengths, variable-length numbers and end-of-track events. It can also write the bytes
 * to disk.
 */
#include "SmfTeste.h"

#include <fstream>

namespace SmfTeste {

void anexar(Bytes& b, std::initializer_list<uint8_t> mais) {
    b.insert(b.end(), mais);
}

void anexarU32(Bytes& b, uint32_t v) {
    anexar(b, {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

Bytes smf(int formato, uint16_t divisao, const std::vector<Bytes>& trilhas) {
    // The header chunk's length field is always 6.
    Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
    anexar(b, {0, uint8_t(formato), uint8_t(trilhas.size() >> 8), uint8_t(trilhas.size()),
               uint8_t(divisao >> 8), uint8_t(divisao)});
    for (const Bytes& t : trilhas) {
        anexar(b, {'M', 'T', 'r', 'k'});
        anexarU32(b, static_cast<uint32_t>(t.size()));
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

// Seven bits go in each byte, high group first, with 0x80 set on all but the last byte: 200 gives
// 0x81 0x48, and 0 gives 0x00.
Bytes vlq(uint32_t v) {
    Bytes r = {uint8_t(v & 0x7F)};
    while ((v >>= 7) != 0) {
        r.insert(r.begin(), uint8_t(0x80 | (v & 0x7F)));
    }
    return r;
}

Bytes comFim(Bytes corpo) {
    corpo.insert(corpo.end(), kFimTrilha.begin(), kFimTrilha.end());
    return corpo;
}

void gravar(const std::string& caminho, const Bytes& bytes) {
    std::ofstream(caminho, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace SmfTeste
