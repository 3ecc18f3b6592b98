#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/smf/ArquivoSmf.h"

// Reads Standard MIDI Files of format 0 and 1 (format 2 reads like 1). Only channel messages
// (status 0x80 to 0xEF) become events; system exclusive and meta events are skipped, except the
// first track name of each track and the end of track. Every damaged file raises
// InvalidFileException; nothing is trusted before it is checked against the bytes that remain.
namespace LeitorSmf {

// Far above any real song (a dense orchestral file is well under 1 MiB) and low enough that the
// events of a hostile file cannot take more than a few tens of MiB.
inline constexpr size_t kTamanhoMaximoArquivo = 16 * 1024 * 1024;
// Absolute times stay within a signed 32-bit tick count, so callers can scale them safely.
inline constexpr uint32_t kTickMaximo = 0x7FFFFFFF;
// A format-0 file is split into one track per channel.
inline constexpr int kCanais = 16;

ArquivoSmf ler(std::span<const uint8_t> bytes);
// Missing file: FileNotFoundException; unreadable: PermissionDeniedException; larger than
// kTamanhoMaximoArquivo or damaged: InvalidFileException.
ArquivoSmf lerArquivo(const std::string& caminho);

// Splits the mixed channels of a format-0 track into one track per channel, in memory.
// Channel index c goes to slot c, named "Track " + (c + 1). When one of the slots 0 to 14 is free,
// the first track is left as an empty, unnamed track: if slot 0 is used, its events move to the
// first free slot j, named "Track " + (j + 1); if slot 0 is free, it simply counts as that empty
// track. The used slots come back in slot order.
std::vector<TrilhaSmf> separarCanais(const TrilhaSmf& trilha);

// The tracks as the import offers them: a format-0 file's first track split by channel, any other
// file's tracks as they are.
ArquivoSmf paraImportacao(ArquivoSmf arquivo);

} // namespace LeitorSmf
