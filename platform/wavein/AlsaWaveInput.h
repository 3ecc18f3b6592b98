#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "playback/WaveInput.h"

class QObject;
class QSocketNotifier;
struct _snd_pcm;

// The program's wave input: ALSA capture of one PCM device (the desktop's `default`), watched by
// the Qt event loop of the thread that opens it. Recorded frames are copied into the queued
// buffers as they arrive; each full buffer, and every Open and Close, reaches the receiver as a
// queued call, so listeners run between other events and never inside a call to this object.
// Device -1 and device 0 are that one device.
class AlsaWaveInput : public WaveInput {
public:
    // Makes this the input of every recorder created afterwards.
    static void installFactory();
    // The error number for a failed opening of the device (a negative errno from ALSA).
    static int errorFromOpen(int erroAlsa);

    explicit AlsaWaveInput(std::string dispositivo = "default");
    ~AlsaWaveInput() override;
    AlsaWaveInput(const AlsaWaveInput&) = delete;
    AlsaWaveInput& operator=(const AlsaWaveInput&) = delete;

    int getNumDevs() const override;
    int queryFormat(int id, const WaveFormat& format) override;
    int open(int id, const WaveFormat& format, Receiver receiver) override;
    bool isOpen() const override { return pcm_ != nullptr; }
    int addBuffer(WaveBuffer* buffer) override;
    int start() override;
    int stop() override;
    int reset() override;
    int close() override;
    uint32_t getPosition() const override { return posicao_; }
    void post(std::function<void()> funcao) override;

private:
    // Opens the device for capture and sets its format; an error number when it cannot.
    int abrirPcm(int id, const WaveFormat& format, _snd_pcm** pcm) const;
    void ler();
    void vigiar(bool ligado);
    void devolver(WaveBuffer* buffer, uint32_t bytes);

    std::string dispositivo_;
    _snd_pcm* pcm_ = nullptr;
    WaveFormat formato_;
    Receiver receptor_;
    std::deque<WaveBuffer*> fila_;
    uint32_t preenchido_ = 0; // bytes already in the buffer at the front of the queue
    uint32_t posicao_ = 0;
    bool gravando_ = false;
    // Raised by every close: a buffer of an earlier opening is never handed back.
    uint32_t sessao_ = 0;
    // Queued calls run through it; they are dropped when it goes with this object.
    std::unique_ptr<QObject> contexto_;
    std::vector<std::unique_ptr<QSocketNotifier>> notificadores_;
};
