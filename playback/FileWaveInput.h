#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "playback/ManualWaveInput.h"

// A wave input that records the samples of a PCM wave file (or of bytes already in memory), once;
// it records only the file's own format. The last buffer may come back partly filled.
class FileWaveInput : public ManualWaveInput {
public:
    // The samples `pcm`, frames of `format`, as they would come from the device.
    FileWaveInput(const WaveFormat& format, std::vector<uint8_t> pcm);

    // The samples of a RIFF wave file's bytes. Throws InvalidFileException when they hold no PCM
    // wave of 1 or 2 channels of 8 or 16 bits.
    static std::unique_ptr<FileWaveInput> fromWav(const std::vector<uint8_t>& bytes);
    // The same for a file; FileNotFoundException when it cannot be read.
    static std::unique_ptr<FileWaveInput> load(const std::string& caminho);

    const WaveFormat& getFileFormat() const { return formatoArquivo_; }
    const std::vector<uint8_t>& getSamples() const { return pcm_; }

protected:
    bool accepts(const WaveFormat& format) const override { return format == formatoArquivo_; }
    uint32_t produce(uint8_t* destino, uint32_t tamanho) override;

private:
    WaveFormat formatoArquivo_;
    std::vector<uint8_t> pcm_;
    std::size_t cursor_ = 0;
};
