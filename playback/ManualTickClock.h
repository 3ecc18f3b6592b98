#pragma once

#include <string>
#include <vector>

#include "playback/TickClock.h"

// A clock that ticks only when told to: tests drive the sequencers with it, one tick at a time.
class ManualTickClock : public TickClock {
public:
    void setTickHandler(Handler handler) override { handler_ = std::move(handler); }
    bool open() override;
    void close() override;
    bool isOpen() const override { return aberto_; }
    void start() override;
    void stop() override;
    bool isRunning() const override { return rodando_; }
    void setPeriod(int microsegundos) override;
    int getPeriod() const override { return periodo_; }

    // Delivers up to ticks ticks, one after the other, as long as the clock runs (a tick may stop
    // it); returns how many were delivered.
    int avancar(int ticks = 1);

    // What was asked of the clock, in order: "open", "close", "start", "stop", "period 10417".
    const std::vector<std::string>& getOperacoes() const { return operacoes_; }
    void limparOperacoes() { operacoes_.clear(); }

private:
    Handler handler_;
    bool aberto_ = false;
    bool rodando_ = false;
    int periodo_ = 0;
    std::vector<std::string> operacoes_;
};
