/*
 * Creates the settings singleton, which loads the stored settings in its constructor, and selects
 * the MIDI driver: the output is told first, so driver only keeps an index the output accepted.
 */
#include "foundation/GerenciadorConfiguracao.h"

#include "foundation/DException.h"
#include "playback/SaidaMIDI.h"

GerenciadorConfiguracao::GerenciadorConfiguracao() { carregar(); }

GerenciadorConfiguracao& GerenciadorConfiguracao::getInstance() {
    static GerenciadorConfiguracao instancia;
    return instancia;
}

void GerenciadorConfiguracao::setDriver(int indice) {
    try {
        SaidaMIDI::getInstance().setDriver(indice);
        driver = indice;
    } catch (const OutOfBoundsException&) {
        SaidaMIDI::getInstance().setDriver(0);
        driver = 0;
    }
}
