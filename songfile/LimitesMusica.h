#pragma once

#include <cstdint>

// The ranges a song file's numbers must keep. A value outside its range refuses the file with
// the parse error naming its element, before the value is used as a position, an index, a
// channel or a MIDI byte.
namespace LimitesMusica {

// Chord slots: a song ends by this slot. At 48 ticks a slot that is over a day of music at any
// playable tempo, and every tick count below stays far from overflowing.
inline constexpr int32_t kMaxInstante = 65'536;
inline constexpr int32_t kTicksPorInstante = 48;
// Ticks of a track event, a solo note or a lyric mark.
inline constexpr int32_t kMaxTick = kMaxInstante * kTicksPorInstante;

inline constexpr int32_t kMinBpm = 40;
inline constexpr int32_t kMaxBpm = 240;

// MIDI: channel indexes, note numbers and data bytes; a status is a byte with its top bit set.
inline constexpr int32_t kMaxCanal = 15;
inline constexpr int32_t kMaxByteDados = 127;
inline constexpr int32_t kMinStatus = 0x80;
inline constexpr int32_t kMaxStatus = 0xFF;

// Solo notes: string index (-1 none), fret (-1 none), left-hand finger (6 string not played),
// intensity (-1 unset).
inline constexpr int32_t kMaxCordaSolo = 5;
inline constexpr int32_t kMaxCasaSolo = 24;
inline constexpr int32_t kMaxDedoSolo = 6;

// Lyric marks: the lyric line and the syllable's column and length within it.
inline constexpr int32_t kMaxLinhaLetra = 65'535;
inline constexpr int32_t kMaxColunaLetra = 65'535;

} // namespace LimitesMusica
