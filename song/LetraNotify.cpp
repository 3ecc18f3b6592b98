/*
 * Each edit runs the Letra version and reports afterwards, once the lines are in place. Letra's
 * splits and joins write through the virtual setLinha, so they also report once for each changed
 * line before their own report.
 */
#include "song/LetraNotify.h"

void LetraNotify::setLinha(int i, std::string texto) {
    if (i < 0) {
        return;
    }
    const LinhaLetra* antes = getLinha(i);
    // A line that does not exist yet counts as changed, since setting it appends lines.
    const bool mudou = antes == nullptr || antes->getTexto() != texto;
    Letra::setLinha(i, std::move(texto));
    if (mudou) {
        notificar(ALTERACAO_LETRA);
    }
}

void LetraNotify::setLinhaAcordes(int k, std::string texto) {
    Letra::setLinhaAcordes(k, std::move(texto));
    notificar(ALTERACAO_LETRA);
}

void LetraNotify::inserirLinhas(int i) {
    Letra::inserirLinhas(i);
    notificar(ALTERACAO_LETRA);
}

void LetraNotify::removerLinha(int i) {
    Letra::removerLinha(i);
    notificar(ALTERACAO_CONTEUDO);
}

void LetraNotify::quebrarLinha(int i, int coluna) {
    Letra::quebrarLinha(i, coluna);
    notificar(ALTERACAO_LETRA);
}

void LetraNotify::juntarLinhas(int i) {
    Letra::juntarLinhas(i);
    notificar(ALTERACAO_LETRA);
}

void LetraNotify::setMarcacoes(std::vector<EventoMarcacaoLetra> marcacoes) {
    distribuirMarcacoes(std::move(marcacoes));
    notificar(ALTERACAO_CONTEUDO);
}
