/*
 * Plays the song one tick at a time. Each tick asks the event source for the events at the
 * position, hands them to the handler, reports every 48th tick and advances. A loop is marked by
 * two calls of marcarLoop. At its end tick the events still play, then the position jumps back
 * through setPosicao, which keeps the handler synchronised.
 */
#include "playback/SequenciadorMusica.h"

#include "playback/GerenciadorExecucao.h"

SequenciadorMusica& SequenciadorMusica::getInstance() {
    static std::unique_ptr<SequenciadorMusica> instancia;
    if (!instancia) {
        instancia = std::make_unique<SequenciadorMusica>();
        // The program plays the song that the playback assembly last built.
        instancia->setFonteEventos(&GerenciadorExecucao::getInstance());
    }
    return *instancia;
}

SequenciadorMusica::SequenciadorMusica(std::unique_ptr<TickClock> relogio) : Sequenciador(std::move(relogio)) {}

void SequenciadorMusica::tocar() {
    if (!handler_ || !isExecutando()) {
        return;
    }
    // A copy: an event's handling may ask the source again.
    if (fonte_) {
        eventos_ = fonte_->getEventos(posicao_);
    } else {
        eventos_.clear();
    }
    if (!eventos_.empty() && isExecutando()) {
        for (Evento* evento : eventos_) {
            handler_->executar(evento);
        }
    }
    // The jump skips the beat report and the advance for this tick; the next tick plays the loop's
    // start.
    if (emLoop_ && posicao_ == fimLoop_) {
        setPosicao(inicioLoop_);
        handler_->atualizarPosicao(inicioLoop_);
        return;
    }
    // Ticks 0, 48, 96 and so on start a beat.
    if (posicao_ % ticksPorBatida == 0) {
        handler_->atualizarCompasso(posicao_);
    }
    // Handling the events may have stopped playback (the song's end): then the position stays.
    if (isExecutando()) {
        ++posicao_;
    }
}

void SequenciadorMusica::parar() {
    Sequenciador::parar();
    posicao_ = 0;
    if (handler_) {
        handler_->liberarPosicao();
    }
}

void SequenciadorMusica::setPosicao(int tick) {
    int duracao = fonte_ ? fonte_->getDuracao() : 0;
    // With a song of 960 ticks, 961 goes to 0; a negative tick is stored but not sent to the
    // handler.
    if (tick > duracao) {
        posicao_ = 0;
        return;
    }
    posicao_ = tick;
    if (tick >= 0 && handler_) {
        handler_->sincronizar(tick);
    }
}

int SequenciadorMusica::marcarLoop(int tick) {
    // -1 means no start is marked yet, as cancelarLoop leaves it.
    if (inicioLoop_ == -1) {
        inicioLoop_ = isExecutando() ? posicao_ : tick;
        return inicioLoop_;
    }
    fimLoop_ = isExecutando() ? posicao_ : tick;
    setPosicao(inicioLoop_);
    if (handler_) {
        handler_->atualizarPosicao(inicioLoop_);
    }
    emLoop_ = true;
    return fimLoop_;
}

void SequenciadorMusica::cancelarLoop() {
    emLoop_ = false;
    inicioLoop_ = -1;
    fimLoop_ = -1;
}
