/*
 * Resolves the instrument that playback uses: the given source, or else the instrument manager's
 * current one.
 */
#include "playback/InstrumentoAtual.h"

#include "instruments/GerenciadorInstrumentos.h"

const InstrumentoCordas& InstrumentoExecucao::obter(const InstrumentoAtual& fonte) {
    return fonte ? fonte() : GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
}
