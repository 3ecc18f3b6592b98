/*
 * Keeps one rhythm from BaseRitmos as the current copy, together with its index in the base.
 * Pattern edits change only this copy until salvarRitmoAtual writes it back at that index;
 * removerPadraoDaBase changes the file directly instead. Each query goes back to the base, which
 * loads the file again. The last two functions turn the editor grid into picking events and back
 * again, with grid row 0 standing for the thumb row.
 */
#include "instruments/GerenciadorRitmos.h"

#include <algorithm>

#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/PastaPrograma.h"
#include "song/EventoDedilhado.h"

namespace {

// Grid row to picking row and back.
int32_t linhaDaGrade(int linhaGrade) { return linhaGrade == 0 ? Padrao::kLinhaPolegar : linhaGrade; }

int linhaNaGrade(int32_t linha) {
    // Both thumb values map to row 0 and linhaDaGrade returns only kLinhaPolegar, so a pattern
    // that uses the old thumb value gets the current one when it is saved from the grid.
    if (linha == Padrao::kLinhaPolegar || linha == Padrao::kLinhaPolegarAntiga) {
        return 0;
    }
    return (linha >= 1 && linha <= 3) ? linha : -1;
}

} // namespace

GerenciadorRitmos& GerenciadorRitmos::getInstance() {
    static GerenciadorRitmos* instancia = new GerenciadorRitmos(PastaPrograma::caminhoGravavel(
        GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseRitmos")));
    return *instancia;
}

GerenciadorRitmos::GerenciadorRitmos(const std::string& nomeArquivoBase, bool texto) : base_(nomeArquivoBase, texto) {}

void GerenciadorRitmos::setRitmo(int i) {
    const int quantos = base_.getNumeroRitmos();
    if (i < 0 || i >= quantos) {
        throw OutOfBoundsException(GerenciadorIdiomas::getInstance().getTexto("exception", "baseRitmosVazia"), i,
                                   "GerenciadorRitmos", "setRitmo(int)");
    }
    // The count and the rhythm each load the file. The current rhythm and its index change only
    // after the read succeeds, so a failure leaves the previous one current.
    const std::unique_ptr<Ritmo> lido = base_.getRitmo(i);
    ritmoAtual_ = *lido;
    indiceAtual_ = i;
}

Ritmo* GerenciadorRitmos::getRitmo(int i) {
    setRitmo(i);
    // The pointer is to the member, and it shows whatever rhythm the next selection makes current.
    return &ritmoAtual_;
}

bool GerenciadorRitmos::setRitmoPorNome(const std::string& nome) {
    const std::vector<std::string> nomes = base_.getNomesRitmos();
    // The names are compared as getNomesRitmos returns them, translated; the first match wins.
    const auto achado = std::find(nomes.begin(), nomes.end(), nome);
    if (achado == nomes.end()) {
        return false;
    }
    setRitmo(static_cast<int>(achado - nomes.begin()));
    return true;
}

bool GerenciadorRitmos::existeRitmo(const std::string& nome) {
    const std::vector<std::string> nomes = base_.getNomesRitmos();
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

bool GerenciadorRitmos::existePadrao(int i, const std::string& nome) {
    return base_.getRitmo(i)->getIndicePadrao(nome) >= 0;
}

ColecaoPtr<Padrao> GerenciadorRitmos::getPadroesComNome(const std::string& nome) {
    ColecaoPtr<Padrao> achados;
    for (int i = 0; i < base_.getNumeroRitmos(); ++i) {
        const std::unique_ptr<Ritmo> ritmo = base_.getRitmo(i);
        bool temPadrao = false;
        for (int p = 0; p < ritmo->getNumeroPadroes(); ++p) {
            if (ritmo->getPadrao(p)->getNome() == nome) {
                achados.addElement(ritmo->getPadrao(p));
                temPadrao = true;
            }
        }
        if (temPadrao) {
            // When several rhythms have such a pattern, the last of them in base order ends up
            // current.
            ritmoAtual_ = *ritmo;
            indiceAtual_ = i;
        }
    }
    return achados;
}

void GerenciadorRitmos::substituirPadrao(const Padrao& padrao) {
    // The new pattern is appended, so a replaced pattern moves to the end of the list.
    removerPadrao(padrao.getNome());
    ritmoAtual_.adicionarPadrao(padrao);
}

void GerenciadorRitmos::removerPadrao(const std::string& nome) {
    const int i = ritmoAtual_.getIndicePadrao(nome);
    if (i >= 0) {
        ritmoAtual_.removerPadrao(i);
    }
}

void GerenciadorRitmos::removerPadraoDaBase(int i, int j) {
    // This writes to the file only. If i is the current index, ritmoAtual_ still holds the
    // pattern, and a later salvarRitmoAtual writes it back.
    const std::unique_ptr<Ritmo> ritmo = base_.getRitmo(i);
    ritmo->removerPadrao(j);
    base_.substituirRitmo(i, *ritmo);
}

void GerenciadorRitmos::salvarRitmoAtual() {
    // While indiceAtual_ is negative, nothing is written.
    if (indiceAtual_ >= 0) {
        base_.substituirRitmo(indiceAtual_, ritmoAtual_);
    }
}

ColecaoPtr<Evento> GerenciadorRitmos::criarEventosPadrao(const Grade& linhas) {
    ColecaoPtr<Evento> eventos;
    for (int r = 0; r < static_cast<int>(linhas.size()); ++r) {
        const SequenciaEventoEdicao& linha = linhas[static_cast<size_t>(r)];
        for (int c = 0; c < linha.size(); ++c) {
            const EventoEdicao& celula = linha.getEventoEdicao(c);
            // The first entry of informacoes supplies the intensity; a cell without one gets
            // kIntensidadePadrao.
            const int32_t intensidade = (!celula.informacoes.empty() && celula.informacoes.front())
                                            ? celula.informacoes.front()->getValor()
                                            : kIntensidadePadrao;
            eventos.addElement(std::make_unique<EventoDedilhado>(celula.inicio, linhaDaGrade(r), intensidade));
            eventos.addElement(std::make_unique<EventoDedilhado>(celula.fim, linhaDaGrade(r)));
        }
    }
    eventos.sort();
    return eventos;
}

GerenciadorRitmos::Grade GerenciadorRitmos::criarSequenciasEdicao(const ColecaoPtr<Evento>& eventos) {
    Grade grade;
    for (int i = 0; i < eventos.size(); ++i) {
        const auto* inicio = dynamic_cast<const EventoDedilhado*>(eventos.getElement(i));
        if (inicio == nullptr || !inicio->isInicio()) {
            continue;
        }
        const int linhaGrade = linhaNaGrade(inicio->getLinha());
        if (linhaGrade < 0) {
            continue;
        }
        const int32_t s = inicio->getInstante();
        bool temFim = false;
        int32_t e = 0;
        // The end paired with a start is the earliest end on the same picking row strictly after
        // it. Example: starts at 0 and 10 with ends at 10 and 20 give cells 0–10 and 10–20. A
        // start with no later end is dropped.
        for (int j = 0; j < eventos.size(); ++j) {
            const auto* fim = dynamic_cast<const EventoDedilhado*>(eventos.getElement(j));
            if (fim != nullptr && !fim->isInicio() && fim->getLinha() == inicio->getLinha() &&
                fim->getInstante() > s && (!temFim || fim->getInstante() < e)) {
                e = fim->getInstante();
                temFim = true;
            }
        }
        if (!temFim) {
            continue;
        }
        EventoEdicao celula;
        celula.inicio = s;
        celula.fim = e;
        celula.informacoes.push_back(std::make_shared<InfAdicionalIntensidade>(inicio->getIntensidade()));
        // Marked playing: the open overlap test, so a note may start where another ends.
        celula.tocando = true;
        grade[static_cast<size_t>(linhaGrade)].inserir(celula);
    }
    return grade;
}
