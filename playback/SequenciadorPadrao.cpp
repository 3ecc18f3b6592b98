#include "playback/SequenciadorPadrao.h"

#include "foundation/FachadaGUI.h"

SequenciadorPadrao& SequenciadorPadrao::getInstance() {
    static std::unique_ptr<SequenciadorPadrao> instancia;
    if (!instancia) {
        instancia = std::make_unique<SequenciadorPadrao>();
    }
    return *instancia;
}

SequenciadorPadrao::SequenciadorPadrao(std::unique_ptr<TickClock> relogio, std::unique_ptr<EventHandler> handler)
    : Sequenciador(std::move(relogio)), handler_(std::move(handler)) {}

void SequenciadorPadrao::carregarEventos(const ColecaoPtr<Evento>& eventos, int duracao) {
    eventos_ = eventos;
    numeroEventos_ = eventos_.size();
    duracao_ = duracao;
}

void SequenciadorPadrao::tocar() {
    if (!isExecutando()) {
        return;
    }
    for (int i = 0; i < numeroEventos_ && eventos_.getElement(i)->getInstante() <= posicao_; ++i) {
        if (eventos_.getElement(i)->getInstante() == posicao_ && handler_) {
            handler_->executar(eventos_.getElement(i));
        }
    }
    FachadaGUI::getInstance().marcarTempoPadrao(posicao_);
    // One pass covers ticks 0 to the length inclusive. A position already past the length (a
    // shorter pattern loaded while playing) starts over too, instead of running on for ever.
    if (posicao_ >= duracao_) {
        posicao_ = 0;
    } else if (isExecutando()) {
        ++posicao_;
    }
}

void SequenciadorPadrao::parar() {
    posicao_ = 0;
    Sequenciador::parar();
}
