/*
 * Drives the metronome from the clock's ticks. Each tick first sets the pendulum from the ticks
 * counted since the last click, then counts the tick. When the count reaches the metronome's ticks
 * per beat, a click goes to the MIDI output and the beat lamp lights. Beats are also counted
 * towards the bar's accent, and the tick count restarts with the swing reversed.
 */
#include "playback/SequenciadorMetronomo.h"

#include "foundation/FachadaGUI.h"
#include "playback/SaidaMIDI.h"

namespace {
// From this tempo on the pendulum is turned less often, so that drawing keeps up with the ticks.
constexpr int andamentoRapido = 180;
} // namespace

SequenciadorMetronomo& SequenciadorMetronomo::getInstance() {
    static std::unique_ptr<SequenciadorMetronomo> instancia;
    if (!instancia) {
        instancia = std::make_unique<SequenciadorMetronomo>();
    }
    return *instancia;
}

SequenciadorMetronomo::SequenciadorMetronomo(std::unique_ptr<TickClock> relogio, Metronomo* metronomo,
                                             SaidaMIDI* saida)
    : Sequenciador(std::move(relogio)), metronomo_(metronomo ? metronomo : &Metronomo::getInstance()),
      saida_(saida) {}

SaidaMIDI& SequenciadorMetronomo::saida() {
    return saida_ ? *saida_ : SaidaMIDI::getInstance();
}

void SequenciadorMetronomo::zerar() {
    contadorTicks_ = 0;
    contadorBatidas_ = 0;
}

void SequenciadorMetronomo::tocar() {
    // Runs before the count goes up, so the angle sees counts from 0 up to ticks per beat minus 1.
    atualizarPendulo();
    FachadaGUI& gui = FachadaGUI::getInstance();
    ++contadorTicks_;
    if (contadorTicks_ == duracaoLampadas) {
        gui.setBatidaVisivel(false);
        gui.setCompassoVisivel(false);
    }
    // With 4 beats to the bar, clicks 1 to 3 are plain, and the 4th also sounds the accent and
    // lights the bar lamp.
    if (contadorTicks_ == metronomo_->getTicksPorTempo()) {
        gui.setBatidaVisivel(true);
        ++contadorBatidas_;
        // Clicks are never ended: a percussion note dies away by itself.
        if (contadorBatidas_ == metronomo_->getBatidasCompasso()) {
            saida().tocarNota(canalPercussao, velocidadeClique, notaAcento);
            saida().tocarNota(canalPercussao, velocidadeClique, notaBatida);
            contadorBatidas_ = 0;
            gui.setCompassoVisivel(true);
        } else {
            saida().tocarNota(canalPercussao, velocidadeClique, notaBatida);
        }
        contadorTicks_ = 0;
        sentido_ = !sentido_;
    }
}

void SequenciadorMetronomo::atualizarPendulo() {
    const int ticks = metronomo_->getTicksPorTempo();
    const int n = contadorTicks_;
    // From +45 to -45 degrees over one beat, and back over the next.
    double deslocamento = sentido_ ? (ticks / 2) - n + 0.5 : n - ticks * 0.5 + 0.5;
    deslocamento_ = static_cast<int>(deslocamento);
    angulo_ = static_cast<int>(static_cast<double>(deslocamento_) / ticks * 90 + 0.5);
    // At 48 ticks per beat the angle is sent at ticks 0, 8, ... 40 below 180 bpm, and only at 0
    // and 32 from then on.
    int passo = getAndamento() >= andamentoRapido ? 32 : 8;
    if (n % passo == 0) {
        FachadaGUI::getInstance().setAnguloPendulo(angulo_);
    }
}
