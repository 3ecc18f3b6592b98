/*
 * Owns a TickClock and turns it into a tempo-driven sequencer. The constructor obtains and opens
 * the clock and routes each tick to the derived class's tocar. The tempo in beats per minute
 * becomes the clock's period in microseconds. Play state is read from the clock's isRunning, not
 * stored here.
 */
#include "playback/Sequenciador.h"

#include <exception>

#include "foundation/DException.h"
#include "playback/TextosPlayback.h"

Sequenciador::Sequenciador(std::unique_ptr<TickClock> relogio) {
    try {
        // Any failure to obtain or open the clock, including a std::exception from the factory or
        // from open, ends as the same FatalException.
        relogio_ = relogio ? std::move(relogio) : TickClock::create();
        if (!relogio_ || !relogio_->open()) {
            throw FatalException(TextosPlayback::excecao("componentesMIDI"), "Sequenciador", "Construtor()");
        }
    } catch (const FatalException&) {
        throw;
    } catch (const std::exception&) {
        throw FatalException(TextosPlayback::excecao("componentesMIDI"), "Sequenciador", "Construtor()");
    }
    // Set only after the clock has opened, so a failed constructor leaves no handler pointing at
    // this object.
    relogio_->setTickHandler([this] { onMidiBeat(); });
    andamento_ = 120;
    resolucao_ = 120;
}

Sequenciador::~Sequenciador() {
    // Cleared first, so that a tick arriving while the clock stops cannot reach tocar after the
    // derived part is gone.
    relogio_->setTickHandler(nullptr);
    if (relogio_->isRunning()) {
        relogio_->stop();
    }
    if (relogio_->isOpen()) {
        relogio_->close();
    }
}

void Sequenciador::parar() {
    if (relogio_->isRunning()) {
        pausar();
    }
}

// 150,000,000 / (tempo x 120) is 60,000,000 / (tempo x 48): one tick of a 48-tick beat.
double Sequenciador::calcularPeriodo(int tempo) const {
    return 150000000.0 / (static_cast<double>(tempo) * resolucao_);
}

// At 120 bpm the period of 10,416.67 microseconds rounds to 10,417.
int Sequenciador::valorPeriodo() const { return static_cast<int>(calcularPeriodo(andamento_) + 0.5); }

void Sequenciador::aplicarAndamento() {
    if (relogio_->isRunning()) {
        relogio_->stop();
        relogio_->setPeriod(valorPeriodo());
        relogio_->start();
    } else {
        relogio_->setPeriod(valorPeriodo());
    }
}

void Sequenciador::setAndamento(int bpm) {
    if (bpm <= 0) {
        return;
    }
    andamento_ = bpm;
    aplicarAndamento();
}

void Sequenciador::abrir() {
    if (!relogio_->isOpen()) {
        relogio_->open();
    }
}

void Sequenciador::iniciar() {
    if (relogio_->isRunning()) {
        return;
    }
    relogio_->setPeriod(valorPeriodo());
    relogio_->start();
}

void Sequenciador::pausar() {
    if (relogio_->isRunning()) {
        relogio_->stop();
    }
}

void Sequenciador::setPausado(bool pausado) {
    if (pausado) {
        pausar();
    } else {
        iniciar();
    }
}
