#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "playback/FileWaveInput.h"
#include "playback/ManualWaveInput.h"
#include "playback/TRecorder.h"

// Recorders over inputs the tests drive, and wave files built in memory.
namespace TesteWave {

// A recorder over an input the test drives, with the input kept at hand.
template <class Entrada> struct Gravador {
    explicit Gravador(std::unique_ptr<Entrada> e) : entrada(e.get()), recorder(std::move(e)) {
        recorder.setAutoStart(false);
    }
    Entrada* entrada;
    TRecorder recorder;
};

inline std::vector<uint8_t> bytesDe16(const std::vector<int16_t>& amostras) {
    std::vector<uint8_t> b(amostras.size() * 2);
    std::memcpy(b.data(), amostras.data(), b.size());
    return b;
}

// A recorder of `bufSize` samples a buffer over the raw samples `pcm` of `formato`, opened and
// started, its Open message delivered.
inline std::unique_ptr<Gravador<FileWaveInput>> gravadorDeAmostras(const WaveFormat& formato,
                                                                    std::vector<uint8_t> pcm, int bufSize) {
    auto g = std::make_unique<Gravador<FileWaveInput>>(std::make_unique<FileWaveInput>(formato, std::move(pcm)));
    g->recorder.getQuality().setChannels(formato.channels);
    g->recorder.getQuality().setFrequency(formato.frequency);
    g->recorder.getQuality().setBitsPerSample(formato.bitsPerSample);
    g->recorder.setBufSize(bufSize);
    g->recorder.Open();
    g->recorder.Start();
    g->entrada->deliverMessages();
    return g;
}

inline void le16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void le32(std::vector<uint8_t>& b, uint32_t v) {
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

inline void chunk(std::vector<uint8_t>& b, const char* id, const std::vector<uint8_t>& dados) {
    b.insert(b.end(), id, id + 4);
    le32(b, static_cast<uint32_t>(dados.size()));
    b.insert(b.end(), dados.begin(), dados.end());
    if (dados.size() % 2 != 0) {
        b.push_back(0);
    }
}

inline std::vector<uint8_t> chunkFmt(int tag, int canais, int frequencia, int bits) {
    std::vector<uint8_t> f;
    le16(f, static_cast<uint32_t>(tag));
    le16(f, static_cast<uint32_t>(canais));
    le32(f, static_cast<uint32_t>(frequencia));
    le32(f, static_cast<uint32_t>(frequencia * canais * bits / 8));
    le16(f, static_cast<uint32_t>(canais * bits / 8));
    le16(f, static_cast<uint32_t>(bits));
    return f;
}

// A RIFF WAVE file of the given chunks, the RIFF size filled in.
inline std::vector<uint8_t> riff(const std::vector<std::vector<uint8_t>>& chunks) {
    std::vector<uint8_t> corpo{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) {
        corpo.insert(corpo.end(), c.begin(), c.end());
    }
    std::vector<uint8_t> b{'R', 'I', 'F', 'F'};
    le32(b, static_cast<uint32_t>(corpo.size()));
    b.insert(b.end(), corpo.begin(), corpo.end());
    return b;
}

inline std::vector<uint8_t> umChunk(const char* id, const std::vector<uint8_t>& dados) {
    std::vector<uint8_t> b;
    chunk(b, id, dados);
    return b;
}

} // namespace TesteWave
