#pragma once

#include <cstdint>
#include <string>

class BatidaGP4;

// Tables and time arithmetic of the Guitar Pro conversion. Ticks: 48 to a quarter note.
namespace Utilgp4 {

inline constexpr int kTicksSeminima = 48;
// Beat lengths are kept exact in sub-ticks: every dotted or tuplet length of the duration table
// is a whole number of them (the smallest common multiple of 2 for the dot and of the tuplets
// 3, 5, 6, 7 and 9 to 13).
inline constexpr int64_t kSubticksPorTick = 360360;

// Ticks of a duration code, -2 (whole note) to 4 (sixty-fourth); InvalidFileException outside.
int duracaoParaTicks(int codigo);
// Velocity of a dynamic 0 to 8; InvalidFileException outside.
int dinamicaParaVelocidade(int dinamica);
// Name of a key from -7 (seven flats) to 7 (seven sharps); InvalidFileException outside.
std::string nomeTonalidade(int tonalidade);
// How many notes of the plain value a tuplet of n takes the time of: 2 for 3, 4 for 5 to 7,
// 8 for 9 to 13; InvalidFileException for any other n above 1.
int normalTupla(int n);
// The exact length of a beat in sub-ticks: its value, 3/2 of it when dotted, normal/n of it in a
// tuplet of n.
int64_t duracaoBatida(const BatidaGP4& batida);
// The tick nearest to a sub-tick position (halves up).
int paraTick(int64_t subticks);
// A value brought within the MIDI data range 0 to 127.
int limitarMidi(int valor);

} // namespace Utilgp4
