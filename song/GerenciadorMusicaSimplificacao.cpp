#include <string>

#include "chords/AcordeComposto.h"
#include "chords/GerenciadorAcordes.h"
#include "foundation/FachadaGUI.h"
#include "foundation/GerenciadorIdiomas.h"
#include "song/GerenciadorMusica.h"

bool GerenciadorMusica::simplificarAcordesIniciante() {
    const GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    if (!FachadaGUI::getInstance().confirmar(idiomas.getTexto("geral", "tituloAtencao"),
                                             idiomas.getTexto("GerenciadorMusica", "msgSimplificarAcordes"))) {
        return true;
    }
    GerenciadorAcordes& gerenciadorAcordes = GerenciadorAcordes::getInstance();
    Musica::SequenciaAcordes& acordes = musica.getSequenciaAcordes();
    bool alterada = false;
    for (int p = 0; p < acordes.getTamanho(); ++p) {
        const PosicaoHarmonica* atual = acordes.getElementoPosicao(p);
        const std::string simples = gerenciadorAcordes.simplificarAcorde(atual->getNome());
        // A chord that cannot be selected keeps its voicing rather than taking the last selected
        // one; a chord that is already simple keeps the user's voicing.
        if (!gerenciadorAcordes.setAcordePorNome(simples)) {
            continue;
        }
        AcordeComposto* novo = gerenciadorAcordes.getAcordeAtual();
        if (novo == nullptr || novo->getCodigo() == atual->getCodigo() || novo->getPosicoes().size() == 0) {
            continue;
        }
        acordes.inserir(acordes.getIndexador(p), novo->getPosicoes().getElement(0));
        alterada = true;
    }
    FachadaGUI::getInstance().atualizarAbaRitmo();
    return alterada;
}
