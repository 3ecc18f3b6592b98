#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Chord codes written out by hand for the tests: root note name index in bits 31-27, degree d at
// bit 26 - d, slash bass index + 1 in bits 4-0.
namespace CodigoAcorde {

// Note name indexes.
constexpr int C = 0, Cs = 1, Db = 2, D = 3, Ds = 4, Eb = 5, E = 6, F = 7, Fs = 8, Gb = 9, G = 10, Gs = 11,
              Ab = 12, A = 13, As = 14, Bb = 15, B = 16;

inline int codigo(int raiz, std::initializer_list<int> graus, int baixo = -1) {
    uint32_t c = uint32_t(raiz) << 27;
    for (int g : graus)
        c |= 1u << (26 - g);
    c |= uint32_t(baixo + 1);
    return static_cast<int>(c);
}

inline int raiz(int codigo) {
    return static_cast<int>(static_cast<uint32_t>(codigo) >> 27);
}
inline int baixo(int codigo) {
    return static_cast<int>(codigo & 31) - 1;
}

// The pitch classes a code sounds above its root (bit 0 = the root itself).
inline int classes(int codigo) {
    static constexpr int SEMITONS[22] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    int resultado = 1;
    for (int g = 0; g <= 21; ++g)
        if (static_cast<uint32_t>(codigo) & (1u << (26 - g)))
            resultado |= 1 << (SEMITONS[g] % 12);
    return resultado;
}

} // namespace CodigoAcorde
