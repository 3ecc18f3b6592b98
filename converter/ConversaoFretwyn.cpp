#include "converter/ConversaoFretwyn.h"

#include <cmath>

#include "foundation/DException.h"
#include "song/EventoDedilhado.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"

namespace ConversaoFretwyn {

Instante instante(int ticks) { return Instante(ticks / kTicksTempo + 1); }

int ticks(Instante instante) { return (instante.getValor() - 1) * kTicksTempo; }

std::optional<PosicaoHarmonicaInstrumentoCordas> posicao(const IEventoAcorde& acorde, int numeroCordas) {
    int n = acorde.getNumeroCordas();
    if (numeroCordas > 0 && numeroCordas < n) {
        n = numeroCordas;
    }
    std::vector<int> casas, dedos;
    for (int i = n - 1; i >= 0; --i) {
        casas.push_back(acorde.getCasa(i));
        dedos.push_back(acorde.getDedo(i));
    }
    try {
        return PosicaoHarmonicaInstrumentoCordas(acorde.getNome(), casas, dedos);
    } catch (const OutOfBoundsException&) {
        return std::nullopt;
    }
}

std::unique_ptr<EventoSequenciamentoMidi> eventoMidi(const IEventoMIDI& evento, int canal) {
    int tipo = evento.getStatus() & 0xF0;
    int t = evento.getInstante();
    if (tipo == 0x90 && evento.getData2() > 0) {
        return std::make_unique<EventoNoteOnMidi>(t, canal, evento.getData1(), evento.getData2());
    }
    if (tipo == 0x80 || tipo == 0x90) {
        return std::make_unique<EventoNoteOffMidi>(t, canal, evento.getData1());
    }
    return std::make_unique<EventoGenericoMidi>(t, evento.getStatus(), canal, evento.getData1(), evento.getData2());
}

Padrao padrao(const IPadraoRitmico& origem) {
    ColecaoPtr<Evento> eventos;
    for (int k = 0; k < origem.getQuantidadeEventos(); ++k) {
        const IEventoDedilhado* e = origem.getEvento(k);
        if (e == nullptr) {
            continue;
        }
        if (e->isInicio()) {
            eventos.addElement(std::make_unique<EventoDedilhado>(e->getInstante(), e->getLinha(), e->getIntensidade()));
        } else {
            eventos.addElement(std::make_unique<EventoDedilhado>(e->getInstante(), e->getLinha()));
        }
    }
    int duracao = origem.getDuracaoTicks();
    int batidas = origem.getBatidasCompasso();
    int compassos = batidas > 0 ? static_cast<int>(std::ceil(duracao / (batidas * 48.0))) : 1;
    return Padrao(origem.getNomeRitmo(), origem.getNome(), duracao, compassos, eventos,
                  {batidas, origem.getFiguraCompasso()});
}

InstrumentoCordas instrumento(const IInstrumento& origem, const GerenciadorInstrumentos& gerenciador) {
    bool padrao = false;
    for (int i = 0; i < gerenciador.getNumeroInstrumentosPadrao(); ++i) {
        if (gerenciador.getInstrumento(i).getName() == origem.getNome()) {
            padrao = true;
        }
    }
    return InstrumentoCordas(origem.getNome(), origem.getDescricao(), origem.getNumeroCordas(), origem.getNumeroCasas(),
                             origem.getDistancia(), origem.getSom(), origem.getAfinacao(), padrao);
}

std::vector<int> dedosMaoDireita(const PosicaoHarmonicaInstrumentoCordas& posicao) {
    const std::vector<int>& casas = posicao.getCasas();
    const std::vector<int>& dedos = posicao.getDedos();
    std::vector<int> valores(casas.size(), -1);
    int dedo = 5;
    for (size_t i = 0; i < casas.size(); ++i) {
        int esquerdo = i < dedos.size() ? dedos[i] : -1;
        bool tocada = esquerdo != PosicaoHarmonicaInstrumentoCordas::kDedoCordaMuda && esquerdo != -1 && casas[i] != -1;
        if (!tocada || (i == 1 && casas.size() >= 6 && dedo == 1)) {
            continue;
        }
        valores[i] = dedo >= 1 && dedo <= 5 ? dedo : -1;
        dedo = (dedo + 1) % 5;
    }
    return valores;
}

} // namespace ConversaoFretwyn
