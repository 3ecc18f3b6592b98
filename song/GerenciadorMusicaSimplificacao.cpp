/*
 * Two ways of rewriting the current song's chords, each run only after the user confirms the same
 * warning. The beginner way asks the chord manager for a simplified name; the experienced way adds
 * degrees to each chord's code through the specialist. Both select the result by name on the chord
 * manager, store the first voicing of its current chord at the same slot, and refresh the rhythm
 * tab.
 */
#include <cstdlib>
#include <string>

#include "chords/AcordeComposto.h"
#include "chords/Especialista.h"
#include "chords/GerenciadorAcordes.h"
#include "foundation/FachadaGUI.h"
#include "foundation/GerenciadorIdiomas.h"
#include "song/GerenciadorMusica.h"

bool GerenciadorMusica::simplificarAcordesIniciante() {
    const GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    if (!FachadaGUI::getInstance().confirmar(idiomas.getTexto("geral", "tituloAtencao"),
                                             idiomas.getTexto("GerenciadorMusica", "msgSimplificarAcordes"))) {
        // Declining counts as a success for the caller.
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
        // A chord with no voicings leaves the slot as it was.
        if (novo == nullptr || novo->getCodigo() == atual->getCodigo() || novo->getPosicoes().size() == 0) {
            continue;
        }
        // Inserting at an occupied slot puts the new voicing in place of the old one.
        acordes.inserir(acordes.getIndexador(p), novo->getPosicoes().getElement(0));
        alterada = true;
    }
    // The tab is refreshed even when no chord changed.
    FachadaGUI::getInstance().atualizarAbaRitmo();
    return alterada;
}

void GerenciadorMusica::simplificarAcordesExperiente() {
    const Especialista& especialista = Especialista::getInstance();
    const std::string tonalidade = musica.getTonalidade();
    const GerenciadorIdiomas& idiomas = GerenciadorIdiomas::getInstance();
    if (!FachadaGUI::getInstance().confirmar(idiomas.getTexto("geral", "tituloAtencao"),
                                             idiomas.getTexto("GerenciadorMusica", "msgSimplificarAcordes"))) {
        return;
    }
    GerenciadorAcordes& gerenciadorAcordes = GerenciadorAcordes::getInstance();
    Musica::SequenciaAcordes& acordes = musica.getSequenciaAcordes();
    for (int p = 0; p < acordes.getTamanho(); ++p) {
        int codigo = especialista.getCodigo(acordes.getElementoPosicao(p)->getNome());
        const std::string nome = especialista.getNome(codigo);
        // The chord's degree in the song's key, read before any degree is added to it.
        const std::string funcao = especialista.getNomeGrau(tonalidade, nome);
        // A chord resolving a fourth up gets its minor seventh; the next chord is read before it
        // is rewritten.
        if (acordes.isPosicaoValida(p + 1)) {
            const int proximo = especialista.getCodigo(acordes.getElementoPosicao(p + 1)->getNome());
            // The chord's own name stands as the key here, so the next chord is judged against
            // this one.
            if (especialista.getNomeGrau(especialista.getNome(codigo), especialista.getNome(proximo)) == "Subdominante") {
                especialista.setGrau(codigo, 9, true);
            }
        }
        if (funcao == "Tonica" || funcao == "Subdominante") {
            // Choice 0 adds degree 12 only, choice 1 degree 10 only, and choice 2 both.
            const int escolha = std::rand() % 3;
            if (escolha != 1) {
                especialista.setGrau(codigo, 12, true);
            }
            if (escolha != 0) {
                especialista.setGrau(codigo, 10, true);
            }
        }
        // The voicing stored is the first one of whatever chord the manager then holds.
        gerenciadorAcordes.setAcordePorNome(especialista.getNome(codigo));
        AcordeComposto* novo = gerenciadorAcordes.getAcordeAtual();
        if (novo != nullptr && novo->getPosicoes().size() > 0) {
            acordes.inserir(acordes.getIndexador(p), novo->getPosicoes().getElement(0));
        }
    }
    // The selection the loop leaves on the chord manager is cleared before the tab is refreshed.
    gerenciadorAcordes.limparSelecao();
    FachadaGUI::getInstance().atualizarAbaRitmo();
}
