/*
 * Converts between the interchange interfaces and the program's song elements. It covers slot
 * positions and ticks, chord voicings, MIDI messages and whole tracks in both directions, solos,
 * accompaniment patterns, instruments and a voicing's right-hand fingers. The functions share no
 * state. instrumento drops the cordasAlemDoMaximo lowest strings, and solo shifts strings down by
 * its own cordasRemovidas argument.
 */
#include "converter/ConversaoFretwyn.h"

#include <algorithm>
#include <cmath>

#include "converter/EventoMIDIImpl.h"
#include "converter/IEventoSoloOff.h"
#include "converter/IEventoSoloOn.h"
#include "converter/TrilhaImpl.h"
#include "foundation/DException.h"
#include "song/EventoDedilhado.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/EventoVolumeMidi.h"

namespace ConversaoFretwyn {

namespace {

[[noreturn]] void recusarEventoSolo() {
    throw IllegalArgumentException("Evento de solo sem in\xED" "cio nem fim de nota", "IEventoSolo", "ConversaoFretwyn",
                                   "solo(IMusicConverter, int, int)");
}

} // namespace

// Division truncates toward zero, so 95 ticks give position 2 and ticks from -47 to 47 all give
// position 1.
Instante instante(int ticks) { return Instante(ticks / kTicksTempo + 1); }

// Position 3 starts at tick 96.
int ticks(Instante instante) { return (instante.getValor() - 1) * kTicksTempo; }

std::optional<PosicaoHarmonicaInstrumentoCordas> posicao(const IEventoAcorde& acorde, int numeroCordas) {
    int n = acorde.getNumeroCordas();
    // A count of 0 or less sets no limit, and a count larger than the chord has adds no strings.
    if (numeroCordas > 0 && numeroCordas < n) {
        n = numeroCordas;
    }
    std::vector<int> casas, dedos;
    // Walks the kept strings backwards: with n = 4 the voicing lists strings 3, 2, 1, 0.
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
    // The low four bits, the message's own channel, are dropped; canal takes their place.
    int tipo = evento.getStatus() & 0xF0;
    int t = evento.getInstante();
    if (tipo == 0x90 && evento.getData2() > 0) {
        return std::make_unique<EventoNoteOnMidi>(t, canal, evento.getData1(), evento.getData2());
    }
    // A note-on reaches here only with a velocity of 0 or less, the usual MIDI way of ending a
    // note.
    if (tipo == 0x80 || tipo == 0x90) {
        return std::make_unique<EventoNoteOffMidi>(t, canal, evento.getData1());
    }
    return std::make_unique<EventoGenericoMidi>(t, evento.getStatus(), canal, evento.getData1(), evento.getData2());
}

std::unique_ptr<Trilha> trilha(const ITrilhaMIDI& origem) {
    auto trilha = std::make_unique<Trilha>();
    trilha->setNomeTrilha(origem.getNome());
    trilha->setNumInstrumento(origem.getPrograma());
    for (int k = 0; k < origem.getQuantidadeEventos(); ++k) {
        // Null entries are skipped, so the track may hold fewer events than the source counts.
        if (const IEventoMIDI* evento = origem.getEvento(k)) {
            trilha->addEvento(eventoMidi(*evento, origem.getCanal()));
        }
    }
    trilha->setVolume(kVolumeTrilha);
    trilha->setCanal(origem.getCanal());
    return trilha;
}

std::unique_ptr<ITrilhaMIDI> trilhaMidi(const Trilha& trilha) {
    ITrilhaMIDI::Eventos eventos;
    const ColecaoPtr<EventoSequenciamentoMidi>& origem = trilha.getEventos();
    for (int k = 0; k < origem.size(); ++k) {
        const EventoSequenciamentoMidi* e = origem.getElement(k);
        int t = e->getInstante();
        // A stored event of none of the four kinds below is left out of the view.
        if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(e)) {
            eventos.push_back(std::make_unique<EventoMIDIImpl>(t, 0x90, on->getFrequencia(), on->getVolume()));
        } else if (const auto* off = dynamic_cast<const EventoNoteOffMidi*>(e)) {
            eventos.push_back(std::make_unique<EventoMIDIImpl>(t, 0x80, off->getFrequencia(), 0));
        } else if (const auto* volume = dynamic_cast<const EventoVolumeMidi*>(e)) {
            // Controller 7 is MIDI channel volume; every status built here has channel bits 0, and
            // the track carries the channel.
            eventos.push_back(std::make_unique<EventoMIDIImpl>(t, 0xB0, 7, volume->getVolume()));
        } else if (const auto* outro = dynamic_cast<const EventoGenericoMidi*>(e)) {
            eventos.push_back(
                std::make_unique<EventoMIDIImpl>(t, outro->getStatus() & 0xF0, outro->getData1(), outro->getData2()));
        }
    }
    return std::make_unique<TrilhaImpl>(trilha.getNomeTrilha(), trilha.getCanal(), trilha.getNumInstrumento(),
                                        trilha.getVolume(), std::move(eventos));
}

std::pair<PeriodoInstante, ColecaoEventoSolo> solo(const IMusicConverter& origem, int s, int cordasRemovidas) {
    std::vector<const IEventoSolo*> mantidos;
    for (int j = 0; j < origem.getQuantidadeEventosSolo(s); ++j) {
        const IEventoSolo* evento = origem.getEventoSolo(s, j);
        // Null events and notes on the removed lowest strings are left out before any times are
        // taken.
        if (evento != nullptr && evento->getCorda() >= cordasRemovidas) {
            mantidos.push_back(evento);
        }
    }
    ColecaoEventoSolo eventos;
    if (mantidos.empty()) {
        return {PeriodoInstante(-1, -1), eventos};
    }
    const int t0 = mantidos.front()->getInstante();
    // Solo times count from the start of the solo's first slot, so a first note off the slot's
    // start keeps its place instead of pulling the whole solo back to the slot boundary.
    const int origemSolo = ticks(instante(t0));
    // A solo of one event has no end position.
    const Instante fim = mantidos.size() >= 2 ? instante(mantidos.back()->getInstante()) : Instante(-1);
    for (const IEventoSolo* evento : mantidos) {
        // A first event at tick 100 lies in position 3, which starts at 96, so it gets time 4 and
        // an event at tick 150 gets 54.
        const int t = evento->getInstante() - origemSolo;
        // With one string removed, string 3 becomes 2.
        const int corda = evento->getCorda() - cordasRemovidas;
        if (const auto* on = dynamic_cast<const IEventoSoloOn*>(evento)) {
            eventos.adicionarEvento(
                std::make_unique<EventoSoloOn>(on->getCasa(), corda, t, on->getDedo(), on->getIntensidade()));
        } else if (dynamic_cast<const IEventoSoloOff*>(evento) != nullptr) {
            eventos.adicionarEvento(std::make_unique<EventoSoloOff>(evento->getCasa(), corda, t));
        } else {
            recusarEventoSolo();
        }
    }
    return {PeriodoInstante(instante(t0), fim), eventos};
}

int cordasAlemDoMaximo(const IInstrumento* instrumento) {
    // No instrument, or one within the limit, removes nothing.
    return instrumento != nullptr ? std::max(instrumento->getNumeroCordas() - InstrumentoCordas::kMaxCordas, 0) : 0;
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
    // A bar is batidas × 48 ticks: 200 ticks in 4 beats give 200 / 192, rounded up to 2 bars.
    int compassos = batidas > 0 ? static_cast<int>(std::ceil(duracao / (batidas * 48.0))) : 1;
    return Padrao(origem.getNomeRitmo(), origem.getNome(), duracao, compassos, eventos,
                  {batidas, origem.getFiguraCompasso()});
}

InstrumentoCordas instrumento(const IInstrumento& origem, const GerenciadorInstrumentos& gerenciador) {
    bool padrao = false;
    for (int i = 0; i < gerenciador.getNumeroInstrumentosPadrao(); ++i) {
        // The loop runs on after a match; the result is the same.
        if (gerenciador.getInstrumento(i).getName() == origem.getNome()) {
            padrao = true;
        }
    }
    // The fretboard and the song file hold at most 12 frets (solo frets are folded below 12 by the
    // conversion): a 24-fret neck is kept as 12 frets, so that the song file opens.
    int casas = std::clamp(origem.getNumeroCasas(), InstrumentoCordas::kMinCasas, InstrumentoCordas::kMaxCasas);
    // Likewise six strings at most: the lowest ones beyond them are left out.
    int cordas = origem.getNumeroCordas();
    std::vector<int> afinacao = origem.getAfinacao();
    int removidas = cordasAlemDoMaximo(&origem);
    // The first removidas tuning entries go. With a tuning shorter than the string count, nothing
    // is removed and the count stays.
    if (removidas > 0 && afinacao.size() >= static_cast<size_t>(cordas)) {
        afinacao.erase(afinacao.begin(), afinacao.begin() + removidas);
        cordas -= removidas;
    }
    return InstrumentoCordas(origem.getNome(), origem.getDescricao(), cordas, casas, origem.getDistancia(),
                             origem.getSom(), afinacao, padrao);
}

std::vector<int> dedosMaoDireita(const PosicaoHarmonicaInstrumentoCordas& posicao) {
    const std::vector<int>& casas = posicao.getCasas();
    const std::vector<int>& dedos = posicao.getDedos();
    std::vector<int> valores(casas.size(), -1);
    // Fingers run 5, 1, 2, 3, 4, 0 and repeat, as (dedo + 1) % 5; a 0 is stored as -1.
    int dedo = 5;
    for (size_t i = 0; i < casas.size(); ++i) {
        int esquerdo = i < dedos.size() ? dedos[i] : -1;
        bool tocada = esquerdo != PosicaoHarmonicaInstrumentoCordas::kDedoCordaMuda && esquerdo != -1 && casas[i] != -1;
        // Six played strings give 5, -1, 1, 2, 3, 4: the second string is skipped because the
        // first took 5 and left dedo at 1. If the first string is not played, dedo is still 5
        // there and nothing is skipped.
        if (!tocada || (i == 1 && casas.size() >= 6 && dedo == 1)) {
            continue;
        }
        valores[i] = dedo >= 1 && dedo <= 5 ? dedo : -1;
        dedo = (dedo + 1) % 5;
    }
    return valores;
}

} // namespace ConversaoFretwyn
