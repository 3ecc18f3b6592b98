/*
 * Drives GeradorSolos end to end on the test guitar. colocarNotas groups a passage of start and
 * end marks into columns and places each sounded note on a string, fret and finger. colocarForma
 * and posicoesDaForma do the same for shapes whose strings and frets are already given, and
 * gerarSolo, ajustarOitavas and gerarEventosExibicao take MIDI or solo events. Every test uses the
 * one instance from getInstance, whose columns and left-out count describe its last call, so each
 * check reads them right after the call it checks. colunasLiterais rebuilds the expected grouping
 * by a slow scan of every instant, and a randomized test compares it with the generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "InstrumentoTeste.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "chords/GeradorSolos.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "song/ColecaoEventoSolo.h"
#include "song/EventoGenericoMidi.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloExibicaoOff.h"
#include "song/EventoSoloExibicaoOn.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

using Marca = GeradorSolos::Marca;
using Tipo = GeradorSolos::Marca::Tipo;

// A pitch sounding from inicio to fim, which passagem turns into one start mark and one end mark.
struct Nota {
    int altura;
    int32_t inicio;
    int32_t fim;
};

// Sets only type, instant and pitch; the other fields of the mark keep whatever Marca gives them.
Marca marca(Tipo tipo, int32_t instante, int altura) {
    Marca m;
    m.tipo = tipo;
    m.instante = instante;
    m.altura = altura;
    return m;
}

// Every start and end of the notes, in time order; at one instant ends come before starts.
std::vector<Marca> passagem(const std::vector<Nota>& notas) {
    std::vector<Marca> marcas;
    for (const Nota& n : notas) {
        marcas.push_back(marca(Tipo::Inicio, n.inicio, n.altura));
        marcas.push_back(marca(Tipo::Fim, n.fim, n.altura));
    }
    // stable_sort keeps the input order among marks of one type at one instant, and that fixes the
    // mark indices the tests expect. Example: legato notes 60 (0 to 10) and 64 (10 to 20) put the
    // end of 60 before the start of 64 at instant 10, so the end is index 1 and the start is index
    // 2.
    std::stable_sort(marcas.begin(), marcas.end(), [](const Marca& a, const Marca& b) {
        return a.instante != b.instante ? a.instante < b.instante : (a.tipo == Tipo::Fim && b.tipo == Tipo::Inicio);
    });
    return marcas;
}

const PosicaoHarmonicaInstrumentoCordas& posicao(const ColunaGrafo& c, int i) {
    // The static cast assumes every position in a column is a string-instrument position, as it is
    // on the guitar.
    return static_cast<const PosicaoHarmonicaInstrumentoCordas&>(*c.posicoes.getElement(i));
}

// A position plays a pitch when some string with a fret of 0 or more has tuning plus fret equal to
// that pitch; strings at -1 are skipped.
bool toca(const PosicaoHarmonicaInstrumentoCordas& p, int altura) {
    const auto& afinacao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
    for (std::size_t k = 0; k < p.getCasas().size(); ++k)
        if (p.getCasas()[k] >= 0 && afinacao[k] + p.getCasas()[k] == altura)
            return true;
    return false;
}

// (string, fret, finger) of each placement, in placement order.
std::vector<std::tuple<int, int, int>> lugares(const std::vector<GeradorSolos::Colocacao>& cs) {
    std::vector<std::tuple<int, int, int>> r;
    for (const auto& c : cs)
        r.emplace_back(c.corda, c.casa, c.dedo);
    return r;
}

class GeradorSolosTest : public ::testing::Test {
protected:
    void SetUp() override { InstrumentoTeste::usar(InstrumentoTeste::VIOLAO); }
    GeradorSolos& gerador = GeradorSolos::getInstance();
};

TEST_F(GeradorSolosTest, ASingleNoteTakesTheLowestStringThatReachesIt) {
    const auto marcas = passagem({{64, 0, 48}});
    const auto cs = gerador.colocarNotas(marcas);
    // One note makes one column, and indice is the index of its start mark within the input, here
    // 0.
    ASSERT_EQ(gerador.getColunas().size(), 1u);
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].indice, 0);
    // Tuple order is string, fret, finger: pitch 64 is expected on string 3 at fret 9 with the
    // index finger.
    EXPECT_EQ(lugares(cs)[0], std::make_tuple(3, 9, 1));
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 0);
}

TEST_F(GeradorSolosTest, TheTopStringsLastFretIsPlaced) {
    // Pitch 76 is expected at fret 12 on string 5, the highest placement the guitar gets in these
    // tests.
    const auto cs = gerador.colocarNotas(passagem({{76, 0, 48}}));
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(cs[0].corda, 5);
    EXPECT_EQ(cs[0].casa, 12);
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 0);

    InstrumentoTeste::usar(InstrumentoTeste::CAVAQUINHO);
    const auto& cavaquinho = GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
    // The top pitch is computed from the instrument rather than written out, so the test holds for
    // the cavaquinho's own tuning and fret count.
    const int topo = cavaquinho.getAfinacao().back() + cavaquinho.getNumeroCasas();
    const auto noCavaquinho = gerador.colocarNotas(passagem({{topo, 0, 48}}));
    ASSERT_EQ(noCavaquinho.size(), 1u);
    EXPECT_EQ(noCavaquinho[0].corda, cavaquinho.getNumeroCordas() - 1);
    EXPECT_EQ(noCavaquinho[0].casa, cavaquinho.getNumeroCasas());
}

TEST_F(GeradorSolosTest, GroupsFollowWhichNotesSoundTogether) {
    struct Caso {
        const char* descricao;
        std::vector<Nota> notas;
        std::vector<std::vector<int>> eventosPorColuna; // the input events each column places
    };
    // The expected lists hold the indices of the marks after passagem's sort; each column lists
    // the marks it consumed.
    const Caso casos[] = {
        {"notes apart", {{60, 0, 10}, {64, 20, 30}, {67, 40, 50}}, {{0, 1}, {2, 3}, {4, 5}}},
        // The next start comes at the instant of the end: its column is the next one.
        {"legato", {{60, 0, 10}, {64, 10, 20}, {67, 20, 30}}, {{0, 1}, {2, 3}, {4, 5}}},
        {"overlapping", {{60, 0, 20}, {64, 10, 30}}, {{0, 1, 2, 3}}},
        // The first note ends while the second sounds, as the third starts: the first two form
        // a column, the third joins the second's end.
        {"a chain of overlaps", {{60, 0, 20}, {64, 10, 30}, {67, 20, 40}}, {{0, 1, 2}, {3, 4, 5}}},
    };
    for (const Caso& c : casos) {
        // Each call replaces the columns left by the previous case, so getColunas reflects only
        // this passage.
        gerador.colocarNotas(passagem(c.notas));
        const auto& colunas = gerador.getColunas();
        ASSERT_EQ(colunas.size(), c.eventosPorColuna.size()) << c.descricao;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            EXPECT_EQ(colunas[i]->eventos, c.eventosPorColuna[i]) << c.descricao << ", column " << i;
        EXPECT_EQ(gerador.getNumNotasDeixadas(), 0) << c.descricao;
    }
}

TEST_F(GeradorSolosTest, AGroupsPositionsPlayAllItsNotes) {
    const auto cs = gerador.colocarNotas(passagem({{60, 0, 20}, {64, 10, 30}}));
    ASSERT_EQ(gerador.getColunas().size(), 1u);
    const ColunaGrafo& coluna = *gerador.getColunas()[0];
    // Every position of a column holding two sounding notes must play both pitches, and the two
    // placements must use different strings.
    ASSERT_GT(coluna.posicoes.size(), 0);
    for (int i = 0; i < coluna.posicoes.size(); ++i) {
        EXPECT_TRUE(toca(posicao(coluna, i), 60));
        EXPECT_TRUE(toca(posicao(coluna, i), 64));
    }
    ASSERT_EQ(cs.size(), 2u);
    EXPECT_NE(cs[0].corda, cs[1].corda);
}

TEST_F(GeradorSolosTest, AnEndWithoutItsStartClosesAColumnAtEveryLaterStart) {
    // Without the stray end the two overlapping notes form one column; with it, the second
    // start closes a column holding the first note alone.
    gerador.colocarNotas(passagem({{60, 10, 30}, {64, 20, 40}}));
    EXPECT_EQ(gerador.getColunas().size(), 1u);

    auto marcas = passagem({{60, 10, 30}, {64, 20, 40}});
    // The stray end has pitch 50 at instant 5 and is put first. It never finds a matching start,
    // so, as in the reference scan below, it stays among the active marks and every later start
    // finds an end pending.
    marcas.insert(marcas.begin(), marca(Tipo::Fim, 5, 50));
    gerador.colocarNotas(marcas);
    ASSERT_EQ(gerador.getColunas().size(), 2u);
    EXPECT_EQ(gerador.getColunas()[0]->posicoes.size() > 0, true);
    // Pitch 60 has not ended when the second start closes the column, so it is the column's only
    // sustained note.
    EXPECT_EQ(gerador.getColunas()[0]->notasSustentadas, std::vector<int>{60});
}

TEST_F(GeradorSolosTest, NotesOutOfReachAreLeftOutAndCounted) {
    // 30 is below the guitar's lowest string; 64 sounds with it and must still be placed.
    const auto marcas = passagem({{60, 0, 10}, {30, 20, 40}, {64, 25, 40}, {67, 50, 60}});
    const auto cs = gerador.colocarNotas(marcas);
    std::vector<int> alturas;
    for (const auto& c : cs)
        alturas.push_back(marcas[static_cast<std::size_t>(c.indice)].altura);
    std::sort(alturas.begin(), alturas.end());
    EXPECT_EQ(alturas, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);

    // Neither pitch is playable, so no column is made and both count as left out. The count is 2,
    // replacing the earlier 1 rather than adding to it.
    gerador.colocarNotas(passagem({{30, 0, 10}, {100, 20, 30}}));
    EXPECT_TRUE(gerador.getColunas().empty());
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 2);
}

TEST_F(GeradorSolosTest, AnOpenStringLetsTheNextNoteGoAnywhereWithoutCost) {
    // E4 then F4. Every position of F4 can follow the open top string at no cost, so the first
    // F4 position wins and E4 is played open.
    const auto cs = gerador.colocarNotas(passagem({{64, 0, 10}, {65, 10, 20}}));
    ASSERT_EQ(cs.size(), 2u);
    // The list names F4 first (string 3, fret 10) and E4 second (open string 5), so the placements
    // run from the last note back.
    EXPECT_EQ(lugares(cs)[0], std::make_tuple(3, 10, 1));
    EXPECT_EQ(lugares(cs)[1], std::make_tuple(5, 0, 0));
}

TEST_F(GeradorSolosTest, TheHandStaysWhereItWas) {
    // A3 is first listed at string 2 fret 7; the notes after it are chosen by the moves into
    // them, so the whole line stays under one hand position.
    const auto cs = gerador.colocarNotas(passagem({{57, 0, 10}, {59, 10, 20}, {60, 20, 30}, {62, 30, 40}}));
    ASSERT_EQ(cs.size(), 4u);
    // The frets of all four notes must lie within 3 of each other. back() is A3, the first note in
    // time, because the placements run backwards.
    int menor = 99, maior = -1;
    for (const auto& c : cs) {
        menor = std::min(menor, c.casa);
        maior = std::max(maior, c.casa);
    }
    EXPECT_EQ(lugares(cs).back(), std::make_tuple(2, 7, 1));
    EXPECT_LE(maior - menor, 3);
}

TEST_F(GeradorSolosTest, AFixedShapeKeepsItsStringsAndFretsAndGetsFingers) {
    std::vector<Marca> marcas;
    // Makes marks with string and fret given. The pitch is computed from the tuning so that it
    // matches them, or is -1 for a string the instrument lacks.
    const auto solo = [&](Tipo tipo, int32_t instante, int corda, int casa) {
        const auto& afinacao = GerenciadorInstrumentos::getInstance().getInstrumentoAtual().getAfinacao();
        Marca m = marca(tipo, instante, corda < static_cast<int>(afinacao.size()) ? afinacao[corda] + casa : -1);
        m.corda = corda;
        m.casa = casa;
        marcas.push_back(m);
    };
    solo(Tipo::Inicio, 0, 2, 5);
    solo(Tipo::Inicio, 0, 3, 7);
    solo(Tipo::Fim, 10, 2, 5);
    solo(Tipo::Fim, 10, 3, 7);
    solo(Tipo::Inicio, 10, 5, 0);
    solo(Tipo::Fim, 20, 5, 0);
    // A string the guitar does not have is left out, not read past the shape.
    solo(Tipo::Inicio, 20, 9, 1);
    solo(Tipo::Fim, 30, 9, 1);
    // Placements run later group first: the open string at 10, then the shape at 0. In the shape,
    // fret 7 lies two frets above the index at 5 and gets finger 3, and the open string gets
    // finger 0.
    const auto cs = gerador.colocarForma(marcas);
    ASSERT_EQ(cs.size(), 3u);
    EXPECT_EQ(lugares(cs)[0], std::make_tuple(5, 0, 0));
    EXPECT_EQ(lugares(cs)[1], std::make_tuple(2, 5, 1));
    EXPECT_EQ(lugares(cs)[2], std::make_tuple(3, 7, 3));
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);
}

TEST_F(GeradorSolosTest, ShapePositionsAreEveryFingeringOfTheFrets) {
    // Both marks share type and instant and differ only in string and fret; b starts as a copy of
    // a before being changed.
    Marca a = marca(Tipo::Inicio, 0, 0);
    a.corda = 1, a.casa = 3;
    Marca b = a;
    b.corda = 2, b.casa = 5;
    // Every returned position must keep strings 1 and 2 at frets 3 and 5 with the other strings
    // unplayed. More than one position means several finger choices for the same frets.
    const auto posicoes = gerador.posicoesDaForma({a, b});
    ASSERT_GT(posicoes.size(), 1);
    for (int i = 0; i < posicoes.size(); ++i) {
        const auto& p = static_cast<const PosicaoHarmonicaInstrumentoCordas&>(*posicoes.getElement(i));
        EXPECT_EQ(p.getCasas(), (std::vector<int>{-1, 3, 5, -1, -1, -1}));
    }
    // An empty shape yields no positions.
    EXPECT_EQ(gerador.posicoesDaForma({}).size(), 0);
}

// The groups as a scan of every instant from 0 to the last, each against the whole passage.
struct ColunaLiteral {
    // Indices of the marks gathered since the last close, in the order the scan added them.
    std::vector<int> eventos;
    // Pitches of active starts that have no active end of the same pitch when the column closes.
    std::vector<int> sustentadas;
};

// Visits only instants from 0 to the last one, so marks before 0 are never read. Within an
// instant, ends join the active list before the close test and starts join after it, which matches
// passagem's ends-before-starts rule.
std::vector<ColunaLiteral> colunasLiterais(const std::vector<Marca>& marcas) {
    std::vector<ColunaLiteral> colunas;
    // ultimo starts at 0, so a passage whose marks are all negative scans instant 0 alone.
    int32_t ultimo = 0;
    for (const Marca& m : marcas)
        ultimo = std::max(ultimo, m.instante);
    std::vector<int> ativos, desde;
    const auto tipo = [&](int e) { return marcas[static_cast<std::size_t>(e)].tipo; };
    const auto altura = [&](int e) { return marcas[static_cast<std::size_t>(e)].altura; };
    for (int32_t t = 0; t <= ultimo; ++t) {
        std::vector<int> agora;
        // Gathers the marks of this instant in input order, so the reference does not rely on any
        // sort.
        for (std::size_t i = 0; i < marcas.size(); ++i)
            if (marcas[i].instante == t)
                agora.push_back(static_cast<int>(i));
        if (agora.empty())
            continue;
        bool inicio = false;
        for (int e : agora) {
            if (tipo(e) == Tipo::Fim)
                ativos.push_back(e), desde.push_back(e);
            inicio = inicio || tipo(e) == Tipo::Inicio;
        }
        bool fim = false;
        std::vector<int> alturas, sustentadas;
        // fim is true while any end is active, including a stray end that never found its start.
        for (int e : ativos)
            fim = fim || tipo(e) == Tipo::Fim;
        // alturas gets every active start's pitch, and sustentadas only the pitches no active end
        // matches.
        for (int e : ativos) {
            if (tipo(e) != Tipo::Inicio)
                continue;
            alturas.push_back(altura(e));
            bool termina = false;
            for (int f : ativos)
                termina = termina || (tipo(f) == Tipo::Fim && altura(f) == altura(e));
            if (!termina)
                sustentadas.push_back(altura(e));
        }
        // A column closes when a start arrives while an end is pending, or when nothing is
        // sustained but something is active. Example with 60 (0 to 20), 64 (10 to 30) and 67 (20
        // to 40): at 20 the end of 60 joins and the start of 67 arrives, so marks 0 to 2 close
        // with 64 sustained. At 40 the marks from 3 on close with nothing sustained.
        if ((inicio && fim) || (sustentadas.empty() && !ativos.empty())) {
            bool temPosicao = false;
            // Tries every active pitch, then drops the last one at a time, and records the column
            // if any nonempty prefix has a position. With no active start nothing is tried and
            // nothing is recorded.
            for (std::size_t n = alturas.size(); n > 0 && !temPosicao; --n)
                temPosicao = GeradorInstrumentoCordas::getInstance()
                                 .gerarPosicoesNotas(std::vector<int>(alturas.begin(), alturas.begin() + static_cast<long>(n)))
                                 .size() > 0;
            if (temPosicao)
                colunas.push_back({desde, sustentadas});
            // desde restarts even when no column was recorded, so the marks of an unplayable group
            // appear in no later column.
            desde.clear();
            // Each end cancels the first active start of the same pitch. Both are set to -1 and
            // erased below, and an end with no start stays active for good.
            for (std::size_t i = 0; i < ativos.size(); ++i) {
                if (ativos[i] < 0 || tipo(ativos[i]) != Tipo::Fim)
                    continue;
                for (std::size_t j = 0; j < ativos.size(); ++j)
                    if (ativos[j] >= 0 && tipo(ativos[j]) == Tipo::Inicio && altura(ativos[j]) == altura(ativos[i])) {
                        ativos[i] = ativos[j] = -1;
                        break;
                    }
            }
            ativos.erase(std::remove(ativos.begin(), ativos.end(), -1), ativos.end());
        }
        // Starts join only after the close test, so they begin the next column.
        for (int e : agora)
            if (tipo(e) == Tipo::Inicio)
                ativos.push_back(e), desde.push_back(e);
    }
    return colunas;
}

TEST_F(GeradorSolosTest, GroupsAreThoseOfAScanOfEveryInstant) {
    // Passages in any input order, with repeated pitches, notes of no length, stray ends,
    // other events and events before the start; every pitch is one the guitar reaches.
    unsigned semente = 7;
    // A linear congruential generator with a fixed seed makes all 40 rounds the same on every run;
    // proximo(n) gives 0 to n-1 from the high bits.
    const auto proximo = [&](int n) {
        semente = semente * 1103515245u + 12345u;
        return static_cast<int>((semente >> 16) % static_cast<unsigned>(n));
    };
    for (int rodada = 0; rodada < 40; ++rodada) {
        std::vector<Marca> marcas;
        const int n = 2 + proximo(12);
        for (int i = 0; i < n; ++i) {
            const int altura = 52 + proximo(10);
            const int32_t inicio = proximo(60) - 3;
            // sorte 0 leaves only an end, 1 only a start, and 2 also adds an Outro mark one tick
            // after the start. Starts fall at -3 to 56 and ends 0 to 19 ticks later, so notes of
            // no length occur.
            const int sorte = proximo(10);
            if (sorte > 0)
                marcas.push_back(marca(Tipo::Inicio, inicio, altura));
            if (sorte != 1)
                marcas.push_back(marca(Tipo::Fim, inicio + proximo(20), altura));
            if (sorte == 2)
                marcas.push_back(marca(Tipo::Outro, inicio + 1, -1));
        }
        // A Fisher-Yates shuffle, so the input reaches both scans out of time order.
        for (std::size_t i = marcas.size(); i > 1; --i)
            std::swap(marcas[i - 1], marcas[static_cast<std::size_t>(proximo(static_cast<int>(i)))]);

        // The reference reads the same unsorted vector, so both sides' event lists index the same
        // marks.
        const auto esperadas = colunasLiterais(marcas);
        gerador.colocarNotas(marcas);
        const auto& obtidas = gerador.getColunas();
        ASSERT_EQ(obtidas.size(), esperadas.size()) << "round " << rodada;
        for (std::size_t i = 0; i < obtidas.size(); ++i) {
            EXPECT_EQ(obtidas[i]->eventos, esperadas[i].eventos) << "round " << rodada << ", column " << i;
            EXPECT_EQ(obtidas[i]->notasSustentadas, esperadas[i].sustentadas) << "round " << rodada << ", column " << i;
        }
    }
}

// ---- the callers' entry points ----

ColecaoPtr<EventoSequenciamentoMidi> midi(const std::vector<Nota>& notas) {
    // Each start becomes a note-on and each end a note-off, in passagem's order, so ends come
    // before starts at one instant.
    ColecaoPtr<EventoSequenciamentoMidi> eventos;
    for (const Marca& m : passagem(notas)) {
        if (m.tipo == Tipo::Inicio)
            eventos.addElement(std::make_unique<EventoNoteOnMidi>(m.instante, 0, m.altura, 90));
        else
            eventos.addElement(std::make_unique<EventoNoteOffMidi>(m.instante, 0, m.altura));
    }
    return eventos;
}

// A flat view of one solo event: whether it starts a note, whether it is a display event, its
// fret, string, instant and finger. The finger stays -1 for ends.
struct Solto {
    bool inicio;
    bool exibicao;
    int casa, corda, instante, dedo;
};

std::vector<Solto> soltos(const ColecaoEventoSolo& solo) {
    std::vector<Solto> r;
    for (int i = 0; i < solo.getNumEventos(); ++i) {
        const EventoSolo* e = solo.getEventos().getElement(i);
        Solto s{false, false, e->getCasa(), e->getCorda(), e->getInstante(), -1};
        // Plain starts are tested first, then display starts and display ends; whatever remains
        // must be a plain end.
        if (const auto* on = dynamic_cast<const EventoSoloOn*>(e))
            s.inicio = true, s.dedo = on->getDedo();
        else if (const auto* don = dynamic_cast<const EventoSoloExibicaoOn*>(e))
            s.inicio = true, s.exibicao = true, s.dedo = don->getDedo();
        else if (dynamic_cast<const EventoSoloExibicaoOff*>(e))
            s.exibicao = true;
        else
            EXPECT_NE(dynamic_cast<const EventoSoloOff*>(e), nullptr);
        r.push_back(s);
    }
    return r;
}

// Every start has exactly one end of its kind on its string and fret at the instant given by
// fimDe (start instant -> end instant), and every end belongs to a start.
void verificarPares(const ColecaoEventoSolo& solo, const std::map<int, int>& fimDe, bool exibicao) {
    std::vector<Solto> fins;
    int inicios = 0;
    for (const Solto& s : soltos(solo)) {
        // Every event must be of the requested kind, display or plain.
        EXPECT_EQ(s.exibicao, exibicao);
        if (!s.inicio)
            fins.push_back(s);
    }
    for (const Solto& s : soltos(solo)) {
        if (!s.inicio)
            continue;
        ++inicios;
        ASSERT_TRUE(fimDe.count(s.instante)) << s.instante;
        // Ends are removed as they match, so two starts cannot share one end, and any end left
        // over fails the final check.
        const auto it = std::find_if(fins.begin(), fins.end(), [&](const Solto& f) {
            return f.casa == s.casa && f.corda == s.corda && f.instante == fimDe.at(s.instante);
        });
        ASSERT_NE(it, fins.end()) << "no end for the start at " << s.instante << " on " << s.corda << "/" << s.casa;
        fins.erase(it);
    }
    EXPECT_TRUE(fins.empty());
    EXPECT_GT(inicios, 0);
}

TEST_F(GeradorSolosTest, ASingleMidiNoteBecomesOneSoloNote) {
    // EventoSoloOn's arguments are fret, string, instant, finger and intensity, by the getters
    // checked below. The intensity is expected to be 120 although the note-on was built with 90.
    const ColecaoEventoSolo solo = gerador.gerarSolo(midi({{64, 0, 48}}), false);
    ASSERT_EQ(solo.getNumEventos(), 2);
    const auto* on = dynamic_cast<const EventoSoloOn*>(solo.getEventos().getElement(0));
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(*on, EventoSoloOn(9, 3, 0, 1, 120));
    EXPECT_EQ(on->getDedo(), 1);
    EXPECT_EQ(on->getIntensidade(), 120);
    const auto* off = dynamic_cast<const EventoSoloOff*>(solo.getEventos().getElement(1));
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(*off, EventoSoloOff(9, 3, 48));

    // With the display flag, the note comes out as a display start and end instead; pitch 76 lands
    // on string 5 at fret 12, as in colocarNotas.
    const ColecaoEventoSolo topo = gerador.gerarSolo(midi({{76, 0, 48}}), true);
    ASSERT_EQ(topo.getNumEventos(), 2);
    EXPECT_EQ(*topo.getEventos().getElement(0), EventoSoloExibicaoOn(12, 5, 0, 1));
    EXPECT_NE(dynamic_cast<const EventoSoloExibicaoOn*>(topo.getEventos().getElement(0)), nullptr);
    EXPECT_NE(dynamic_cast<const EventoSoloExibicaoOff*>(topo.getEventos().getElement(1)), nullptr);
}

TEST_F(GeradorSolosTest, EveryPlacedNoteEndsOnItsOwnStringAndFret) {
    // The second note starts in one group and ends in the next, whose position may play it
    // elsewhere. The stray end makes the start at 100 close a group holding the note of 90,
    // which never ends: it is closed at the passage's last instant.
    const std::vector<Nota> notas{{60, 0, 20}, {64, 10, 30}, {67, 20, 40}, {69, 50, 70}, {71, 60, 80}};
    auto eventos = midi(notas);
    eventos.addElement(std::make_unique<EventoNoteOffMidi>(85, 0, 50));
    eventos.addElement(std::make_unique<EventoNoteOnMidi>(90, 0, 72, 90));
    eventos.addElement(std::make_unique<EventoNoteOnMidi>(100, 0, 74, 90));
    eventos.addElement(std::make_unique<EventoGenericoMidi>(120, 0xB0, 0, 7, 100));
    // Maps each start instant to its expected end. The note of 90 is closed at 120, the instant of
    // the controller event, and the note of 100 has no entry because it is never placed.
    const std::map<int, int> fimDe{{0, 20}, {10, 30}, {20, 40}, {50, 70}, {60, 80}, {90, 120}};
    // Both modes must pair every start with its end in the same way.
    for (const bool exibicao : {true, false}) {
        const ColecaoEventoSolo solo = gerador.gerarSolo(eventos, exibicao);
        verificarPares(solo, fimDe, exibicao);
        // The note of 100 is in no group.
        EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);
    }
}

TEST_F(GeradorSolosTest, AMidiNoteOutOfReachLeavesTheSoloIntact) {
    const ColecaoEventoSolo solo = gerador.gerarSolo(midi({{60, 0, 10}, {100, 10, 20}, {62, 20, 30}}), false);
    // The unreachable pitch 100 is dropped, and the other two notes give one start and one end
    // each.
    EXPECT_EQ(solo.getNumEventos(), 4);
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);
    // An empty input yields an empty solo, and the left-out count goes from 1 back to 0.
    const ColecaoEventoSolo vazio = gerador.gerarSolo(ColecaoPtr<EventoSequenciamentoMidi>(), false);
    EXPECT_EQ(vazio.getNumEventos(), 0);
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 0);
}

TEST_F(GeradorSolosTest, OctavesFitThePassageIntoTheInstrument) {
    struct Caso {
        std::vector<int> antes, depois;
    };
    // Each case pairs pitches before and after the call. The third case comes back unchanged.
    const Caso casos[] = {
        {{30, 90}, {42, 66}},
        {{26, 50}, {50, 62}},
        {{40, 76}, {40, 76}},
        // Numbers far outside still take the same shift and fold, at once.
        {{-100000, 60}, {44, 72}},
        {{100000, 60}, {76, 48}},
    };
    for (const Caso& c : casos) {
        ColecaoPtr<EventoSequenciamentoMidi> eventos;
        for (int altura : c.antes) {
            eventos.addElement(std::make_unique<EventoNoteOnMidi>(0, 0, altura, 90));
            eventos.addElement(std::make_unique<EventoNoteOffMidi>(10, 0, altura));
        }
        // The controller event is added after the note pairs, so the notes stay at indices 2i and
        // 2i+1 for the casts below.
        eventos.addElement(std::make_unique<EventoGenericoMidi>(5, 0xB0, 0, 7, 100));
        gerador.ajustarOitavas(eventos);
        for (std::size_t i = 0; i < c.depois.size(); ++i) {
            // The note-on and note-off of a note must both take the same new pitch.
            EXPECT_EQ(static_cast<EventoNoteOnMidi*>(eventos.getElement(static_cast<int>(2 * i)))->getFrequencia(),
                      c.depois[i]) << c.antes[i];
            EXPECT_EQ(static_cast<EventoNoteOffMidi*>(eventos.getElement(static_cast<int>(2 * i + 1)))->getFrequencia(),
                      c.depois[i]) << c.antes[i];
        }
    }
}

// EventoSoloOn takes fret, string, instant, finger and intensity. The shape's notes carry finger
// 0, so their fingers can come only from the generator.
ColecaoEventoSolo soloDado() {
    // An open top string, then a two-note shape; the open string's stored finger is 2.
    ColecaoEventoSolo solo;
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(0, 5, 0, 2, 100));
    solo.adicionarEvento(std::make_unique<EventoSoloOff>(0, 5, 10));
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(5, 2, 10, 0, 100));
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(7, 3, 10, 0, 100));
    solo.adicionarEvento(std::make_unique<EventoSoloOff>(5, 2, 20));
    solo.adicionarEvento(std::make_unique<EventoSoloOff>(7, 3, 20));
    return solo;
}

TEST_F(GeradorSolosTest, FingersAreSetOnAGivenSoloWithoutMovingItsNotes) {
    ColecaoEventoSolo solo = soloDado();
    const ColecaoEventoSolo antes = solo;
    // Without the display flag the events stay plain and in place, and only the fingers are
    // written.
    gerador.gerarEventosExibicao(solo, false);
    EXPECT_EQ(solo, antes);
    const auto s = soltos(solo);
    // The open string keeps its stored finger 2 in this mode.
    EXPECT_EQ(s[0].dedo, 2);
    // Fret 5 on string 2 gets the index finger and fret 7 on string 3 gets the ring finger, as in
    // colocarForma.
    EXPECT_EQ(s[2].dedo, 1);
    EXPECT_EQ(s[3].dedo, 3);
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 0);
}

TEST_F(GeradorSolosTest, AGivenSoloBecomesDisplayEventsInPairs) {
    ColecaoEventoSolo solo = soloDado();
    // The stray end makes the start at 35 close a group holding the note of 30, which never
    // ends: it is closed at the solo's last instant.
    solo.adicionarEvento(std::make_unique<EventoSoloOff>(1, 1, 25));
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(3, 1, 30, 0, 100));
    solo.adicionarEvento(std::make_unique<EventoSoloOn>(5, 1, 35, 0, 100));
    gerador.gerarEventosExibicao(solo, true);
    // The solo had six events plus three added; the end written at 35 for the note of 30 brings
    // the total to ten.
    EXPECT_EQ(solo.getNumEventos(), 10);
    EXPECT_EQ(gerador.getNumNotasDeixadas(), 1);
    // The stray end and the note in no group stay as they were; the rest are display events.
    std::vector<const EventoSolo*> comuns;
    // Only the stray end at 25 and the start at 35, which joins no group, should remain plain
    // events.
    for (int i = 0; i < solo.getNumEventos(); ++i) {
        const EventoSolo* e = solo.getEventos().getElement(i);
        if (dynamic_cast<const EventoSoloOn*>(e) || dynamic_cast<const EventoSoloOff*>(e))
            comuns.push_back(e);
    }
    ASSERT_EQ(comuns.size(), 2u);
    EXPECT_EQ(comuns[0]->getInstante(), 25);
    EXPECT_EQ(comuns[1]->getInstante(), 35);
    ColecaoEventoSolo exibicao;
    for (int i = 0; i < solo.getNumEventos(); ++i) {
        const EventoSolo* e = solo.getEventos().getElement(i);
        if (std::find(comuns.begin(), comuns.end(), e) == comuns.end())
            exibicao.adicionarEvento(std::unique_ptr<EventoSolo>(static_cast<EventoSolo*>(e->clonar().release())));
    }
    // Start instants mapped to ends: the open note 0 to 10, the shape 10 to 20, and the note of 30
    // closed at 35.
    verificarPares(exibicao, {{0, 10}, {10, 20}, {30, 35}}, true);
    // The open string is shown without a finger.
    EXPECT_EQ(soltos(exibicao)[0].dedo, 0);
}

} // namespace
