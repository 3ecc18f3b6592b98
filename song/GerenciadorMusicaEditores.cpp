// What the pattern and solo editors hand over to the current song.
#include <algorithm>
#include <memory>

#include "editors/SequenciaEventoEdicao.h"
#include "foundation/DException.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/GerenciadorMusica.h"

namespace {

// The editor's rows as one solo, its events sorted; with eventos, the same events in a list of
// their own. A cell without its intensity, fret and finger is refused before anything is built.
ColecaoEventoSolo montarSolo(const std::vector<SequenciaEventoEdicao>& linhas, int numeroCordas,
                             ColecaoPtr<Evento>* eventos) {
    const int cordas = std::clamp(numeroCordas, 0, static_cast<int>(linhas.size()));
    ColecaoEventoSolo solo;
    for (int corda = 0; corda < cordas; ++corda) {
        const SequenciaEventoEdicao& linha = linhas[static_cast<size_t>(corda)];
        for (int i = 0; i < linha.size(); ++i) {
            const EventoEdicao& celula = linha.getEventoEdicao(i);
            const InformacoesAdicionais& info = celula.informacoes;
            if (info.size() < 3 || !info[0] || !info[1] || !info[2]) {
                throw IllegalArgumentException("Nota sem intensidade, casa e dedo", "linhas", "GerenciadorMusica",
                                               "converterSolo");
            }
            const int intensidade = info[0]->getValor();
            const int casa = info[1]->getValor();
            const int dedo = info[2]->getValor();
            auto on = std::make_unique<EventoSoloOn>(casa, corda, celula.inicio, dedo, intensidade);
            auto off = std::make_unique<EventoSoloOff>(casa, corda, celula.fim);
            if (eventos != nullptr) {
                eventos->addElement(on.get());
                eventos->addElement(off.get());
            }
            solo.adicionarEvento(std::move(on));
            solo.adicionarEvento(std::move(off));
        }
    }
    if (eventos != nullptr) {
        eventos->sort();
    }
    solo.getEventos().sort();
    return solo;
}

} // namespace

ColecaoPtr<Evento> GerenciadorMusica::converterSoloEventos(const std::vector<SequenciaEventoEdicao>& linhas,
                                                           int numeroCordas) {
    ColecaoPtr<Evento> eventos;
    const ColecaoEventoSolo solo = montarSolo(linhas, numeroCordas, &eventos);
    musica.setSoloEdicao(solo);
    return eventos;
}

void GerenciadorMusica::converterSoloEdicao(const std::vector<SequenciaEventoEdicao>& linhas, int numeroCordas) {
    musica.setSoloEdicao(montarSolo(linhas, numeroCordas, nullptr));
}

void GerenciadorMusica::atualizarPadrao(const std::string& nomeRitmo, const std::string& nomePadrao,
                                        const Padrao& novo) {
    auto& padroes = musica.getSequenciaPadroes();
    for (int p = 0; p < padroes.getTamanho(); ++p) {
        const Padrao& atual = padroes.getElementoPosicao(p);
        if (atual.getNomeRitmo() != nomeRitmo || atual.getNome() != nomePadrao) {
            continue;
        }
        Padrao substituto(novo);
        if (atual.getNumCompassos() == novo.getNumCompassos()) {
            // The song keeps the length in beats it gave this use of the pattern.
            substituto.setNumeroTempos(atual.getNumeroTempos());
        }
        padroes.inserir(padroes.getIndexador(p), substituto);
    }
}
