/*
 * Keeps the one installed facade in a function-local static and gives the silent defaults: every
 * display call does nothing, and every question answers No, 0 or false. getInstance returns a
 * reference to whatever is installed at that moment. After a later instalar, the old facade is
 * destroyed, so a reference kept from before must not be used.
 */
#include "foundation/FachadaGUI.h"

namespace {
std::unique_ptr<FachadaGUI>& instalada() {
    // Created on the first call, so getInstance works before the shell installs anything.
    static std::unique_ptr<FachadaGUI> fachada = std::make_unique<FachadaGUI>();
    return fachada;
}
} // namespace

FachadaGUI& FachadaGUI::getInstance() { return *instalada(); }

void FachadaGUI::instalar(std::unique_ptr<FachadaGUI> fachada) {
    // A null is replaced by a new silent facade, so the pointer is never empty and getInstance can
    // dereference it without a check.
    instalada() = fachada ? std::move(fachada) : std::make_unique<FachadaGUI>();
}

void FachadaGUI::mostrarMensagem(const std::string&, const std::string&) {}
// Callers that ask before the real facade is installed always take their refusing branch.
bool FachadaGUI::confirmar(const std::string&, const std::string&) { return false; }
void FachadaGUI::setAnguloPendulo(int) {}
void FachadaGUI::setBatidaVisivel(bool) {}
void FachadaGUI::setCompassoVisivel(bool) {}
void FachadaGUI::atualizarCompasso(int) {}
void FachadaGUI::atualizarPosicao(int) {}
void FachadaGUI::setAndamento(int) {}
void FachadaGUI::selecionarAcordeLetra(Instante) {}
void FachadaGUI::selecionarSilaba(Instante) {}
void FachadaGUI::mostrarSilabaGravada(int, int, int, Instante) {}
int FachadaGUI::getLinhaLetra() { return 0; }
void FachadaGUI::mostrarAcorde(Instante, const PosicaoHarmonica*, int, bool, const std::vector<int>&) {}
void FachadaGUI::acenderDedoMaoDireita(int, int) {}
void FachadaGUI::apagarDedoMaoDireita(int, int) {}
void FachadaGUI::mostrarNotaSolo(int, int, int) {}
void FachadaGUI::apagarNotaSolo(int, int) {}
void FachadaGUI::redesenharBraco() {}
void FachadaGUI::atualizarInstrumento() {}
void FachadaGUI::atualizarAbaRitmo() {}
void FachadaGUI::atualizarVolume() {}
void FachadaGUI::terminarAplicacao() {}
void FachadaGUI::marcarTempoPadrao(int) {}
void FachadaGUI::marcarTempoSolo(int) {}
void FachadaGUI::mostrarPaginaVisualizacao(TImage*, int, int, int) {}
void FachadaGUI::iniciarGravacaoLetra() {}
int FachadaGUI::getInstrumentoTrilhaSelecionado() { return 0; }
