#include "playback/GerenciadorExecucao.h"

#include <algorithm>

#include "instruments/InstrumentoCordas.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"

namespace {
constexpr int oitava = 12;
} // namespace

GerenciadorExecucao& GerenciadorExecucao::getInstance() {
    static GerenciadorExecucao instancia;
    return instancia;
}

GerenciadorExecucao::GerenciadorExecucao(InstrumentoAtual instrumento) : instrumento_(std::move(instrumento)) {}

const std::vector<Evento*>& GerenciadorExecucao::getEventos(int tick) { return eventos_.getEventos(tick); }

bool GerenciadorExecucao::faixa(Faixa& resultado) const {
    const InstrumentoCordas& instrumento = InstrumentoExecucao::obter(instrumento_);
    const std::vector<int32_t>& afinacao = instrumento.getAfinacao();
    if (afinacao.empty()) {
        return false;
    }
    resultado.grave = afinacao.front();
    resultado.aguda = afinacao.back() + instrumento.getNumeroCasas() - 1;
    return true;
}

bool GerenciadorExecucao::ajustarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos) const {
    Faixa f{};
    // An instrument with no strings has no range to fold into.
    if (!faixa(f)) {
        return false;
    }
    for (int passada = 0; passada < maximoPassadasOitavas; ++passada) {
        eventos.sort();
        bool ok = true;
        bool aberta = false;
        bool abaixo = false;
        int inicio = 0;
        const int n = eventos.size();
        for (int i = 0; i < n; ++i) {
            const auto* on = dynamic_cast<const EventoNoteOnMidi*>(eventos.getElement(i));
            if (!on) {
                continue;
            }
            const int nota = on->getFrequencia();
            if (nota < f.grave || nota > f.aguda) {
                const bool lado = nota < f.grave;
                if (aberta && abaixo != lado) {
                    ok = deslocar(eventos, inicio, i - 1, abaixo, f) && ok;
                    aberta = false;
                }
                if (!aberta) {
                    aberta = true;
                    abaixo = lado;
                    inicio = i;
                }
            } else if (aberta) {
                ok = deslocar(eventos, inicio, i - 1, abaixo, f) && ok;
                aberta = false;
            }
        }
        if (aberta) {
            ok = deslocar(eventos, inicio, n - 1, abaixo, f) && ok;
        }
        if (ok) {
            return true;
        }
    }
    return false;
}

bool GerenciadorExecucao::deslocarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo,
                                          bool abaixo) const {
    Faixa f{};
    if (!faixa(f)) {
        return false;
    }
    return deslocar(eventos, primeiro, ultimo, abaixo, f);
}

bool GerenciadorExecucao::deslocar(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo,
                                   bool abaixo, const Faixa& f) const {
    const int n = eventos.size();
    primeiro = std::max(primeiro, 0);
    ultimo = std::min(ultimo, n - 1);
    int distancia = 0;
    for (int i = primeiro; i <= ultimo; ++i) {
        if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(eventos.getElement(i))) {
            distancia = std::max(distancia, abaixo ? f.grave - on->getFrequencia() : on->getFrequencia() - f.aguda);
        }
    }
    // Integer division plus one: a note exactly an octave out moves two octaves.
    const int passo = (distancia / oitava + 1) * oitava * (abaixo ? 1 : -1);
    bool ok = true;
    for (int i = primeiro; i <= ultimo; ++i) {
        auto* on = dynamic_cast<EventoNoteOnMidi*>(eventos.getElement(i));
        if (!on) {
            continue;
        }
        const int antiga = on->getFrequencia();
        const int nova = antiga + passo;
        on->setFrequencia(nova);
        for (int j = i + 1; j < n; ++j) {
            auto* off = dynamic_cast<EventoNoteOffMidi*>(eventos.getElement(j));
            if (off && off->getFrequencia() == antiga) {
                off->setFrequencia(nova);
                break;
            }
        }
        if ((abaixo && nova > f.aguda) || (!abaixo && nova < f.grave)) {
            ok = false;
        }
    }
    return ok;
}
