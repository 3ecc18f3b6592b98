/*
 * Makes a track observable: each overridden setter runs the Trilha version first and only then
 * notifies ALTERACAO_CONTEUDO, so listeners already read the new value. Both constructors copy
 * through Trilha's assignment.
 */
#include "song/TrilhaNotify.h"

TrilhaNotify::TrilhaNotify(const Trilha& outra) : Trilha() {
    Trilha::operator=(outra);
}

TrilhaNotify::TrilhaNotify(const TrilhaNotify& outra) : Trilha(), NotificadorProprio() {
    Trilha::operator=(outra);
}

void TrilhaNotify::transpor(int n) {
    Trilha::transpor(n);
    notificar(ALTERACAO_CONTEUDO);
}

void TrilhaNotify::setNomeTrilha(const std::string& nome) {
    Trilha::setNomeTrilha(nome);
    notificar(ALTERACAO_CONTEUDO);
}

void TrilhaNotify::setNumInstrumento(int numInstrumento) {
    Trilha::setNumInstrumento(numInstrumento);
    notificar(ALTERACAO_CONTEUDO);
}

void TrilhaNotify::setInstanteInicio(Instante instante) {
    Trilha::setInstanteInicio(instante);
    notificar(ALTERACAO_CONTEUDO);
}

std::unique_ptr<Trilha> TrilhaNotify::clonar() const {
    // make_unique goes through the TrilhaNotify copy constructor, so the clone ends up with this
    // track's id.
    return std::make_unique<TrilhaNotify>(*this);
}
