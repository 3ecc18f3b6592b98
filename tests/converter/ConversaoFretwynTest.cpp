// The song-file loader's element conversions between the interchange model and the song model,
// and the adapters that present song elements as interchange objects.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FonteTeste.h"
#include "TestPaths.h"
#include "TestSupport.h"
#include "converter/AcordeFretwyn.h"
#include "converter/AndamentoFretwyn.h"
#include "converter/ConversaoFretwyn.h"
#include "converter/EventoAcordeImpl.h"
#include "converter/EventoMIDIImpl.h"
#include "converter/EventoSoloImpl.h"
#include "converter/EventoSoloOffImpl.h"
#include "converter/EventoSoloOnImpl.h"
#include "converter/TrilhaImpl.h"
#include "converter/InstrumentoFretwyn.h"
#include "converter/InstrumentoImpl.h"
#include "converter/MarcacaoLetraFretwyn.h"
#include "converter/PadraoFretwyn.h"
#include "converter/IEventoSoloOff.h"
#include "converter/IEventoSoloOn.h"
#include "converter/SoloFretwyn.h"
#include "foundation/DException.h"
#include "foundation/GerenciadorIdiomas.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

// A C chord in the song model's order, lowest string first. An unplayed string is marked -1 in the
// frets and 6 in the fingers.
PosicaoHarmonicaInstrumentoCordas acordeC() { return PosicaoHarmonicaInstrumentoCordas("C", {-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0}); }

} // namespace

TEST(ConversaoFretwyn, TicksEPosicoes) {
    // Ticks become positions of 48 ticks counted from 1, as ticks / 48 + 1. Worked: 47 gives 1, 48
    // gives 2 and 768 gives 16 + 1 = 17.
    const std::pair<int, int> casos[] = {{0, 1}, {47, 1}, {48, 2}, {95, 2}, {96, 3}, {768, 17}};
    for (auto [ticks, instante] : casos) {
        EXPECT_EQ(ConversaoFretwyn::instante(ticks).getValor(), instante) << ticks;
    }
    // Back again as (position - 1) * 48, so position 3 gives 96. Ticks inside a position are lost:
    // 47 ticks come back as 0.
    EXPECT_EQ(ConversaoFretwyn::ticks(Instante(1)), 0);
    EXPECT_EQ(ConversaoFretwyn::ticks(Instante(3)), 96);
    EXPECT_EQ(ConversaoFretwyn::ticks(Instante(17)), 768);
}

TEST(ConversaoFretwyn, AcordeDoIntercambioViraPosicaoComAsCordasDoInstrumento) {
    // The interchange chord lists the first (highest) string first.
    EventoAcordeImpl c(0, "C", {0, 1, 0, 2, 3, -1}, {0, 1, 0, 2, 3, 6}, {-1, -1, -1, -1, -1, -1});
    // With six strings the list is reversed into the song's lowest-first order. Frets
    // {0,1,0,2,3,-1} become {-1,3,2,0,1,0}, and the fingers turn the same way.
    auto seis = ConversaoFretwyn::posicao(c, 6);
    ASSERT_TRUE(seis.has_value());
    EXPECT_EQ(seis->getCasas(), (std::vector<int>{-1, 3, 2, 0, 1, 0}));
    EXPECT_EQ(seis->getDedos(), (std::vector<int>{6, 3, 2, 0, 1, 0}));
    EXPECT_EQ(seis->getNome(), "C");
    // A four-string instrument keeps the diagram's first four strings, not six of which two it lacks.
    EventoAcordeImpl g(0, "G", {2, 3, 2, 0, 0, 0}, {0, 0, 0, 0}, {-1, -1, -1, -1});
    // On four strings the first four entries {2,3,2,0} are kept and reversed into {0,2,3,2}.
    auto quatro = ConversaoFretwyn::posicao(g, 4);
    ASSERT_TRUE(quatro.has_value());
    EXPECT_EQ(quatro->getCasas(), (std::vector<int>{0, 2, 3, 2}));
    EXPECT_EQ(quatro->getDedos(), (std::vector<int>{0, 0, 0, 0}));
    // No instrument size known: the chord's own strings.
    EXPECT_EQ(ConversaoFretwyn::posicao(g, 0)->getCasas().size(), 6u);
    // A fret the song file cannot keep: no voicing instead of a failed conversion.
    EventoAcordeImpl alto(0, "A", {17, 17, 18, 19, 19, 17}, {0, 0, 0, 0, 0, 0}, {});
    EXPECT_FALSE(ConversaoFretwyn::posicao(alto, 6).has_value());
}

TEST(ConversaoFretwyn, SoEventosQueTerminamNotaViramFimDeNota) {
    enum Tipo { Inicio, Fim, Generico };
    struct Caso {
        int status, data1, data2;
        Tipo tipo;
    };
    // Events are sorted by the high nibble, whatever the channel. 0x9n with velocity 0 and every
    // 0x8n end a note, and 0x9n with a velocity starts one. Program change, controllers and pitch
    // bend stay generic, with their bytes as given.
    const Caso casos[] = {
        {0x90, 60, 100, Inicio}, {0x90, 60, 0, Fim},      {0x80, 60, 64, Fim},      {0x80, 60, 0, Fim},
        {0x93, 61, 0, Fim},      {0x8F, 62, 5, Fim},      {0xC0, 25, 0, Generico},  {0xB0, 7, 0, Generico},
        {0xB0, 10, 64, Generico}, {0xE0, 0, 64, Generico}, {0xE0, 0, 0, Generico},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.status);
        EventoMIDIImpl origem(96, caso.status, caso.data1, caso.data2);
        // The channel comes from the argument, 3, not from the status's low nibble, and tick 96 is
        // kept as it is.
        std::unique_ptr<EventoSequenciamentoMidi> evento = ConversaoFretwyn::eventoMidi(origem, 3);
        EXPECT_EQ(evento->getInstante(), 96);
        EXPECT_EQ(evento->getCanal(), 3);
        switch (caso.tipo) {
        case Inicio: {
            auto* on = dynamic_cast<EventoNoteOnMidi*>(evento.get());
            ASSERT_NE(on, nullptr);
            EXPECT_EQ(on->getFrequencia(), caso.data1);
            EXPECT_EQ(on->getVolume(), caso.data2);
            break;
        }
        case Fim: {
            auto* off = dynamic_cast<EventoNoteOffMidi*>(evento.get());
            ASSERT_NE(off, nullptr);
            EXPECT_EQ(off->getFrequencia(), caso.data1);
            break;
        }
        case Generico: {
            auto* outro = dynamic_cast<EventoGenericoMidi*>(evento.get());
            ASSERT_NE(outro, nullptr);
            EXPECT_EQ(outro->getStatus(), caso.status);
            EXPECT_EQ(outro->getData1(), caso.data1);
            EXPECT_EQ(outro->getData2(), caso.data2);
            break;
        }
        }
    }
}

TEST(ConversaoFretwyn, PadraoIdaEVoltaPeloAdaptador) {
    ColecaoPtr<Evento> eventos;
    eventos.addElement(std::make_unique<EventoDedilhado>(0, 5, 100));
    eventos.addElement(std::make_unique<EventoDedilhado>(24, 5));
    eventos.addElement(std::make_unique<EventoDedilhado>(48, 2, 80));
    eventos.addElement(std::make_unique<EventoDedilhado>(72, 2));
    // A 4/4 measure is 192 ticks, and the measure count rounds up: 192 ticks give 1 measure, 200
    // give 2 and 384 give 2.
    for (auto [duracao, compassos] : {std::pair{192, 1}, std::pair{200, 2}, std::pair{384, 2}}) {
        Padrao original("Pop", "Basic", duracao, 7, eventos, {4, 4});
        // The adapter reports its position as ticks, so Instante(3) is tick 96.
        PadraoFretwyn adaptador(original, Instante(3));
        EXPECT_EQ(adaptador.getInstante(), 96);
        EXPECT_EQ(adaptador.getQuantidadeEventos(), 4);
        // Indexes outside 0..3 give nullptr rather than throwing.
        EXPECT_EQ(adaptador.getEvento(4), nullptr);
        EXPECT_EQ(adaptador.getEvento(-1), nullptr);
        Padrao convertido = ConversaoFretwyn::padrao(adaptador);
        EXPECT_EQ(convertido.getNumCompassos(), compassos) << duracao;
        EXPECT_EQ(convertido.getDuracaoTicks(), duracao);
        EXPECT_EQ(convertido.getNome(), "Basic");
        EXPECT_EQ(convertido.getNomeRitmo(), "Pop");
        EXPECT_EQ(convertido.getCompasso(), (Padrao::Compasso{4, 4}));
        // The round trip keeps the tick length, both names, the signature and all four events.
        EXPECT_EQ(convertido.eventos(), original.eventos());
    }
}

TEST(ConversaoFretwyn, InstrumentoPadraoPeloNomeExato) {
    TestSupport::usarIdioma("English");
    // The name of the instrument base file is read from the language's parametros texts, so the
    // language must be set first.
    GerenciadorInstrumentos gerenciador(TestPaths::programa(
        GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseInstrumentos")));
    // Only the exact name of instrument 0 is expected to mark the result as standard. Instrument
    // 2's name and a prefixed copy of the name are not.
    std::string violao = gerenciador.getInstrumento(0).getName();
    std::string daBase = gerenciador.getInstrumento(2).getName();
    struct Caso {
        std::string nome;
        bool padrao;
    };
    for (const Caso& caso : {Caso{violao, true}, Caso{daBase, false}, Caso{"x" + violao, false}}) {
        InstrumentoImpl origem(caso.nome, "desc", 6, 19, 4, 25, 90, {40, 45, 50, 55, 59, 64});
        InstrumentoCordas instrumento = ConversaoFretwyn::instrumento(origem, gerenciador);
        EXPECT_EQ(instrumento.isPadrao(), caso.padrao) << caso.nome;
        // 19 frets are more than the fretboard and the song file hold.
        EXPECT_EQ(instrumento, InstrumentoCordas(caso.nome, "desc", 6, 12, 4, 25, {40, 45, 50, 55, 59, 64}, caso.padrao));
        InstrumentoFretwyn volta(instrumento);
        // The adapter back reports volume 127 rather than the source's 90. Sound 25 and the tuning
        // come back unchanged.
        EXPECT_EQ(volta.getVolume(), 127);
        EXPECT_EQ(volta.getSom(), 25);
        EXPECT_EQ(volta.getAfinacao(), (std::vector<int>{40, 45, 50, 55, 59, 64}));
    }
}

TEST(ConversaoFretwyn, AcordeDaMusicaComDedosDaMaoDireita) {
    PosicaoHarmonicaInstrumentoCordas todas("E", {0, 2, 2, 1, 0, 0}, {0, 2, 3, 1, 0, 0});
    // Expected fingers: the lowest played string takes 5, and the four highest strings above it
    // take 1 upward; any other string takes -1. In E, string 1 lies in between and gets -1. In C,
    // the unplayed low string gets -1 and string 1 takes 5.
    EXPECT_EQ(ConversaoFretwyn::dedosMaoDireita(todas), (std::vector<int>{5, -1, 1, 2, 3, 4}));
    EXPECT_EQ(ConversaoFretwyn::dedosMaoDireita(acordeC()), (std::vector<int>{-1, 5, 1, 2, 3, 4}));
    PosicaoHarmonicaInstrumentoCordas quatro("C", {0, 0, 0, 3}, {0, 0, 0, 3});
    // A four-string chord has only three strings above its bass, so they take 1 to 3.
    EXPECT_EQ(ConversaoFretwyn::dedosMaoDireita(quatro), (std::vector<int>{5, 1, 2, 3}));

    AcordeFretwyn acorde(Instante(3), acordeC());
    // Positions become ticks: Instante(3) is 96 and Instante(1) is 0.
    EXPECT_EQ(acorde.getInstante(), 96);
    EXPECT_EQ(AcordeFretwyn(Instante(1), acordeC()).getInstante(), 0);
    EXPECT_EQ(acorde.getNome(), "C");
    ASSERT_EQ(acorde.getNumeroCordas(), 6);
    // Frets and fingers keep the song's lowest-first order, with no reversal, and finger 6 is
    // reported as -1.
    EXPECT_EQ(acorde.getCasa(0), -1);
    EXPECT_EQ(acorde.getCasa(1), 3);
    EXPECT_EQ(acorde.getDedo(0), -1); // 6: not played
    EXPECT_EQ(acorde.getDedo(1), 3);
    // The string values are dedosMaoDireita of C, {-1,5,1,2,3,4}.
    EXPECT_EQ(acorde.getValorCorda(0), -1);
    EXPECT_EQ(acorde.getValorCorda(1), 5);
    EXPECT_EQ(acorde.getValorCorda(5), 4);
    // Out-of-range strings throw for each of the three getters.
    EXPECT_THROW(acorde.getCasa(6), OutOfBoundsException);
    EXPECT_THROW(acorde.getDedo(-1), OutOfBoundsException);
    EXPECT_THROW(acorde.getValorCorda(6), OutOfBoundsException);
}

TEST(ConversaoFretwyn, AdaptadoresDeTempoMarcacaoESolo) {
    AndamentoFretwyn andamento(Instante(3), 132);
    EXPECT_EQ(andamento.getInstante(), 96);
    EXPECT_EQ(andamento.getAndamento(), 132);

    MarcacaoLetraFretwyn marcacao(EventoMarcacaoLetra(1234, 7, 3, 5));
    // The lyric mark reports its raw tick 1234, with no conversion through positions.
    EXPECT_EQ(marcacao.getInstante(), 1234);
    EXPECT_EQ(marcacao.getInicio(), 7);
    EXPECT_EQ(marcacao.getTamanho(), 3);
    EXPECT_EQ(marcacao.getLinha(), 5);

    // criar picks the adapter by the event's kind. A start gives an IEventoSoloOn, and an end
    // gives an IEventoSoloOff that does not also cast to IEventoSoloOn.
    auto inicio = SoloFretwyn::criar(EventoSoloOn(2, 4, 24, 3, 95));
    auto* on = dynamic_cast<const IEventoSoloOn*>(inicio.get());
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->getInstante(), 24);
    EXPECT_EQ(on->getCasa(), 2);
    EXPECT_EQ(on->getCorda(), 4);
    EXPECT_EQ(on->getDedo(), 3);
    EXPECT_EQ(on->getIntensidade(), 95);
    auto fim = SoloFretwyn::criar(EventoSoloOff(2, 4, 48));
    EXPECT_NE(dynamic_cast<const IEventoSoloOff*>(fim.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const IEventoSoloOn*>(fim.get()), nullptr);
    EXPECT_EQ(fim->getInstante(), 48);
}

TEST(ConversaoFretwyn, TrilhaMidiIdaEVolta) {
    ITrilhaMIDI::Eventos eventos;
    const std::array<int, 4> mensagens[] = {
        {0, 0xC0, 25, 0}, {0, 0xB0, 7, 0}, {0, 0xE0, 0, 64}, {48, 0x90, 60, 95}, {96, 0x80, 60, 30}, {96, 0x90, 64, 0},
    };
    for (auto [t, status, d1, d2] : mensagens) {
        eventos.push_back(std::make_unique<EventoMIDIImpl>(t, status, d1, d2));
    }
    TrilhaImpl origem("Bass", 4, 33, 100, std::move(eventos));
    // The six messages go into a song track and are then read back through trilhaMidi.
    std::unique_ptr<Trilha> trilha = ConversaoFretwyn::trilha(origem);
    EXPECT_EQ(trilha->getNomeTrilha(), "Bass");
    EXPECT_EQ(trilha->getNumInstrumento(), 33);
    EXPECT_EQ(trilha->getCanal(), 4);
    EXPECT_EQ(trilha->getVolume(), 70);
    ASSERT_EQ(trilha->getEventos().size(), 6);

    std::unique_ptr<ITrilhaMIDI> volta = ConversaoFretwyn::trilhaMidi(*trilha);
    EXPECT_EQ(volta->getNome(), "Bass");
    EXPECT_EQ(volta->getCanal(), 4);
    EXPECT_EQ(volta->getPrograma(), 33);
    // Note ends come back as note-offs; everything else as it went.
    const std::array<int, 4> esperadas[] = {
        {0, 0xC0, 25, 0}, {0, 0xB0, 7, 0}, {0, 0xE0, 0, 64}, {48, 0x90, 60, 95}, {96, 0x80, 60, 0}, {96, 0x80, 64, 0},
    };
    // The 0x80 at tick 96 comes back with its velocity 30 dropped to 0. The velocity-0 0x90 on
    // pitch 64 comes back as 0x80 64 0.
    ASSERT_EQ(volta->getQuantidadeEventos(), 6);
    for (int k = 0; k < 6; ++k) {
        const IEventoMIDI* e = volta->getEvento(k);
        EXPECT_EQ((std::array<int, 4>{e->getInstante(), e->getStatus(), e->getData1(), e->getData2()}),
                  esperadas[k])
            << k;
    }
}

TEST(ConversaoFretwyn, SoloComPeriodoETemposDesdeOPrimeiroEvento) {
    FonteTeste fonte;
    // Four solos: solo 0 holds three events, solo 1 one start, solo 2 nothing, and solo 3 a plain
    // event that is neither a start nor an end.
    fonte.solos.resize(4);
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(960, 2, 4, 1, 95));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOffImpl>(984, 2, 4));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(1008, 3, 5, 2, 64));
    fonte.solos[1].push_back(std::make_unique<EventoSoloOnImpl>(100, 0, 0, 0, 64));
    fonte.solos[3].push_back(std::make_unique<EventoSoloImpl>(0, 1, 1));

    auto [periodo, solo] = ConversaoFretwyn::solo(fonte, 0);
    // The period runs from the first event's position to the last one's: 960 / 48 + 1 = 21 and
    // 1008 / 48 + 1 = 22. Times count from the first event, so 960, 984 and 1008 become 0, 24 and
    // 48.
    EXPECT_EQ(periodo, PeriodoInstante(21, 22));
    ASSERT_EQ(solo.getNumEventos(), 3);
    const int tempos[] = {0, 24, 48};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(solo.getEventos().getElement(k)->getInstante(), tempos[k]);
    }
    auto* on = dynamic_cast<const EventoSoloOn*>(solo.getEventos().getElement(2));
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->getCasa(), 3);
    EXPECT_EQ(on->getCorda(), 5);
    EXPECT_EQ(on->getDedo(), 2);
    EXPECT_EQ(on->getIntensidade(), 64);
    EXPECT_NE(dynamic_cast<const EventoSoloOff*>(solo.getEventos().getElement(1)), nullptr);

    // One event at tick 100 gives start 100 / 48 + 1 = 3 and end -1. An empty solo gives (-1, -1)
    // and no events.
    EXPECT_EQ(ConversaoFretwyn::solo(fonte, 1).first, PeriodoInstante(3, -1));
    EXPECT_EQ(ConversaoFretwyn::solo(fonte, 2).first, PeriodoInstante(-1, -1));
    EXPECT_EQ(ConversaoFretwyn::solo(fonte, 2).second.getNumEventos(), 0);
    // An event that is neither a start nor an end is refused with IllegalArgumentException.
    EXPECT_THROW(ConversaoFretwyn::solo(fonte, 3), IllegalArgumentException);
}

TEST(ConversaoFretwyn, SeteCordasViramAsSeisMaisAgudas) {
    TestSupport::usarIdioma("English");
    GerenciadorInstrumentos gerenciador(TestPaths::programa(
        GerenciadorIdiomas::getInstance().getTexto("parametros", "nomeArquivoBaseInstrumentos")));
    InstrumentoImpl sete("7-string", "", 7, 24, 4, 25, 100, {35, 40, 45, 50, 55, 59, 64});
    // Seven strings are one past the six the song model holds. Six strings, or no instrument at
    // all, give 0.
    EXPECT_EQ(ConversaoFretwyn::cordasAlemDoMaximo(&sete), 1);
    InstrumentoCordas instrumento = ConversaoFretwyn::instrumento(sete, gerenciador);
    // The lowest string, pitch 35, is dropped, and the six higher strings keep their tuning.
    EXPECT_EQ(instrumento.getNumeroCordas(), 6);
    EXPECT_EQ(instrumento.getAfinacao(), (std::vector<int>{40, 45, 50, 55, 59, 64}));
    EXPECT_TRUE(instrumento.isValido());
    InstrumentoImpl seis("6-string", "", 6, 24, 4, 25, 100, {40, 45, 50, 55, 59, 64});
    EXPECT_EQ(ConversaoFretwyn::cordasAlemDoMaximo(&seis), 0);
    EXPECT_EQ(ConversaoFretwyn::cordasAlemDoMaximo(nullptr), 0);

    // The solo loses the notes of the removed string; the others keep their strings by pitch.
    FonteTeste fonte;
    fonte.solos.resize(1);
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(0, 3, 0, 1, 90));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOnImpl>(96, 2, 6, 1, 90));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOffImpl>(120, 2, 6));
    fonte.solos[0].push_back(std::make_unique<EventoSoloOffImpl>(144, 3, 0));
    // With one string removed, the notes on string 0 (ticks 0 and 144) are dropped and string 6
    // becomes 5. The kept events at ticks 96 and 120 both fall at position 3, and their times
    // become 0 and 24.
    auto [periodo, solo] = ConversaoFretwyn::solo(fonte, 0, 1);
    EXPECT_EQ(periodo, PeriodoInstante(3, 3));
    ASSERT_EQ(solo.getNumEventos(), 2);
    EXPECT_EQ(solo.getEventos().getElement(0)->getCorda(), 5);
    EXPECT_EQ(solo.getEventos().getElement(0)->getInstante(), 0);
    EXPECT_EQ(solo.getEventos().getElement(1)->getInstante(), 24);
}
