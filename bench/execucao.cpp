#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/SequenciaPtr.h"
#include "instruments/InstrumentoCordas.h"
#include "instruments/Padrao.h"
#include "playback/GerenciadorExecucao.h"
#include "playback/RecordingMidiCatalog.h"
#include "playback/SaidaMIDI.h"
#include "song/EventoDedilhado.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

constexpr int compassos = 300;
constexpr int slotsCompasso = 4;
constexpr int ticksCompasso = slotsCompasso * 48;
constexpr int trilhas = 4;

const InstrumentoCordas violao("Viol\xE3o", "", 6, 12, 4, 24, {40, 45, 50, 55, 59, 64}, true);

// An eighth-note strum of a bar: the thumb and three fingers on each eighth, ended before the next.
Padrao batida() {
    ColecaoPtr<Evento> eventos;
    for (int t = 0; t < ticksCompasso; t += 24) {
        for (int linha : {5, 1, 2, 3}) {
            eventos.addElement(std::make_unique<EventoDedilhado>(t, linha, 100));
        }
        for (int linha : {5, 1, 2, 3}) {
            eventos.addElement(std::make_unique<EventoDedilhado>(t + 20, linha));
        }
    }
    return Padrao("Bench", "Batida", 1, ticksCompasso, 1, {4, 4}, {0}, eventos, false);
}

// A 300-bar song: a pattern and a chord on every bar, tempo 100, a ten-bar solo of eighth notes
// from bar 100, and four tracks of eighth notes over the whole song.
class Cancao {
public:
    Cancao() {
        const Padrao padrao = batida();
        PosicaoHarmonicaInstrumentoCordas acordeDo("C", std::vector<int>{-1, 3, 2, 0, 1, 0},
                                                   std::vector<int>{6, 3, 2, 0, 1, 0});
        for (int c = 0; c < compassos; ++c) {
            const Instante slot(c * slotsCompasso + 1);
            padroes_.inserir(slot, padrao);
            acordes_.inserir(slot, &acordeDo);
        }
        andamentos_.inserir(Instante(1), 100);
        for (int t = 0; t < 10 * ticksCompasso; t += 24) {
            solo_.addElement(std::make_unique<EventoSoloOn>(5, 3, t, 1, 120));
            solo_.addElement(std::make_unique<EventoSoloOff>(5, 3, t + 20));
        }
        for (int trilha = 0; trilha < trilhas; ++trilha) {
            for (int t = 0; t < compassos * ticksCompasso; t += 24) {
                notas_[trilha].addElement(std::make_unique<EventoNoteOnMidi>(t, trilha, 60 + trilha, 90));
                notas_[trilha].addElement(std::make_unique<EventoNoteOffMidi>(t + 20, trilha, 60 + trilha));
            }
            partes_.trilhas.push_back({trilha, 100, Instante(1), &notas_[trilha]});
        }
        partes_.padroes = &padroes_;
        partes_.acordes = &acordes_;
        partes_.andamentos = &andamentos_;
        const Instante inicioSolo(99 * slotsCompasso + 1);
        partes_.solos.push_back({PeriodoInstante(inicioSolo, inicioSolo + (10 * slotsCompasso - 1)), &solo_});
        partes_.fim = Instante(compassos * slotsCompasso);
    }
    const GerenciadorExecucao::Partes& partes() const { return partes_; }

private:
    Sequencia<Padrao, Instante> padroes_;
    SequenciaPtr<PosicaoHarmonica, Instante> acordes_;
    Sequencia<int, Instante> andamentos_;
    ColecaoPtr<EventoSolo> solo_;
    ColecaoPtr<EventoSequenciamentoMidi> notas_[trilhas];
    GerenciadorExecucao::Partes partes_;
};

struct Montagem {
    Montagem()
        : saida(std::make_shared<RecordingMidiCatalog>(1)),
          gerenciador(&saida, []() -> const InstrumentoCordas& { return violao; }) {}
    SaidaMIDI saida;
    GerenciadorExecucao gerenciador;
};

} // namespace

// Assembling the whole song before playback, and indexing it by tick.
static void BM_ExecucaoMontar300Compassos(benchmark::State& state) {
    const Cancao cancao;
    Montagem m;
    for (auto _ : state) {
        m.gerenciador.montar(cancao.partes(), 1);
        benchmark::DoNotOptimize(m.gerenciador.getEventos(0).size());
    }
}
BENCHMARK(BM_ExecucaoMontar300Compassos)->Unit(benchmark::kMillisecond);

// What the song sequencer asks on every tick: one tick's events, every tick of the song in turn.
// It must not grow with the song's length.
static void BM_ExecucaoEventosPorTick(benchmark::State& state) {
    const Cancao cancao;
    Montagem m;
    m.gerenciador.montar(cancao.partes(), 1);
    const int duracao = m.gerenciador.getDuracao();
    int tick = 0;
    size_t eventos = 0;
    for (auto _ : state) {
        eventos += m.gerenciador.getEventos(tick).size();
        tick = tick == duracao ? 0 : tick + 1;
    }
    benchmark::DoNotOptimize(eventos);
}
BENCHMARK(BM_ExecucaoEventosPorTick);
