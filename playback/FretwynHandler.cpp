/*
 * Carries out the events of a fretted-string song for the sequencer. A chord event sets a voicing
 * whose sounding notes and right-hand fingers are computed from the current instrument's tuning. A
 * picking event sounds the string holding a pattern row's finger, a solo event sounds tuning plus
 * fret, and plain MIDI events go straight to the output. The voicing, its notes and its finger
 * list are shared state that chord, visual-chord and seek handling replace together. setMusica
 * must run before sincronizar can rebuild that state after a jump from the song's chord, solo and
 * tempo sequences.
 */
#include "playback/FretwynHandler.h"

#include <algorithm>

#include "chords/Especialista.h"
#include "foundation/FachadaGUI.h"
#include "instruments/InstrumentoCordas.h"
#include "playback/SaidaMIDI.h"
#include "playback/VisualChordEvent.h"
#include "song/EventoAcorde.h"
#include "song/EventoAndamento.h"
#include "song/EventoDedilhado.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoMarcacaoLetra.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloExibicaoOff.h"
#include "song/EventoSoloExibicaoOn.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"
#include "song/BuscaSolo.h"
#include "song/EventoVolumeMidi.h"
#include "song/Musica.h"

namespace {

constexpr int ticksPorSlot = 48;
// The accompaniment's channel: a chord change silences what the previous chord left sounding.
constexpr int canalAcompanhamento = 15;
// In a finger list 6 marks an unplayed string; right-hand assignments start at polegar, finger 5.
constexpr int naoTocada = 6;
constexpr int polegar = 5;
constexpr int numeroDedos = 5;
// Pattern rows name the fingers of one hand: only the first six strings can be picked.
constexpr int cordasDedilhaveis = 6;

// Slots are numbered from 1: ticks 0 to 47 fall in slot 1, and tick 96 falls in slot 3.
int slotDoTick(int tick) {
    return tick / ticksPorSlot + 1;
}

} // namespace

FretwynHandler::FretwynHandler(int canal, SaidaMIDI* saida, InstrumentoAtual instrumento)
    : EventHandler(canal), saida_(saida), instrumento_(std::move(instrumento)) {}

// With no output given, the shared SaidaMIDI instance is used.
SaidaMIDI& FretwynHandler::saida() {
    return saida_ ? *saida_ : SaidaMIDI::getInstance();
}

const InstrumentoCordas& FretwynHandler::instrumento() const {
    return InstrumentoExecucao::obter(instrumento_);
}

// The fretboard follows this handler only while the selected track index is 0; otherwise only the
// lyric's chord is selected.
bool FretwynHandler::segueInstrumento() const {
    return FachadaGUI::getInstance().getInstrumentoTrilhaSelecionado() == 0;
}

// The first matching event type is handled, and an event of none of these types is ignored.
void FretwynHandler::executar(Evento* evento) {
    FachadaGUI& gui = FachadaGUI::getInstance();
    if (auto* dedilhado = dynamic_cast<EventoDedilhado*>(evento)) {
        executarDedilhado(*dedilhado);
    } else if (auto* visual = dynamic_cast<VisualChordEvent*>(evento)) {
        // Clearing the voicing keeps later picking events silent until the next chord.
        limparPosicao();
        gui.selecionarAcordeLetra(Instante(slotDoTick(visual->getInstante())));
        saida().pararNotas(canalAcompanhamento);
    } else if (auto* acorde = dynamic_cast<EventoAcorde*>(evento)) {
        limparPosicao();
        posicao_ = std::make_unique<PosicaoHarmonicaInstrumentoCordas>(
            acorde->getNome(), static_cast<int64_t>(acorde->getCodigo()));
        // Notes and fingers are computed before anything is shown, so the display gets this
        // voicing's right-hand fingers.
        calcularNotas();
        const int slot = slotDoTick(acorde->getInstante());
        if (segueInstrumento()) {
            mostrarPosicao(slot);
        } else {
            gui.selecionarAcordeLetra(Instante(slot));
        }
        saida().pararNotas(canalAcompanhamento);
    } else if (auto* andamento = dynamic_cast<EventoAndamento*>(evento)) {
        gui.setAndamento(andamento->getAndamento());
    } else if (auto* marcacao = dynamic_cast<EventoMarcacaoLetra*>(evento)) {
        gui.selecionarSilaba(Instante(marcacao->getInstante()));
    } else if (auto* noteOn = dynamic_cast<EventoNoteOnMidi*>(evento)) {
        saida().tocarNota(noteOn->getCanal(), noteOn->getVolume(), noteOn->getFrequencia());
    } else if (auto* noteOff = dynamic_cast<EventoNoteOffMidi*>(evento)) {
        saida().pararNota(noteOff->getCanal(), noteOff->getFrequencia());
    } else if (auto* volume = dynamic_cast<EventoVolumeMidi*>(evento)) {
        saida().setVolumeCanal(volume->getCanal(), volume->getVolume());
    } else if (auto* generico = dynamic_cast<EventoGenericoMidi*>(evento)) {
        // Status and channel add up to the status byte, so status 0xB0 on channel 2 gives 0xB2.
        saida().enviarMensagem(generico->getStatus() + generico->getCanal(), generico->getData1(),
                               generico->getData2());
    } else if (auto* solo = dynamic_cast<EventoSolo*>(evento)) {
        executarSolo(*solo);
    }
}

// A row names a right-hand finger, and getCordaPorDedo finds the string holding that finger. A
// string with no sounding note (-1) is skipped, and without a voicing no stroke sounds.
void FretwynHandler::executarDedilhado(const EventoDedilhado& evento) {
    if (!posicao_) {
        return;
    }
    int linha = evento.getLinha();
    int corda = getCordaPorDedo(linha);
    if (corda == -1 || linha == -1 || corda >= static_cast<int>(notas_.size()) || notas_[corda] == -1) {
        return;
    }
    int nota = notas_[corda];
    if (evento.isInicio()) {
        if (segueInstrumento()) {
            FachadaGUI::getInstance().acenderDedoMaoDireita(linha, corda);
        }
        saida().tocarNota(getCanal(), evento.getIntensidade(), nota);
    } else {
        FachadaGUI::getInstance().apagarDedoMaoDireita(linha, corda);
        saida().pararNota(getCanal(), nota);
    }
}

void FretwynHandler::executarSolo(const EventoSolo& evento) {
    // The followed track's notes are only shown, whatever part the fretboard follows: the track
    // itself sounds through its own events.
    if (const auto* mostrar = dynamic_cast<const EventoSoloExibicaoOn*>(&evento)) {
        FachadaGUI::getInstance().mostrarNotaSolo(mostrar->getCasa(), mostrar->getCorda(), mostrar->getDedo());
        return;
    }
    if (dynamic_cast<const EventoSoloExibicaoOff*>(&evento) != nullptr) {
        FachadaGUI::getInstance().apagarNotaSolo(evento.getCasa(), evento.getCorda());
        return;
    }
    const auto* on = dynamic_cast<const EventoSoloOn*>(&evento);
    const auto* off = dynamic_cast<const EventoSoloOff*>(&evento);
    if (!on && !off) {
        return;
    }
    const int casa = evento.getCasa();
    const int corda = evento.getCorda();
    const std::vector<int32_t>& afinacao = instrumento().getAfinacao();
    // A solo written for another instrument may name a string this one lacks: it is not played
    // rather than read past the tuning.
    if (corda < 0 || corda >= static_cast<int>(afinacao.size())) {
        return;
    }
    // For example, a string tuned to note 40 played at fret 3 sounds note 43.
    const int nota = afinacao[corda] + casa;
    FachadaGUI& gui = FachadaGUI::getInstance();
    if (on) {
        if (segueInstrumento()) {
            gui.mostrarNotaSolo(casa, corda, on->getDedo());
        }
        saida().tocarNota(getCanal(), on->getIntensidade(), nota);
    } else {
        if (segueInstrumento()) {
            gui.apagarNotaSolo(casa, corda);
        }
        saida().pararNota(getCanal(), nota);
    }
}

// Uses the instrument current at the time of the call, so an instrument change takes effect at the
// next chord or seek.
void FretwynHandler::calcularNotas() {
    if (!posicao_) {
        return;
    }
    const InstrumentoCordas& atual = instrumento();
    notas_ = posicao_->getNotas(atual.getAfinacao());
    dedosMaoDireita_ =
        atribuirDedosMaoDireita(posicao_->getDedos(), posicao_->getCasas(), atual.getNumeroCordas());
}

void FretwynHandler::mostrarPosicao(int slot) {
    if (!posicao_) {
        return;
    }
    const Especialista& especialista = Especialista::getInstance();
    FachadaGUI& gui = FachadaGUI::getInstance();
    gui.mostrarAcorde(Instante(slot), posicao_.get(), especialista.getNotaRaiz(posicao_->getCodigo()),
                      especialista.temBemol(posicao_->getNome()), dedosMaoDireita_);
    gui.selecionarAcordeLetra(Instante(slot));
}

// Played strings get fingers in order, cycling 5, 0, 1, 2, 3, 4, and unplayed strings get semDedo.
// Six played strings give 5,0,1,2,3,4; with string 0 unplayed they give semDedo,5,0,1,2,3. The
// list has one entry per instrument string, even when the voicing lists fewer.
std::vector<int> FretwynHandler::atribuirDedosMaoDireita(const std::vector<int>& dedos,
                                                         const std::vector<int>& casas, int numeroCordas) {
    std::vector<int> direita;
    int proximo = polegar;
    for (int i = 0; i < numeroCordas; ++i) {
        bool tocada = i < static_cast<int>(dedos.size()) && i < static_cast<int>(casas.size()) &&
                      dedos[i] != naoTocada && dedos[i] != -1 && casas[i] != -1;
        if (tocada && numeroCordas >= 6 && i == 1 && proximo == 1) {
            tocada = false;
        }
        if (tocada) {
            direita.push_back(proximo);
            proximo = (proximo + 1) % numeroDedos;
        } else {
            direita.push_back(semDedo);
        }
    }
    return direita;
}

// Only the first six strings are searched, and the first string holding the finger wins; for
// example, finger 5 maps to string 0 when all six are played.
int FretwynHandler::getCordaPorDedo(int linha) const {
    if (dedosMaoDireita_.empty() || linha == semDedo) {
        return -1;
    }
    int cordas = std::min(static_cast<int>(dedosMaoDireita_.size()), cordasDedilhaveis);
    for (int i = 0; i < cordas; ++i) {
        if (dedosMaoDireita_[i] == linha) {
            return i;
        }
    }
    return -1;
}

// Drops the voicing together with its notes and fingers, so no picking event sounds until a new
// chord arrives.
void FretwynHandler::limparPosicao() {
    posicao_.reset();
    notas_.clear();
    dedosMaoDireita_.clear();
}

// The notes and fingers stay: with no voicing no stroke sounds anyway.
void FretwynHandler::liberarPosicao() {
    posicao_.reset();
}

void FretwynHandler::atualizarCompasso(int tick) {
    FachadaGUI::getInstance().atualizarCompasso(tick);
}

void FretwynHandler::atualizarPosicao(int tick) {
    FachadaGUI::getInstance().atualizarPosicao(tick);
}

// The stored pointers and the solo lambda refer into musica, so musica must outlive every later
// sincronizar.
void FretwynHandler::setMusica(const Musica& musica) {
    const Sequencia<ColecaoEventoSolo, PeriodoInstante>& solos = musica.getSequenciaSolos();
    cancao_ = {&musica.getSequenciaAcordes(), &musica.getSequenciaAndamentos(),
               [&solos](Instante slot) { return BuscaSolo::getIndiceSolo(solos, slot) != -1; }};
}

// Rebuilds the state after a jump. The chord in force at the tick's slot is copied, unless a solo
// covers the slot where that chord started; then only the lyric chord is selected. With no chord
// in force the voicing is cleared, and the tempo in force is applied again.
void FretwynHandler::sincronizar(int tick) {
    const Instante slot(slotDoTick(tick));
    FachadaGUI& gui = FachadaGUI::getInstance();
    const Sequencia<PosicaoHarmonica*, Instante>* acordes = cancao_.acordes;
    if (acordes && acordes->existeElementoVigente(slot)) {
        const Instante chave = acordes->getIndexadorVigente(slot);
        limparPosicao();
        if (!cancao_.emSolo || !cancao_.emSolo(chave)) {
            // A chord that is not a string-instrument voicing leaves posicao_ empty, and
            // calcularNotas then does nothing.
            if (const auto* posicao =
                    dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(acordes->getElementoVigente(slot))) {
                posicao_ = std::make_unique<PosicaoHarmonicaInstrumentoCordas>(*posicao);
            }
            calcularNotas();
            if (segueInstrumento()) {
                mostrarPosicao(slot.getValor());
            } else {
                gui.selecionarAcordeLetra(slot);
            }
        } else {
            gui.selecionarAcordeLetra(slot);
        }
    } else {
        limparPosicao();
    }
    if (cancao_.andamentos && cancao_.andamentos->existeElementoVigente(slot)) {
        gui.setAndamento(cancao_.andamentos->getElementoVigente(slot));
    }
}
