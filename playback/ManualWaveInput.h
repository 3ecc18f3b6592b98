#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "playback/WaveInput.h"

// A wave input that records only when told to and delivers its messages only when told to, so
// that tests and benchmarks run the recording path step by step without a sound card. What it
// records comes from the subclass.
class ManualWaveInput : public WaveInput {
public:
    int getNumDevs() const override { return numDevs_; }
    int queryFormat(int id, const WaveFormat& format) override;
    int open(int id, const WaveFormat& format, Receiver receiver) override;
    bool isOpen() const override { return aberto_; }
    int addBuffer(WaveBuffer* buffer) override;
    int start() override;
    int stop() override;
    int reset() override;
    int close() override;
    uint32_t getPosition() const override { return posicao_; }
    void post(std::function<void()> funcao) override;

    // Records up to `buffers` buffers: fills every queued one (at most that many), delivers the
    // pending messages, and so on while buffers come back queued. Returns how many were filled.
    int record(int buffers);
    // Runs the pending messages and posted functions, in order, as the event loop would.
    int deliverMessages();

    // What the device answers: how many devices there are, and a forced error number for
    // queryFormat and open (0: none).
    void setNumDevs(int n) { numDevs_ = n; }
    void setQueryResult(int codigo) { erroConsulta_ = codigo; }
    void setOpenResult(int codigo) { erroAbertura_ = codigo; }
    int getOpenCount() const { return aberturas_; }
    int getQueuedCount() const { return static_cast<int>(fila_.size()); }
    bool isRecording() const { return gravando_; }
    const WaveFormat& getFormat() const { return formato_; }

protected:
    // Whether the source can deliver this format.
    virtual bool accepts(const WaveFormat& format) const = 0;
    // Writes the next recorded bytes (whole frames) into `destino`; 0 when the source has ended.
    virtual uint32_t produce(uint8_t* destino, uint32_t tamanho) = 0;

private:
    int preencherFila(int maximo);
    void postarDados(WaveBuffer* buffer);

    int numDevs_ = 1;
    int erroConsulta_ = 0;
    int erroAbertura_ = 0;
    int aberturas_ = 0;
    bool aberto_ = false;
    bool gravando_ = false;
    // Raised by every close: a Data message of an earlier opening is never delivered.
    uint32_t sessao_ = 0;
    uint32_t posicao_ = 0;
    WaveFormat formato_;
    Receiver receptor_;
    std::deque<WaveBuffer*> fila_;
    std::deque<std::function<void()>> mensagens_;
};
