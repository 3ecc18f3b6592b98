#pragma once

#include <memory>
#include <vector>

#include "playback/EventHandler.h"
#include "playback/FonteEventosExecucao.h"
#include "playback/Sequenciador.h"

// The song sequencer: on every tick it hands the events of its position to its handler, tells it
// each slot start, and advances; between a marked start and end it loops.
class SequenciadorMusica : public Sequenciador {
public:
    static SequenciadorMusica& getInstance();

    // A clock from the installed factory when none is given.
    explicit SequenciadorMusica(std::unique_ptr<TickClock> relogio = nullptr);

    // Not owned; null until set.
    void setHandler(EventHandler* handler) { handler_ = handler; }
    // Where the events of each tick come from; not owned. Without one no tick has events and the
    // song has length 0.
    void setFonteEventos(FonteEventosExecucao* fonte) { fonte_ = fonte; }

    void tocar() override;
    // Stops, goes back to tick 0 and has the handler drop its voicing.
    void parar() override;

    // A tick beyond the song's length goes to 0 without telling the handler; otherwise the
    // handler is synchronised to any tick from 0 on.
    void setPosicao(int tick);
    int getPosicao() const { return posicao_; }
    // The first call marks the loop's start, the second its end and jumps back to the start; a
    // running sequencer marks its own position instead of tick. Returns the tick marked.
    int marcarLoop(int tick);
    void cancelarLoop();
    int getInicioLoop() const { return inicioLoop_; }
    int getFimLoop() const { return fimLoop_; }
    bool isEmLoop() const { return emLoop_; }

private:
    EventHandler* handler_ = nullptr;
    FonteEventosExecucao* fonte_ = nullptr;
    // A copy of the last answer of the event source.
    std::vector<Evento*> eventos_;
    int posicao_ = 0;
    int inicioLoop_ = -1;
    int fimLoop_ = -1;
    bool emLoop_ = false;
};
