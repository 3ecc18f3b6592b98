/*
 * Stands in for the GUI facade in tests. Each overridden call becomes a text line such as
 * "setAndamento(120)" appended to chamadas, and questions are answered from fields the test sets
 * beforehand. The Instalada guard hands a new fake to FachadaGUI::instalar and keeps a raw
 * pointer, so the test can still read the record.
 */
#include "FachadaGUIFake.h"

namespace {
std::string num(int v) { return std::to_string(v); }
// Formats a list as "[5 1 0]", with single spaces, and as "[]" when empty.
std::string lista(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) {
        s += (i ? " " : "") + num(v[i]);
    }
    return s + "]";
}
} // namespace

FachadaGUIFake::Instalada::Instalada() {
    auto fake = std::make_unique<FachadaGUIFake>();
    // The pointer is taken before the move, because afterwards fake is empty and the facade holds
    // the object; the test uses it only while this fake stays installed.
    fake_ = fake.get();
    FachadaGUI::instalar(std::move(fake));
}

// Installing nullptr restores the silent facade, so calls made by later tests are not recorded
// here.
FachadaGUIFake::Instalada::~Instalada() { FachadaGUI::instalar(nullptr); }

std::vector<std::string> FachadaGUIFake::chamadasDe(const std::string& prefixo) const {
    std::vector<std::string> achadas;
    for (const auto& c : chamadas) {
        if (c.rfind(prefixo, 0) == 0) {
            achadas.push_back(c);
        }
    }
    return achadas;
}

// Joins the arguments with ", ": gravar("mostrarAcorde", {"1", "null"}) records "mostrarAcorde(1,
// null)", and no arguments give "name()".
void FachadaGUIFake::gravar(const std::string& nome, const std::vector<std::string>& args) {
    std::string s = nome + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        s += (i ? ", " : "") + args[i];
    }
    chamadas.push_back(s + ")");
}

void FachadaGUIFake::mostrarMensagem(const std::string& t, const std::string& m) { gravar("mostrarMensagem", {t, m}); }
// The question is recorded before the answer is picked. Scripted answers are used from the front,
// one per call, and respostaPadrao answers every call after they run out.
bool FachadaGUIFake::confirmar(const std::string& t, const std::string& m) {
    gravar("confirmar", {t, m});
    if (respostas.empty()) {
        return respostaPadrao;
    }
    bool r = respostas.front();
    respostas.pop_front();
    return r;
}
void FachadaGUIFake::setAnguloPendulo(int a) { gravar("setAnguloPendulo", {num(a)}); }
// A bool goes through num as an int, so true is recorded as 1 and false as 0.
void FachadaGUIFake::setBatidaVisivel(bool v) { gravar("setBatidaVisivel", {num(v)}); }
void FachadaGUIFake::setCompassoVisivel(bool v) { gravar("setCompassoVisivel", {num(v)}); }
void FachadaGUIFake::atualizarCompasso(int t) { gravar("atualizarCompasso", {num(t)}); }
void FachadaGUIFake::atualizarPosicao(int t) { gravar("atualizarPosicao", {num(t)}); }
void FachadaGUIFake::setAndamento(int a) { gravar("setAndamento", {num(a)}); }
void FachadaGUIFake::selecionarAcordeLetra(Instante i) { gravar("selecionarAcordeLetra", {num(i.getValor())}); }
void FachadaGUIFake::selecionarSilaba(Instante i) { gravar("selecionarSilaba", {num(i.getValor())}); }
void FachadaGUIFake::mostrarSilabaGravada(int ini, int fim, int linha, Instante i) {
    gravar("mostrarSilabaGravada", {num(ini), num(fim), num(linha), num(i.getValor())});
}
void FachadaGUIFake::mostrarAcorde(Instante i, const PosicaoHarmonica* p, int tonica, bool bemol,
                                   const std::vector<int>& dedos) {
    // Only whether a position was passed is recorded, not what it contains.
    gravar("mostrarAcorde", {num(i.getValor()), p ? "posicao" : "null", num(tonica), num(bemol), lista(dedos)});
}
void FachadaGUIFake::acenderDedoMaoDireita(int d, int c) { gravar("acenderDedoMaoDireita", {num(d), num(c)}); }
void FachadaGUIFake::apagarDedoMaoDireita(int d, int c) { gravar("apagarDedoMaoDireita", {num(d), num(c)}); }
void FachadaGUIFake::mostrarNotaSolo(int casa, int c, int d) { gravar("mostrarNotaSolo", {num(casa), num(c), num(d)}); }
void FachadaGUIFake::apagarNotaSolo(int casa, int c) { gravar("apagarNotaSolo", {num(casa), num(c)}); }
void FachadaGUIFake::redesenharBraco() { gravar("redesenharBraco", {}); }
void FachadaGUIFake::atualizarInstrumento() { gravar("atualizarInstrumento", {}); }
void FachadaGUIFake::atualizarAbaRitmo() { gravar("atualizarAbaRitmo", {}); }
void FachadaGUIFake::atualizarVolume() { gravar("atualizarVolume", {}); }
void FachadaGUIFake::terminarAplicacao() { gravar("terminarAplicacao", {}); }
void FachadaGUIFake::marcarTempoPadrao(int t) { gravar("marcarTempoPadrao", {num(t)}); }
void FachadaGUIFake::marcarTempoSolo(int t) { gravar("marcarTempoSolo", {num(t)}); }
void FachadaGUIFake::mostrarPaginaVisualizacao(TImage* pagina, int total, int largura, int altura) {
    gravar("mostrarPaginaVisualizacao", {pagina ? "pagina" : "null", num(total), num(largura), num(altura)});
}
void FachadaGUIFake::iniciarGravacaoLetra() { gravar("iniciarGravacaoLetra", {}); }
int FachadaGUIFake::getLinhaLetra() {
    gravar("getLinhaLetra", {});
    return linhaLetra;
}
