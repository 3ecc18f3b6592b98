/*
 * Builds the playback event list from a song and hands the sequencer the events of each tick.
 * montarEventos gathers pointers into the song into a Partes and passes it to montar. montar walks
 * the slots from inicio to the song's last, with one Cursor per keyed sequence and a
 * PercursoPadrao that lays the pattern's strokes; it then sorts, appends the lyric marks and lets
 * adicionarTrilhas add each track's events. The track the fretboard follows also gets a display
 * solo, made from its events folded by ajustarOitavas into the range that faixa reads from the
 * current instrument's tuning and fret count. Every event placed is a clone retimed to an absolute
 * tick, and the song's own events keep their instants.
 */
#include "playback/GerenciadorExecucao.h"

#include <algorithm>

#include "chords/GeradorSolos.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/Clonagem.h"
#include "foundation/FachadaGUI.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/Padrao.h"
#include "playback/SaidaMIDI.h"
#include "playback/VisualChordEvent.h"
#include "song/EventoAcorde.h"
#include "song/EventoAndamento.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/Musica.h"

namespace {

// Semitones in an octave; every fold moves notes by a multiple of it.
constexpr int oitava = 12;

// Walks a song's sequence item by item: the key of the next item not before the first slot
// assembled, then of each following item; at the last item it stays, and is not met again.
template <class T> class Cursor {
public:
    // Starts before the first item, at position -1, and steps forward while another item remains
    // and the key held precedes inicio; a null sequence leaves it at -1.
    Cursor(const Sequencia<T, Instante>* sequencia, int inicio) : sequencia_(sequencia) {
        while (sequencia_ && posicao_ + 1 < sequencia_->getTamanho() && chave_ < Instante(inicio)) {
            avancar();
        }
    }
    // False until an item has been reached, so an empty or null sequence never matches and
    // elemento is only read after a match.
    bool em(int slot) const { return posicao_ >= 0 && chave_ == Instante(slot); }
    const T& elemento() const { return sequencia_->getElementoPosicao(posicao_); }
    // Stays on the last item; since slots only increase, em is false from then on for every slot
    // past that item's key.
    void avancar() {
        if (sequencia_ && posicao_ + 1 < sequencia_->getTamanho()) {
            ++posicao_;
            chave_ = sequencia_->getIndexador(posicao_);
        }
    }

private:
    const Sequencia<T, Instante>* sequencia_;
    int posicao_ = -1;
    Instante chave_;
};

// The stored event keeps its own instant; the list gets a clone placed at the absolute tick.
std::unique_ptr<Evento> copiaEm(const Evento& evento, int tick) {
    std::unique_ptr<Evento> copia = evento.clonar();
    copia->setInstante(tick);
    return copia;
}

// The pattern in force while the slots are laid out, and how far its strokes have been laid.
class PercursoPadrao {
public:
    explicit PercursoPadrao(const Padrao* padrao) : padrao_(padrao) {}

    const Padrao& padrao() const { return *padrao_; }
    // Takes a pattern from tick on and starts its first repetition there with no stroke laid yet.
    void iniciar(const Padrao* padrao, int tick) {
        padrao_ = padrao;
        inicio_ = tick;
        indice_ = 0;
    }

    // Lays the strokes from tick t up to the first tick of the next slot, fim, inclusive. Every
    // stroke on fim is laid now, not only the first: a pattern that changes on the next slot, or
    // the song's end, would otherwise drop the note ends that close the bar and leave them sounding.
    // A new repetition starts in the next slot, though, so that a pattern taking over there does
    // not play on top of one more repetition of this one.
    void assentar(int t, int fim, ListaEventosExecucao& lista) {
        const ColecaoPtr<Evento>& eventos = padrao_->eventos();
        const int n = eventos.size();
        if (n == 0) {
            return;
        }
        const int duracao = padrao_->getDuracaoTicks();
        int x = t;
        for (;;) {
            // Worked: a 48-tick pattern with strokes at 0, 24 and 48, taken at tick 0, lays 0, 24
            // and 48 for slot 1 (fim 48) and stops. For slot 2 (t 48, fim 96), x 48 has reached 0
            // + 48 and lies below 96, so the next repetition starts at 48 and lays 48, 72 and 96.
            if (indice_ == n) {
                if (x < inicio_ + duracao || x >= fim) {
                    return;
                }
                // A pattern of no length would start again on the same tick for ever: its strokes
                // are laid once.
                if (duracao <= 0) {
                    return;
                }
                // The new repetition starts on the tick reached, which is t on entry or else the
                // last stroke laid, not on inicio_ + duracao.
                inicio_ = x;
                indice_ = 0;
            }
            const Evento& evento = *eventos.getElement(indice_);
            const int a = inicio_ + evento.getInstante();
            // A stroke past fim stays unlaid, with indice_ left on it, for the next slot's call.
            if (a > fim) {
                return;
            }
            lista.adicionar(copiaEm(evento, a));
            ++indice_;
            x = a;
        }
    }

private:
    // inicio_ is the tick the current repetition began on and indice_ the next stroke to lay;
    // indice_ equal to the stroke count means the repetition is fully laid.
    const Padrao* padrao_;
    int inicio_ = 0;
    int indice_ = 0;
};

} // namespace

GerenciadorExecucao& GerenciadorExecucao::getInstance() {
    // A function-local static set up once, on the first call: the lambda installs the solo
    // generator before any caller gets the instance.
    static GerenciadorExecucao& instancia = [] () -> GerenciadorExecucao& {
        static GerenciadorExecucao gerenciador;
        // The program's fretboard shows the followed track's notes placed by the solo generator.
        gerenciador.setGeradorSolo([](const ColecaoPtr<EventoSequenciamentoMidi>& dobrada) {
            return GeradorSolos::getInstance().gerarSolo(dobrada, true).getEventos();
        });
        return gerenciador;
    }();
    return instancia;
}

GerenciadorExecucao::GerenciadorExecucao(SaidaMIDI* saida, InstrumentoAtual instrumento)
    : saida_(saida), instrumento_(std::move(instrumento)) {}

// Resolved on each call, so a manager built without an output uses the program's one.
SaidaMIDI& GerenciadorExecucao::saida() {
    return saida_ ? *saida_ : SaidaMIDI::getInstance();
}

// The key of a voicing with every string of the current instrument at fret -1 under the
// mute-string finger; the empty chord at each solo's start carries it.
int64_t GerenciadorExecucao::chavePosicaoMuda() const {
    const int cordas = InstrumentoExecucao::obter(instrumento_).getNumeroCordas();
    return PosicaoHarmonicaInstrumentoCordas(
               "", std::vector<int>(cordas, -1),
               std::vector<int>(cordas, PosicaoHarmonicaInstrumentoCordas::kDedoCordaMuda))
        .getChave();
}

void GerenciadorExecucao::montarEventos(Musica& musica, int inicio) {
    // Partes holds pointers into the song's sequences, solos and tracks, so the song must not
    // change before montar returns; only the lyric marks are copied.
    Partes partes;
    partes.padroes = &musica.getSequenciaPadroes();
    partes.acordes = &musica.getSequenciaAcordes();
    partes.andamentos = &musica.getSequenciaAndamentos();
    const Sequencia<ColecaoEventoSolo, PeriodoInstante>& solos = musica.getSequenciaSolos();
    for (int i = 0; i < solos.getTamanho(); ++i) {
        partes.solos.push_back({solos.getIndexador(i), &solos.getElementoPosicao(i).getEventos()});
    }
    partes.marcacoes = musica.getLetra().getMarcacoes();
    MusicaMidi& midi = musica.getMidi();
    for (int i = 0; i < midi.getNumTrilhas(); ++i) {
        const Trilha& trilha = *midi.getTrilha(i);
        partes.trilhas.push_back({trilha.getCanal(), trilha.getVolume(), trilha.getInstanteInicio(), &trilha.getEventos()});
    }
    if (geradorSolo_) {
        // The generated solo is cloned into the track's stored solo, while the list receives the
        // returned events, so the track and the list hold separate copies.
        partes.gerarSoloExibicao = [this, &midi](int indice, const ColecaoPtr<EventoSequenciamentoMidi>& dobrada) {
            ColecaoPtr<EventoSolo> solo = geradorSolo_(dobrada);
            ColecaoEventoSolo guardado;
            for (int i = 0; i < solo.size(); ++i) {
                guardado.adicionarEvento(Clonagem::copiar(*solo.getElement(i)));
            }
            midi.getTrilha(indice)->setSolo(guardado);
            return solo;
        };
    }
    partes.fim = musica.getInstanteFim();
    partes.volume = musica.getVolumeMusica();
    montar(partes, inicio);
}

void GerenciadorExecucao::montar(const Partes& partes, int inicio) {
    Cursor<Padrao> padroes(partes.padroes, inicio);
    Cursor<PosicaoHarmonica*> acordes(partes.acordes, inicio);
    Cursor<int> andamentos(partes.andamentos, inicio);
    // Solos starting before inicio are skipped even when they still cover it, so a rebuild begun
    // inside a solo lays none of that solo's notes.
    size_t proximoSolo = 0;
    while (proximoSolo < partes.solos.size() &&
           partes.solos[proximoSolo].periodo.getInicio() < Instante(inicio)) {
        ++proximoSolo;
    }

    // Stands in until the first pattern slot; its strokes are only laid once acordeAssentado is
    // set.
    static const Padrao padraoInicial;
    PercursoPadrao percurso(&padraoInicial);
    PeriodoInstante soloAtual;
    bool acordeAssentado = false;
    // Ticks count from slot 1.
    int t = (inicio - 1) * ticksPorSlot;
    eventos_.limpar();
    duracao_ = 0;

    // t always holds slot s's first tick; no slot is laid when inicio exceeds fim.
    for (int s = inicio; s <= partes.fim.getValor(); ++s, t += ticksPorSlot) {
        const int inicioSlot = t;
        // The tempo and the chord fall on the first chord time of the pattern in force before
        // this slot's own pattern is taken; a pattern with no chord time takes neither.
        const bool temTempoAcorde = percurso.padrao().getNumeroTemposAcordes() > 0;
        if (andamentos.em(s)) {
            if (temTempoAcorde) {
                eventos_.adicionar(std::make_unique<EventoAndamento>(
                    inicioSlot + percurso.padrao().getTimeAcordeAt(0), andamentos.elemento()));
            }
            andamentos.avancar();
        }
        if (padroes.em(s)) {
            percurso.iniciar(&padroes.elemento(), t);
            padroes.avancar();
        }
        if (proximoSolo < partes.solos.size() &&
            partes.solos[proximoSolo].periodo.getInicio() == Instante(s)) {
            const Solo& solo = partes.solos[proximoSolo];
            soloAtual = solo.periodo;
            // An empty chord takes the accompaniment's voicing away for the solo.
            eventos_.adicionar(std::make_unique<EventoAcorde>(inicioSlot, "", chavePosicaoMuda()));
            if (solo.eventos) {
                for (int i = 0; i < solo.eventos->size(); ++i) {
                    const Evento& evento = *solo.eventos->getElement(i);
                    eventos_.adicionar(copiaEm(evento, inicioSlot + evento.getInstante()));
                }
            }
            ++proximoSolo;
        }
        if (acordes.em(s)) {
            // Checked after this slot's pattern was taken, so a pattern starting on the slot times
            // the chord; a chord without a chord time is passed over, but its cursor still moves
            // on.
            if (percurso.padrao().getNumeroTemposAcordes() > 0) {
                const PosicaoHarmonica* posicao = acordes.elemento();
                const int tick = inicioSlot + percurso.padrao().getTimeAcordeAt(0);
                // Both ends of the current solo period count: a chord inside it goes out as a
                // VisualChordEvent, any other as an EventoAcorde.
                const bool noSolo = soloAtual.getInicio() <= Instante(s) && Instante(s) <= soloAtual.getFim();
                if (noSolo) {
                    eventos_.adicionar(std::make_unique<VisualChordEvent>(
                        tick, posicao->getNome(), static_cast<uint64_t>(posicao->getChave())));
                } else {
                    eventos_.adicionar(std::make_unique<EventoAcorde>(
                        tick, posicao->getNome(), static_cast<uint64_t>(posicao->getChave())));
                }
                // Once any chord is laid, the pattern lays strokes on every later slot, solos
                // included.
                acordeAssentado = true;
            }
            acordes.avancar();
        }
        if (acordeAssentado) {
            // fim is the next slot's first tick: slot s spans (s - 1) x 48 up to s x 48, e.g. 0 to
            // 48 for slot 1.
            percurso.assentar(t, s * ticksPorSlot, eventos_);
        }
    }
    // t has moved one slot past fim: with inicio 1 and fim 4 the duration is 4 x 48 = 192 ticks.
    duracao_ = t;
    // The sort covers only what the slots laid; marks and track events are appended after it in
    // their own order.
    eventos_.ordenar();
    for (const EventoMarcacaoLetra& marcacao : partes.marcacoes) {
        eventos_.adicionar(std::make_unique<EventoMarcacaoLetra>(marcacao));
    }
    adicionarTrilhas(partes);
    saida().setVolumeCanal(canalAcompanhamento, partes.volume);
}

void GerenciadorExecucao::adicionarTrilhas(const Partes& partes) {
    // Items 0 and 1 of what the fretboard follows are the accompaniment and a separator.
    const int seguida = FachadaGUI::getInstance().getInstrumentoTrilhaSelecionado() - 2;
    for (size_t i = 0; i < partes.trilhas.size(); ++i) {
        const TrilhaExecucao& trilha = partes.trilhas[i];
        // Set before the empty check, so a track without events still sets its channel's volume.
        saida().setVolumeCanal(trilha.canal, trilha.volume);
        if (!trilha.eventos) {
            continue;
        }
        // A track starting on slot 3 has its events moved by 96 ticks.
        const int deslocamento = (trilha.inicio.getValor() - 1) * ticksPorSlot;
        if (static_cast<int>(i) == seguida && partes.gerarSoloExibicao) {
            ColecaoPtr<EventoSequenciamentoMidi> dobrada = *trilha.eventos;
            // The solo is made whatever this returns; a run that could not be folded is passed on
            // where the last pass left it.
            ajustarOitavas(dobrada);
            ColecaoPtr<EventoSolo> solo = partes.gerarSoloExibicao(static_cast<int>(i), dobrada);
            for (int j = 0; j < solo.size(); ++j) {
                const Evento& evento = *solo.getElement(j);
                eventos_.adicionar(copiaEm(evento, evento.getInstante() + deslocamento));
            }
        }
        for (int j = 0; j < trilha.eventos->size(); ++j) {
            const Evento& evento = *trilha.eventos->getElement(j);
            eventos_.adicionar(copiaEm(evento, evento.getInstante() + deslocamento));
        }
    }
}

const std::vector<Evento*>& GerenciadorExecucao::getEventos(int tick) {
    return eventos_.getEventos(tick);
}

bool GerenciadorExecucao::faixa(Faixa& resultado) const {
    const InstrumentoCordas& instrumento = InstrumentoExecucao::obter(instrumento_);
    const std::vector<int32_t>& afinacao = instrumento.getAfinacao();
    if (afinacao.empty()) {
        return false;
    }
    resultado.grave = afinacao.front();
    // Example: a tuning whose first entry is 40 and last 64, with 20 frets, gives the range 40 to
    // 83.
    resultado.aguda = afinacao.back() + instrumento.getNumeroCasas() - 1;
    return true;
}

bool GerenciadorExecucao::ajustarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos) const {
    Faixa f{};
    // An instrument with no strings has no range to fold into.
    if (!faixa(f)) {
        return false;
    }
    // Each pass sorts, then groups the note starts outside the range on one side into runs; other
    // events do not break a run, while a note in range or one on the other side does.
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
                    // deslocar stands before && so it runs even when ok is already false; every
                    // run is moved in every pass.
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
        // After a pass in which some run overshot, the next pass finds those notes outside on the
        // other side and moves them back.
        if (ok) {
            return true;
        }
    }
    return false;
}

// deslocar on the current instrument's range; false when the instrument has no strings.
bool GerenciadorExecucao::deslocarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro,
                                          int ultimo, bool abaixo) const {
    Faixa f{};
    if (!faixa(f)) {
        return false;
    }
    return deslocar(eventos, primeiro, ultimo, abaixo, f);
}

bool GerenciadorExecucao::deslocar(ColecaoPtr<EventoSequenciamentoMidi>& eventos, int primeiro, int ultimo,
                                   bool abaixo, const Faixa& f) const {
    const int n = eventos.size();
    // Clamping lets a caller pass positions beyond the list.
    primeiro = std::max(primeiro, 0);
    ultimo = std::min(ultimo, n - 1);
    int distancia = 0;
    for (int i = primeiro; i <= ultimo; ++i) {
        if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(eventos.getElement(i))) {
            // The run's farthest distance past the range; it stays 0 when the run holds no note
            // start.
            distancia =
                std::max(distancia, abaixo ? f.grave - on->getFrequencia() : on->getFrequencia() - f.aguda);
        }
    }
    // Integer division plus one: a note exactly an octave out moves two octaves.
    const int passo = (distancia / oitava + 1) * oitava * (abaixo ? 1 : -1);
    // Example below the range, with grave 40 and notes 35 and 38: distancia 5 gives passo 12, so
    // the notes become 47 and 50.
    bool ok = true;
    for (int i = primeiro; i <= ultimo; ++i) {
        auto* on = dynamic_cast<EventoNoteOnMidi*>(eventos.getElement(i));
        if (!on) {
            continue;
        }
        const int antiga = on->getFrequencia();
        const int nova = antiga + passo;
        on->setFrequencia(nova);
        // Only the first later note end of the old pitch follows; a note start with no later end
        // of its pitch moves alone.
        for (int j = i + 1; j < n; ++j) {
            auto* off = dynamic_cast<EventoNoteOffMidi*>(eventos.getElement(j));
            if (off && off->getFrequencia() == antiga) {
                off->setFrequencia(nova);
                break;
            }
        }
        // An overshoot only clears ok; the move stays made.
        if ((abaixo && nova > f.aguda) || (!abaixo && nova < f.grave)) {
            ok = false;
        }
    }
    return ok;
}
