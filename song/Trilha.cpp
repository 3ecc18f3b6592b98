#include "song/Trilha.h"

namespace {
// The last id handed out; the first track built gets 0.
int32_t ultimoId = -1;
} // namespace

Trilha::Trilha() : id_(++ultimoId) {}

Trilha::Trilha(const Trilha& outra) : id_(outra.id_) {
    Trilha::operator=(outra);
}

void Trilha::transpor(int n) {
    for (int i = 0; i < eventos_.size(); ++i) {
        eventos_.getElement(i)->transpor(n);
    }
}

void Trilha::setNomeTrilha(const std::string& nome) {
    nomeTrilha_ = nome;
}

void Trilha::setNumInstrumento(int numInstrumento) {
    numInstrumento_ = numInstrumento;
}

void Trilha::setInstanteInicio(Instante instante) {
    instanteInicio_ = instante;
}

std::unique_ptr<Trilha> Trilha::clonar() const {
    return std::make_unique<Trilha>(*this);
}

Trilha& Trilha::operator=(const Trilha& outra) {
    if (this != &outra) {
        // The events are copied first: if that fails, the track is left as it was.
        eventos_ = outra.eventos_;
        nomeTrilha_ = outra.nomeTrilha_;
        numInstrumento_ = outra.numInstrumento_;
        nomeInstrumento_ = outra.nomeInstrumento_;
        canal_ = outra.canal_;
        bateria_ = outra.bateria_;
        id_ = outra.id_;
        volume_ = outra.volume_;
        instanteInicio_ = outra.instanteInicio_;
    }
    return *this;
}

void Trilha::addEvento(std::unique_ptr<EventoSequenciamentoMidi> evento) {
    eventos_.addElement(std::move(evento));
}
