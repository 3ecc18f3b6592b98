// Wave files read by the file input, then recorded and analysed as the tuner would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/DException.h"
#include "playback/FileWaveInput.h"
#include "playback/TFFT.h"
#include "playback/TRecorder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<FileWaveInput> entrada;
    try {
        // A parse error on the bytes ends the run; only a readable wave goes on to recording.
        entrada = FileWaveInput::fromWav(std::vector<uint8_t>(data, data + size));
    } catch (const DException&) {
        return 0;
    }
    const WaveFormat formato = entrada->getFileFormat();
    // The raw pointer is taken before the move, because the recorder owns the input afterwards and
    // record is still called on it directly.
    auto* e = entrada.get();
    TRecorder recorder(std::move(entrada));
    recorder.setAutoStart(false);
    recorder.getQuality().setChannels(formato.channels);
    recorder.getQuality().setFrequency(formato.frequency);
    recorder.getQuality().setBitsPerSample(formato.bitsPerSample);
    recorder.setBufSize(256);
    TFFT fft;
    fft.setBufSize(512);
    // The input length picks one of the three channel values 0, 1 or 2.
    fft.setChannels(static_cast<TFFTChannel>(size % 3));
    fft.setSource(&recorder);
    recorder.Open();
    recorder.Start();
    // The recorder is opened and started first, so the recorded samples reach the recorder and the
    // FFT.
    e->record(64);
    recorder.Close();
    return 0;
}
