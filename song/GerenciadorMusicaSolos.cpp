// Solos played anew: after a transposition or on another instrument.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "chords/GeradorSolos.h"
#include "foundation/FachadaGUI.h"
#include "foundation/GerenciadorIdiomas.h"
#include "foundation/Util.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/GerenciadorMusica.h"

namespace {

constexpr int kCanalSolo = 15;

int contarInicios(const ColecaoEventoSolo& solo) {
    int n = 0;
    for (int i = 0; i < solo.getNumEventos(); ++i) {
        n += dynamic_cast<const EventoSoloOn*>(solo.getEventos().getElement(i)) != nullptr ? 1 : 0;
    }
    return n;
}

} // namespace

std::string GerenciadorMusica::textoTransposicao(const char* chave) {
    return GerenciadorIdiomas::getInstance().getTexto("fmTransposicao", chave);
}


// A solo played anew: the pitch of each note is read on the instrument the solo was written for
// (afinacaoOrigem, its strings and frets) and moved by d; the solo generator places the notes on
// the current instrument. Each placed note keeps the intensity it had. A note on a string the
// source instrument lacks cannot be sounded and is left out with the ones the generator cannot
// place; the caller sees them in the smaller count of events.
ColecaoEventoSolo GerenciadorMusica::tocarDeNovo(const ColecaoEventoSolo& solo, const std::vector<int32_t>& afinacaoOrigem, int d,
                              int volume) {
    struct Nota {
        int32_t instante;
        int altura;
        int32_t intensidade;
        bool usada;
    };
    std::vector<Nota> notas;
    ColecaoPtr<EventoSequenciamentoMidi> midi;
    const auto& eventos = solo.getEventos();
    for (int i = 0; i < eventos.size(); ++i) {
        const EventoSolo* e = eventos.getElement(i);
        const int corda = e->getCorda();
        if (corda < 0 || corda >= static_cast<int>(afinacaoOrigem.size())) {
            continue;
        }
        const int altura = afinacaoOrigem[static_cast<size_t>(corda)] + e->getCasa() + d;
        if (const auto* on = dynamic_cast<const EventoSoloOn*>(e)) {
            midi.addElement(std::make_unique<EventoNoteOnMidi>(e->getInstante(), kCanalSolo, altura, volume));
            notas.push_back({e->getInstante(), altura, on->getIntensidade(), false});
        } else if (dynamic_cast<const EventoSoloOff*>(e) != nullptr) {
            midi.addElement(std::make_unique<EventoNoteOffMidi>(e->getInstante(), kCanalSolo, altura));
        }
    }
    const ColecaoEventoSolo gerado = GeradorSolos::getInstance().gerarSolo(midi, false);

    const std::vector<int32_t>& afinacaoNova = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
    ColecaoEventoSolo resultado;
    const auto& novos = gerado.getEventos();
    for (int i = 0; i < novos.size(); ++i) {
        const EventoSolo* e = novos.getElement(i);
        const auto* on = dynamic_cast<const EventoSoloOn*>(e);
        if (on == nullptr) {
            resultado.adicionarEvento(std::unique_ptr<EventoSolo>(static_cast<EventoSolo*>(e->clonar().release())));
            continue;
        }
        int32_t intensidade = on->getIntensidade();
        const int corda = on->getCorda();
        if (corda >= 0 && corda < static_cast<int>(afinacaoNova.size())) {
            const int altura = afinacaoNova[static_cast<size_t>(corda)] + on->getCasa();
            for (Nota& n : notas) {
                if (!n.usada && n.instante == on->getInstante() && n.altura == altura) {
                    n.usada = true;
                    intensidade = n.intensidade;
                    break;
                }
            }
        }
        resultado.adicionarEvento(std::make_unique<EventoSoloOn>(on->getCasa(), corda, on->getInstante(),
                                                                 on->getDedo(), intensidade));
    }
    return resultado;
}

// Every solo of the song played anew; solos left without events are dropped. perdidas counts the
// notes the new solos lack.
Musica::SequenciaSolos GerenciadorMusica::tocarSolosDeNovo(const Musica& musica, const std::vector<int32_t>& afinacaoOrigem, int d,
                                        int& perdidas) {
    Musica::SequenciaSolos novos;
    perdidas = 0;
    const auto& solos = musica.getSequenciaSolos();
    for (int p = 0; p < solos.getTamanho(); ++p) {
        const ColecaoEventoSolo& solo = solos.getElementoPosicao(p);
        ColecaoEventoSolo novo = tocarDeNovo(solo, afinacaoOrigem, d, musica.getVolumeMusica());
        perdidas += std::max(0, contarInicios(solo) - contarInicios(novo));
        if (novo.getNumEventos() > 0) {
            novos.inserir(solos.getIndexador(p), novo);
        }
    }
    return novos;
}

void GerenciadorMusica::recalcularSolos() {
    // The notes sound as they were written: on the instrument before the change, when one was kept.
    const GerenciadorInstrumentos& instrumentos = GerenciadorInstrumentos::getInstance();
    const InstrumentoCordas& origem = instrumentos.getInstrumentoAnterior().getNumeroCordas() > 0
                                          ? instrumentos.getInstrumentoAnterior()
                                          : instrumentos.getInstrumentoAtual();
    recalcularSolos(origem);
}

void GerenciadorMusica::recalcularSolos(const InstrumentoCordas& anterior) {
    GeradorSolos::getInstance().limpar();
    int perdidas = 0;
    const Musica::SequenciaSolos solos = tocarSolosDeNovo(musica, anterior.getAfinacao(), 0, perdidas);
    musica.setSequenciaSolos(solos);
    if (perdidas > 0) {
        FachadaGUI::getInstance().mostrarMensagem(
            textoTransposicao("tituloAlertaSolo"),
            Util::intToStr(perdidas) + " solo notes could not be placed on the new instrument and were left out.");
    }
}
