#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "playback/TAudioLineParameters.h"
#include "playback/TComponent.h"
#include "playback/TListenedComponent.h"
#include "playback/TWaveInDeviceID.h"
#include "playback/WaveInput.h"

// Records PCM samples from a wave input device into a ring of 8 buffers, 7 of them always with
// the device, and hands every filled buffer, on the GUI thread, to its listeners (what 0; 1 when
// the device closed, 2 when it opened) and then to OnSample. Device errors raise EInOutError.
class TRecorder : public TListenedComponent<6> {
public:
    static constexpr int kBuffers = 8;

    // Records from the program's wave input (WaveInput::create).
    TRecorder();
    explicit TRecorder(std::unique_ptr<WaveInput> entrada);
    ~TRecorder() override;

    TWaveInDeviceID& getDevice() { return *device_; }
    // Takes the given object in place of the one held.
    void setDevice(std::unique_ptr<TWaveInDeviceID> device);
    TAudioLineParameters& getQuality() { return *quality_; }
    const TAudioLineParameters& getQuality() const { return *quality_; }
    void setQuality(std::unique_ptr<TAudioLineParameters> quality);
    // Samples per buffer. Setting it closes the device so that the next opening uses it.
    int getBufSize() const { return bufSize_; }
    void setBufSize(int valor);
    bool getAutoStart() const { return autoStart_; }
    void setAutoStart(bool valor) { autoStart_ = valor; }
    // The device's position in samples; opens the device when needed.
    uint32_t getSamplePos();

    virtual void Start();
    virtual void Stop();
    virtual void Reset();
    virtual void Open();
    virtual void Close();
    // Takes the buffer expected next when the device has handed it back: returns its sample
    // count, else 0 and nothing changes.
    virtual int TakeBuffer();
    virtual int GetNumDevs();
    virtual bool CanRecord();
    virtual bool QueryFormat(int frequency, int channels, int bits);

    // The i-th sample frame of the buffer taken last, scaled to the 16-bit range (8-bit mono:
    // byte x 64 - 8192); 0 outside the buffer or when no buffer has been taken.
    int GetSample(int i) const;
    // The buffer taken last: its sample count, all its bytes and the format they were recorded in.
    int GetSampleCount() const { return amostras_; }
    std::span<const uint8_t> GetData() const;
    const WaveFormat& GetDataFormat() const { return formatoAberto_; }

    bool isOpen() const { return aberto_; }
    bool isRunning() const { return rodando_; }

    std::function<void()> OnSample;
    // Where the window layer shows a failed auto start: (caption, text).
    std::function<void(const std::string&, const std::string&)> OnAutoStartError;

private:
    bool GetHandle();
    void CloseDevice();
    void criarJanela();
    void liberarJanela();
    void procedimentoJanela(WaveInMessage mensagem);
    void autoIniciar();

    std::unique_ptr<WaveInput> entrada_;
    std::unique_ptr<TWaveInDeviceID> device_;
    std::unique_ptr<TAudioLineParameters> quality_;
    int bufSize_ = 256;
    bool autoStart_ = true;

    // Stands for the window the device reports to: messages raised for a window that has since
    // been freed are dropped.
    bool janela_ = false;
    uint32_t geracaoJanela_ = 0;

    bool aberto_ = false;
    bool tentouAbrir_ = false;
    bool rodando_ = false;
    WaveFormat formatoAberto_;
    std::size_t bytesBuffer_ = 0;
    std::vector<uint8_t> memoria_;
    std::array<WaveBuffer, kBuffers> buffers_{};
    int proximo_ = 0;

    int ultimo_ = -1; // the buffer taken last, -1 when none
    uint32_t bytesGravados_ = 0;
    int amostras_ = 0;
};
