/*
 * Reads a RIFF wave file into its PCM format and samples, then records those samples by copying
 * them from a cursor into each buffer the base class asks it to fill. load reads the file, fromWav
 * walks its chunks and checks the format chunk, and the constructor drops a trailing partial
 * frame.
 */
#include "playback/FileWaveInput.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "foundation/DException.h"

namespace {

// Larger wave files are refused rather than read whole into memory.
constexpr std::size_t kMaxBytes = 64u << 20;

// Little-endian reads, the byte order of every RIFF field.
uint32_t le32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

[[noreturn]] void invalido(const std::string& motivo) {
    throw InvalidFileException("Invalid wave file: " + motivo);
}

} // namespace

FileWaveInput::FileWaveInput(const WaveFormat& format, std::vector<uint8_t> pcm)
    : formatoArquivo_(format), pcm_(std::move(pcm)) {
    if (format.isPcm()) {
        // Only whole frames are recorded.
        const std::size_t sobra = pcm_.size() % static_cast<std::size_t>(format.bytesPerFrame());
        // For 16-bit stereo, 4 bytes a frame, 1030 bytes lose their last 2.
        pcm_.erase(pcm_.end() - static_cast<std::ptrdiff_t>(sobra), pcm_.end());
    }
}

std::unique_ptr<FileWaveInput> FileWaveInput::fromWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kMaxBytes) {
        invalido("larger than 64 MiB");
    }
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        invalido("no RIFF WAVE header");
    }
    std::optional<WaveFormat> formato;
    std::size_t pos = 12;
    // pos never passes the end, so this subtraction cannot wrap, and fewer than 8 remaining bytes
    // cannot hold a chunk header.
    while (bytes.size() - pos >= 8) {
        const uint8_t* cab = bytes.data() + pos;
        const uint32_t tamanho = le32(cab + 4);
        pos += 8;
        if (tamanho > bytes.size() - pos) {
            invalido("a chunk runs past the end of the file");
        }
        const uint8_t* dados = bytes.data() + pos;
        if (std::memcmp(cab, "fmt ", 4) == 0) {
            if (tamanho < 16) {
                invalido("format chunk too short");
            }
            if (le16(dados) != 1) {
                invalido("not PCM");
            }
            WaveFormat f;
            f.channels = le16(dados + 2);
            // The rate is capped at 2^30 so that converting it to int cannot overflow.
            f.frequency = static_cast<int>(std::min<uint32_t>(le32(dados + 4), 1u << 30));
            f.bitsPerSample = le16(dados + 14);
            // The block-align field at offset 12 must match the frame size the format implies.
            if (!f.isPcm() || le16(dados + 12) != f.bytesPerFrame()) {
                invalido("unsupported sample format");
            }
            formato = f;
        } else if (std::memcmp(cab, "data", 4) == 0) {
            if (!formato) {
                invalido("samples before their format");
            }
            // The first data chunk ends the walk, and any chunk after it is never read.
            return std::make_unique<FileWaveInput>(*formato, std::vector<uint8_t>(dados, dados + tamanho));
        }
        // Chunks are padded to an even length.
        pos += std::min<std::size_t>(tamanho + (tamanho & 1u), bytes.size() - pos);
    }
    invalido("no samples");
}

std::unique_ptr<FileWaveInput> FileWaveInput::load(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo) {
        throw FileNotFoundException("File not found: " + caminho, caminho, "FileWaveInput", "load(string)");
    }
    std::vector<uint8_t> bytes;
    char bloco[65536];
    // gcount keeps the final short read. The size is checked after each block, so an oversized
    // file is refused before it is read whole.
    while (arquivo.read(bloco, sizeof bloco) || arquivo.gcount() > 0) {
        bytes.insert(bytes.end(), bloco, bloco + arquivo.gcount());
        if (bytes.size() > kMaxBytes) {
            invalido("larger than 64 MiB");
        }
    }
    return fromWav(bytes);
}

uint32_t FileWaveInput::produce(uint8_t* destino, uint32_t tamanho) {
    // Returns fewer bytes than asked once the samples run out, and 0 from then on.
    const std::size_t n = std::min<std::size_t>(tamanho, pcm_.size() - cursor_);
    std::copy_n(pcm_.data() + cursor_, n, destino);
    cursor_ += n;
    return static_cast<uint32_t>(n);
}
