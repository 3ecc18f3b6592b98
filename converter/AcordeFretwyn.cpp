/*
 * Presents a stored chord voicing at a song position through the interchange chord interface. The
 * voicing is rebuilt from its name and key, and its right-hand fingers are worked out once, at
 * construction. Every per-string getter first passes the index through verificar.
 */
#include "converter/AcordeFretwyn.h"

#include "converter/ConversaoFretwyn.h"
#include "foundation/DException.h"

// Members initialise in declaration order, so posicao_ exists before dedosMaoDireita_ is computed
// from it.
AcordeFretwyn::AcordeFretwyn(Instante instante, const PosicaoHarmonicaInstrumentoCordas& posicao)
    : evento_(instante.getValor(), posicao.getNome(), static_cast<uint64_t>(posicao.getChave())),
      posicao_(posicao.getNome(), posicao.getChave()), dedosMaoDireita_(ConversaoFretwyn::dedosMaoDireita(posicao_)) {}

int AcordeFretwyn::getInstante() const { return ConversaoFretwyn::ticks(Instante(evento_.getInstante())); }

std::string AcordeFretwyn::getNome() const { return posicao_.getNome(); }

void AcordeFretwyn::verificar(int corda, const char* metodo) const {
    if (corda < 0 || corda >= getNumeroCordas()) {
        throw OutOfBoundsException("Indice inv\xE1lido", corda, "AcordeFretwyn", metodo);
    }
}

int AcordeFretwyn::getCasa(int corda) const {
    verificar(corda, "getCasa(int)");
    return posicao_.getCasas()[static_cast<size_t>(corda)];
}

int AcordeFretwyn::getDedo(int corda) const {
    verificar(corda, "getDedo(int)");
    // The finger list may be shorter than the fret list; strings past its end have no finger.
    int dedo = corda < static_cast<int>(posicao_.getDedos().size()) ? posicao_.getDedos()[static_cast<size_t>(corda)] : -1;
    return dedo < 0 || dedo > 5 ? -1 : dedo;
}

int AcordeFretwyn::getValorCorda(int corda) const {
    verificar(corda, "getValorCorda(int)");
    return dedosMaoDireita_[static_cast<size_t>(corda)];
}

int AcordeFretwyn::getNumeroCordas() const { return static_cast<int>(posicao_.getCasas().size()); }
