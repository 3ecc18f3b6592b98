/*
 * Places the notes of a melody on strings and frets and writes them out as solo events. gerarSolo
 * starts from MIDI note events and places them by pitch; gerarEventosExibicao starts from solo
 * events that already name a string and fret. Both turn events into Marca records, then montar
 * groups the notes that sound together into graph columns, each with candidate positions from a
 * callback. escolherCaminho picks one position per column from custoPosicao and custoTransicao,
 * and colocar maps the chosen positions back to the start events. emparelhar pairs each start with
 * its end for the output. The colunas and notasDeixadas members are rebuilt by every run, so a run
 * needs the same marcas from montar through colocar.
 */
#include "chords/GeradorSolos.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <numeric>
#include <utility>

#include "chords/Fingering.h"
#include "chords/GeradorInstrumentoCordas.h"
#include "instruments/GerenciadorInstrumentos.h"
#include "song/EventoNoteOffMidi.h"
#include "song/EventoNoteOnMidi.h"
#include "song/EventoSoloExibicaoOff.h"
#include "song/EventoSoloExibicaoOn.h"
#include "song/EventoSoloOff.h"
#include "song/EventoSoloOn.h"

namespace {

// The fixed intensity given to every EventoSoloOn that gerarSolo creates.
constexpr int kIntensidade = 120;

using Marca = GeradorSolos::Marca;
using Tipo = GeradorSolos::Marca::Tipo;

const InstrumentoCordas& instrumento() {
    return GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
}

// The strings the tuning names; a tuning shorter than the strings counted leaves the rest out.
int cordasAfinadas(const InstrumentoCordas& i) {
    // Clamped at 0, so an empty tuning gives no strings.
    return std::max(0, std::min<int>(i.getNumeroCordas(), static_cast<int>(i.getAfinacao().size())));
}

// Whether some string of the instrument sounds the note at some fret.
bool alcancavel(int altura) {
    const InstrumentoCordas& i = instrumento();
    const int cordas = cordasAfinadas(i);
    for (int c = 0; c < cordas; ++c) {
        const int solta = i.getAfinacao()[static_cast<std::size_t>(c)];
        // A string reaches every pitch from its open note up to the note at its top fret.
        if (altura >= solta && altura <= solta + i.getNumeroCasas())
            return true;
    }
    return false;
}

// Whether a solo event's string and fret lie on the instrument.
bool naForma(const Marca& m) {
    const InstrumentoCordas& i = instrumento();
    // The string must be named by the tuning, and the fret may be anywhere from 0 (open) to the
    // last fret.
    return m.corda >= 0 && m.corda < cordasAfinadas(i) && m.casa >= 0 && m.casa <= i.getNumeroCasas();
}

// The events' indexes in time order; events of one instant keep their input order.
std::vector<int> ordemPorInstante(const std::vector<Marca>& marcas) {
    std::vector<int> ordem(marcas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // stable_sort keeps events of one instant in their input order.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return marcas[static_cast<std::size_t>(a)].instante <
                                                marcas[static_cast<std::size_t>(b)].instante; });
    return ordem;
}

// Starts at 0, so with no events, or only negative instants, the result is 0; it is used as the
// end of any start left unpaired.
int32_t ultimoInstante(const std::vector<Marca>& marcas) {
    int32_t t = 0;
    for (const Marca& m : marcas)
        t = std::max(t, m.instante);
    return t;
}

// The end of each note start (index into marcas, -1 when none comes): the first end of the same
// key not yet taken, at the start's instant or later. Starts of an instant open before its ends
// close, so a note of no length ends at once and a repeated note ends the earlier one first.
template <class Chave> std::vector<int> emparelhar(const std::vector<Marca>& marcas, Chave chave) {
    std::vector<int> fim(marcas.size(), -1);
    // Each key has a first-in first-out queue of start indexes that are still open.
    std::map<long long, std::deque<int>> abertas;
    const std::vector<int> ordem = ordemPorInstante(marcas);
    for (std::size_t a = 0; a < ordem.size();) {
        std::size_t b = a;
        while (b < ordem.size() && marcas[static_cast<std::size_t>(ordem[b])].instante ==
                                       marcas[static_cast<std::size_t>(ordem[a])].instante)
            ++b;
        // The starts of an instant are queued before its ends are matched, so a start and an end
        // of pitch 60 at the same instant pair with each other.
        for (std::size_t i = a; i < b; ++i)
            if (marcas[static_cast<std::size_t>(ordem[i])].tipo == Tipo::Inicio)
                abertas[chave(marcas[static_cast<std::size_t>(ordem[i])])].push_back(ordem[i]);
        for (std::size_t i = a; i < b; ++i) {
            const Marca& m = marcas[static_cast<std::size_t>(ordem[i])];
            if (m.tipo != Tipo::Fim)
                continue;
            auto it = abertas.find(chave(m));
            if (it != abertas.end() && !it->second.empty()) {
                // The oldest open start is paired first: starts of 60 at instants 0 and 2 with
                // ends at 3 and 4 give the first start the end at 3.
                fim[static_cast<std::size_t>(it->second.front())] = ordem[i];
                it->second.pop_front();
            }
        }
        a = b;
    }
    return fim;
}

long long chaveAltura(const Marca& m) {
    return m.altura;
}

long long chaveCordaCasa(const Marca& m) {
    // Spacing strings 100000 apart gives each string and fret a distinct key while the fret stays
    // below that number.
    return static_cast<long long>(m.corda) * 100000LL + m.casa;
}

// The first fret of the position's string with finger g, or -1.
int primeiraCorda(const PosicaoHarmonicaInstrumentoCordas& p, int menor, int maior) {
    // Returns the lowest string index whose finger lies in menor..maior, not a fret.
    const auto& dedos = p.getDedos();
    for (std::size_t i = 0; i < dedos.size(); ++i)
        if (dedos[i] >= menor && dedos[i] <= maior)
            return static_cast<int>(i);
    return -1;
}

// Where the index finger would lie for a finger g at fret casa, within the neck.
int casaReferencia(int casa, int dedo, int numCasas) {
    // Finger 3 at fret 7 puts the index at 7 - 2 = 5; the result is clamped to 0..numCasas-1.
    const int r = casa - (dedo - 1);
    return std::max(0, std::min(r, numCasas - 1));
}

int casaNaCorda(const PosicaoHarmonicaInstrumentoCordas& p, int corda) {
    const auto& casas = p.getCasas();
    // A string beyond the position's shape reads as fret 0.
    return static_cast<std::size_t>(corda) < casas.size() ? casas[static_cast<std::size_t>(corda)] : 0;
}

// The fret that places the hand of position p: its index finger's, or the one its first finger
// implies; false when p presses nothing.
bool casaDaMao(const PosicaoHarmonicaInstrumentoCordas& p, int numCasas, int& casa) {
    const int indicador = primeiraCorda(p, 1, 1);
    if (indicador >= 0) {
        casa = casaNaCorda(p, indicador);
        return true;
    }
    // Reached only when no string uses finger 1, so this is the first string with finger 2, 3 or
    // 4.
    const int outra = primeiraCorda(p, 1, 4);
    if (outra < 0)
        return false;
    casa = casaReferencia(casaNaCorda(p, outra), p.getDedos()[static_cast<std::size_t>(outra)], numCasas);
    return true;
}

const PosicaoHarmonicaInstrumentoCordas& posicao(const ColunaGrafo& coluna, int i) {
    // The static_cast relies on every position of a column being a
    // PosicaoHarmonicaInstrumentoCordas.
    return static_cast<const PosicaoHarmonicaInstrumentoCordas&>(*coluna.posicoes.getElement(i));
}

} // namespace

GeradorSolos& GeradorSolos::getInstance() {
    static GeradorSolos gerador;
    return gerador;
}

void GeradorSolos::limpar() {
    colunas.clear();
}

// ---- prices ----

GeradorSolos::TabelaDedos GeradorSolos::montarTabelaDedos(const PosicaoHarmonicaInstrumentoCordas& p) {
    TabelaDedos tabela;
    const auto& dedos = p.getDedos();
    for (std::size_t i = 0; i < dedos.size(); ++i) {
        const int d = dedos[i];
        if (d < 1 || d > 4)
            continue;
        // The table is indexed by finger minus one; strings with no finger or with an unknown
        // value are skipped.
        RegistroDedo& r = tabela[static_cast<std::size_t>(d - 1)];
        // A second string under the index marks a barre, and the record keeps the first index
        // string's string and fret.
        if (d == 1 && r.usado) {
            r.pestana = true;
            continue;
        }
        r.corda = static_cast<int>(i);
        r.casa = casaNaCorda(p, static_cast<int>(i));
        r.usado = true;
    }
    return tabela;
}

int GeradorSolos::classificarCusto(int valor) {
    // Sums 0..7 give 0, sums 8..15 give 2, and anything higher gives 4, the top class; a sum of 9
    // gives 2.
    if (valor <= 7)
        return 0;
    return valor <= 15 ? 2 : 4;
}

int GeradorSolos::custoPosicao(const PosicaoHarmonicaInstrumentoCordas& p) {
    const TabelaDedos t = montarTabelaDedos(p);
    const RegistroDedo& indicador = t[0];
    const RegistroDedo& medio = t[1];
    const RegistroDedo& anelar = t[2];
    const RegistroDedo& minimo = t[3];
    int s = 0;

    int menor = 0, maior = 0;
    bool algum = false;
    for (const RegistroDedo& r : t) {
        if (!r.usado)
            continue;
        menor = algum ? std::min(menor, r.casa) : r.casa;
        maior = algum ? std::max(maior, r.casa) : r.casa;
        algum = true;
    }
    // A position that presses nothing costs nothing.
    if (!algum)
        return 0;
    // Any rule that returns 4 early prices the position at the top class without adding up the
    // rest.
    if (maior - menor > 4)
        return 4;
    if (maior - menor == 4)
        s += 1;

    // With a barre, each other finger is measured from the index's fret, and each finger has its
    // own maximum stretch.
    if (indicador.pestana) {
        const auto acima = [&](const RegistroDedo& r) { return r.casa - indicador.casa; };
        if ((medio.usado && acima(medio) > 2) || (anelar.usado && acima(anelar) > 3) ||
            (minimo.usado && acima(minimo) > 4))
            return 4;
        if ((medio.usado && acima(medio) == 2) || (anelar.usado && acima(anelar) == 3) ||
            (minimo.usado && acima(minimo) == 4))
            s += 1;
    }

    const auto distancia = [](const RegistroDedo& a, const RegistroDedo& b) { return std::abs(a.casa - b.casa); };
    // The index is compared only with the nearest used finger, middle before ring before little.
    // Index at fret 3 and middle at fret 5 give d = 2, which adds 2.
    if (indicador.usado) {
        if (medio.usado) {
            const int d = distancia(indicador, medio);
            if (d > 3)
                return 4;
            s += d == 2 ? 2 : d == 3 ? 4 : 0;
        } else if (anelar.usado) {
            const int d = distancia(indicador, anelar);
            if (d > 3)
                return 4;
            s += d == 3 ? 2 : 0;
        } else if (minimo.usado) {
            const int d = distancia(indicador, minimo);
            if (d > 4)
                return 4;
            s += d == 4 ? 2 : 0;
        }
    }
    if (medio.usado) {
        if (anelar.usado) {
            const int d = distancia(medio, anelar);
            if (d > 2)
                return 4;
            s += d == 2 ? 4 : 0;
        } else if (minimo.usado) {
            const int d = distancia(medio, minimo);
            if (d > 3)
                return 4;
            s += d == 2 ? 2 : d == 3 ? 4 : 0;
        }
    }
    if (anelar.usado && minimo.usado) {
        const int d = distancia(anelar, minimo);
        if (d > 2)
            return 4;
        s += d == 2 ? 4 : 0;
    }
    // Index 2, middle 4, ring 5: the span is 3, index to middle adds 2, middle to ring adds 0, so
    // s = 2, which is class 0.
    return classificarCusto(s);
}

int GeradorSolos::custoTransicao(const PosicaoHarmonicaInstrumentoCordas& atual,
                                 const PosicaoHarmonicaInstrumentoCordas& anterior,
                                 const std::vector<int>& sustentadas) {
    // Which notes may not change string while they still sound is not decided: they weigh nothing.
    (void)sustentadas;
    const InstrumentoCordas& i = instrumento();
    const int numCasas = i.getNumeroCasas();
    const int numCordas = i.getNumeroCordas();

    // A position that presses nothing leaves the hand where it is.
    int h = 0;
    int a = 0, b = 0;
    // Both positions must press something for the hand shift to count; index frets 3 then 5 give h
    // = 2, later weighted to 20.
    if (casaDaMao(atual, numCasas, a) && casaDaMao(anterior, numCasas, b))
        h = std::abs(a - b);

    int somaCasas = 0, somaCordas = 0, contagem = 0;
    const auto& dedosA = atual.getDedos();
    const auto& dedosB = anterior.getDedos();
    // Fingers 2 to 4 are matched by finger number to the first previous string that uses the same
    // finger; a finger missing from either position adds nothing.
    for (std::size_t c = 0; c < dedosA.size(); ++c) {
        const int g = dedosA[c];
        if (g < 2 || g > 4)
            continue;
        const auto j = std::find(dedosB.begin(), dedosB.end(), g);
        if (j == dedosB.end())
            continue;
        const int cj = static_cast<int>(j - dedosB.begin());
        somaCasas += std::abs(casaNaCorda(atual, static_cast<int>(c)) - casaNaCorda(anterior, cj));
        somaCordas += std::abs(static_cast<int>(c) - cj);
        ++contagem;
    }

    int mao = 0;
    // A hand shift outweighs finger moves: either 10 per fret of shift, or twice the average fret
    // change of the matched fingers, rounded down.
    if (h > 0)
        mao = 10 * h;
    else if (contagem > 0)
        mao = 2 * (somaCasas / contagem);
    // With 6 strings and 12 frets, one string of change gives (25 / 18) * 12 = 12; integer
    // division makes any shift below the first step cost 0.
    const int cordas = numCordas > 0 ? ((25 * somaCordas) / (3 * numCordas)) * numCasas : 0;
    return mao + cordas;
}

// ---- octaves ----

void GeradorSolos::ajustarOitavas(ColecaoPtr<EventoSequenciamentoMidi>& eventos) const {
    // The range runs from the open pitch of string 0 to the top fret of the last tuned string;
    // with no tuned strings nothing is changed.
    const InstrumentoCordas& inst = instrumento();
    const int cordas = cordasAfinadas(inst);
    if (cordas == 0)
        return;
    const int menor = inst.getAfinacao()[0];
    const int maior = inst.getAfinacao()[static_cast<std::size_t>(cordas - 1)] + inst.getNumeroCasas();

    std::vector<std::pair<EventoSequenciamentoMidi*, int>> notas;
    for (int k = 0; k < eventos.size(); ++k) {
        EventoSequenciamentoMidi* e = eventos.getElement(k);
        if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(e))
            notas.push_back({e, on->getFrequencia()});
        else if (const auto* off = dynamic_cast<const EventoNoteOffMidi*>(e))
            notas.push_back({e, off->getFrequencia()});
    }
    long long minimo = 1000, maximo = -1;
    for (const auto& n : notas) {
        minimo = std::min<long long>(minimo, n.second);
        maximo = std::max<long long>(maximo, n.second);
    }
    // When every note already lies in the range, nothing is changed.
    if (minimo >= menor && maximo <= maior)
        return;
    const long long abaixo = minimo < menor ? menor - minimo : 0;
    const long long acima = maximo > maior ? maximo - maior : 0;
    // The shift is whole octaves toward the side that overflows more, rounded down. Range 40..76
    // with notes 20..60 gives abaixo 20 and a shift of +12, making 32..72; 32 is then folded alone
    // to 44.
    const long long deslocamento = abaixo > acima ? 12 * (abaixo / 12) : -12 * (acima / 12);

    for (const auto& n : notas) {
        long long nota = n.second + deslocamento;
        // Folded by whole octaves at once: note numbers read from a file may be far outside.
        if (nota > maior)
            nota -= 12 * ((nota - maior + 11) / 12);
        if (nota < menor)
            nota += 12 * ((menor - nota + 11) / 12);
        if (auto* on = dynamic_cast<EventoNoteOnMidi*>(n.first))
            on->setFrequencia(static_cast<int32_t>(nota));
        else
            static_cast<EventoNoteOffMidi*>(n.first)->setFrequencia(static_cast<int32_t>(nota));
    }
}

// ---- the graph ----

void GeradorSolos::montar(const std::vector<Marca>& marcas, const Posicoes& posicoes) {
    // Only ends enter ativos when their instant is read; starts enter after their instant's column
    // is decided, so they belong to the next group. desde gathers every event since the last
    // column was made.
    limpar();
    const auto marca = [&](int i) -> const Marca& { return marcas[static_cast<std::size_t>(i)]; };
    std::vector<int> ativos, desde;
    std::vector<int> anteriores;

    // Only the instants that hold events are visited, in time order; an instant before the
    // passage's start is never one of them.
    const std::vector<int> ordem = ordemPorInstante(marcas);
    std::size_t a = 0;
    while (a < ordem.size() && marca(ordem[a]).instante < 0)
        ++a;
    while (a < ordem.size()) {
        std::size_t b = a;
        while (b < ordem.size() && marca(ordem[b]).instante == marca(ordem[a]).instante)
            ++b;

        bool temInicio = false;
        for (std::size_t i = a; i < b; ++i) {
            const int e = ordem[i];
            if (marca(e).tipo == Tipo::Fim) {
                ativos.push_back(e);
                desde.push_back(e);
            }
            temInicio = temInicio || marca(e).tipo == Tipo::Inicio;
        }
        // Counts every pending end, including ends left unpaired by earlier columns.
        const bool temFim = std::any_of(ativos.begin(), ativos.end(), [&](int e) { return marca(e).tipo == Tipo::Fim; });
        // A column closes when a new start arrives while some end is pending, or when no earlier
        // start still sounds. Start 60 at 0 and end 60 at 4 make one column at instant 4.
        const bool fechar = temInicio && temFim;

        std::vector<int> inicios, sustentadas;
        for (int e : ativos) {
            if (marca(e).tipo != Tipo::Inicio)
                continue;
            inicios.push_back(e);
            const bool termina = std::any_of(ativos.begin(), ativos.end(), [&](int f) {
                return marca(f).tipo == Tipo::Fim && marca(f).altura == marca(e).altura;
            });
            if (!termina)
                sustentadas.push_back(marca(e).altura);
        }

        if (fechar || (sustentadas.empty() && !ativos.empty())) {
            auto coluna = std::make_unique<ColunaGrafo>();
            coluna->notasAnteriores = anteriores;
            coluna->notasSustentadas = sustentadas;
            coluna->eventos = std::move(desde);
            desde.clear();
            // The group's entries, then fewer of them from the end until some position plays them.
            for (std::size_t n = inicios.size(); n > 0 && coluna->posicoes.size() == 0; --n)
                coluna->posicoes = posicoes(std::vector<int>(inicios.begin(), inicios.begin() + static_cast<long>(n)));
            if (coluna->posicoes.size() > 0)
                colunas.push_back(std::move(coluna));

            // Each end settles the first start of its pitch; an end without one stays pending.
            for (std::size_t i = 0; i < ativos.size(); ++i) {
                const int fim = ativos[i];
                if (fim < 0 || marca(fim).tipo != Tipo::Fim)
                    continue;
                for (std::size_t j = 0; j < ativos.size(); ++j)
                    if (ativos[j] >= 0 && marca(ativos[j]).tipo == Tipo::Inicio &&
                        marca(ativos[j]).altura == marca(fim).altura) {
                        // An end and a start of the same pitch are marked -1 together and then
                        // removed, so each end settles only one start.
                        ativos[j] = -1;
                        ativos[i] = -1;
                        break;
                    }
            }
            ativos.erase(std::remove(ativos.begin(), ativos.end(), -1), ativos.end());
            // The pitches still pending become the notasAnteriores of the next column.
            anteriores.clear();
            for (int e : ativos)
                anteriores.push_back(marca(e).altura);
        }

        for (std::size_t i = a; i < b; ++i)
            if (marca(ordem[i]).tipo == Tipo::Inicio) {
                ativos.push_back(ordem[i]);
                desde.push_back(ordem[i]);
            }
        a = b;
    }
}

std::vector<int> GeradorSolos::escolherCaminho() {
    for (std::size_t i = 0; i < colunas.size(); ++i) {
        ColunaGrafo& coluna = *colunas[i];
        // An element is {position index, cost, best previous position}; the first column's cost is
        // only the position's own price.
        coluna.elementos.clear();
        for (int l = 0; l < coluna.posicoes.size(); ++l) {
            const int proprio = custoPosicao(posicao(coluna, l));
            if (i == 0) {
                coluna.elementos.push_back({l, proprio, 0});
                continue;
            }
            const ColunaGrafo& previa = *colunas[i - 1];
            int melhor = kImpossivel, arg = 0;
            for (int m = 0; m < previa.posicoes.size(); ++m) {
                const int t = custoTransicao(posicao(coluna, l), posicao(previa, m), previa.notasSustentadas);
                // Ties keep the first previous position, since only a strictly lower cost replaces
                // the best.
                if (t < melhor) {
                    melhor = t;
                    arg = m;
                }
            }
            // The cost is the position's own price plus its cheapest move from the previous
            // column; the previous column's costs are not added in.
            coluna.elementos.push_back({l, proprio + melhor, arg});
        }
    }

    std::vector<int> escolhidas(colunas.size(), 0);
    if (colunas.empty())
        return escolhidas;
    const auto& ultimos = colunas.back()->elementos;
    int melhor = kImpossivel;
    // Every move of the last column priced impossible still leaves its first position.
    int escolhida = 0;
    for (const ColunaGrafo::Elemento& e : ultimos)
        if (e.custo < melhor) {
            melhor = e.custo;
            escolhida = e.indice;
        }
    // Walks back from the cheapest element of the last column, following each element's anterior
    // to the column before it.
    for (std::size_t i = colunas.size(); i-- > 0;) {
        escolhidas[i] = escolhida;
        escolhida = colunas[i]->elementos[static_cast<std::size_t>(escolhida)].anterior;
    }
    return escolhidas;
}

std::vector<GeradorSolos::Colocacao> GeradorSolos::colocar(const std::vector<Marca>& marcas, bool formaFixa) {
    const InstrumentoCordas& inst = instrumento();
    const int numCasas = inst.getNumeroCasas();
    const int cordas = cordasAfinadas(inst);
    const std::vector<int> escolhidas = escolherCaminho();
    std::vector<Colocacao> colocacoes;
    // Columns are visited last to first, so placements come out in that order. Matching is done
    // per string, so a start whose pitch two strings sound can be placed twice.
    for (std::size_t i = colunas.size(); i-- > 0;) {
        const ColunaGrafo& coluna = *colunas[i];
        const PosicaoHarmonicaInstrumentoCordas& p = posicao(coluna, escolhidas[i]);
        const int n = std::min(cordas, static_cast<int>(p.getCasas().size()));
        for (int k = 0; k < n; ++k) {
            const int f = p.getCasas()[static_cast<std::size_t>(k)];
            // Strings that are not played, or that lie past the neck, place nothing.
            if (f < 0 || f > numCasas)
                continue;
            const int d = p.getDedos()[static_cast<std::size_t>(k)];
            const int nota = inst.getAfinacao()[static_cast<std::size_t>(k)] + f;
            for (int e : coluna.eventos) {
                const Marca& m = marcas[static_cast<std::size_t>(e)];
                if (m.tipo != Tipo::Inicio)
                    continue;
                if (formaFixa ? (m.casa == f && m.corda == k) : m.altura == nota)
                    colocacoes.push_back({e, f, k, d});
            }
        }
    }
    // notasDeixadas counts the starts that no placement reached.
    contarDeixadas(marcas, colocacoes);
    return colocacoes;
}

void GeradorSolos::contarDeixadas(const std::vector<Marca>& marcas, const std::vector<Colocacao>& colocacoes) {
    std::vector<bool> colocada(marcas.size(), false);
    for (const Colocacao& c : colocacoes)
        colocada[static_cast<std::size_t>(c.indice)] = true;
    notasDeixadas = 0;
    for (std::size_t i = 0; i < marcas.size(); ++i)
        notasDeixadas += marcas[i].tipo == Tipo::Inicio && !colocada[i];
}

std::vector<GeradorSolos::Colocacao> GeradorSolos::colocarNotas(const std::vector<Marca>& marcas) {
    GeradorInstrumentoCordas& gerador = GeradorInstrumentoCordas::getInstance();
    montar(marcas, [&](const std::vector<int>& entradas) {
        std::vector<int> alturas;
        for (int e : entradas) {
            const int altura = marcas[static_cast<std::size_t>(e)].altura;
            // A note no string sounds would leave the whole group without a position.
            if (alcancavel(altura))
                alturas.push_back(altura);
        }
        // An empty collection makes montar try fewer of the group's notes.
        return alturas.empty() ? ColecaoPtr<PosicaoHarmonica>() : gerador.gerarPosicoesNotas(alturas);
    });
    return colocar(marcas, false);
}

std::vector<GeradorSolos::Colocacao> GeradorSolos::colocarForma(const std::vector<Marca>& marcas) {
    montar(marcas, [&](const std::vector<int>& entradas) {
        std::vector<Marca> inicios;
        for (int e : entradas)
            inicios.push_back(marcas[static_cast<std::size_t>(e)]);
        return posicoesDaForma(inicios);
    });
    return colocar(marcas, true);
}

ColecaoPtr<PosicaoHarmonica> GeradorSolos::posicoesDaForma(const std::vector<Marca>& inicios) const {
    ColecaoPtr<PosicaoHarmonica> resultado;
    const int cordas = cordasAfinadas(instrumento());
    std::vector<int> forma(static_cast<std::size_t>(cordas), -1);
    bool alguma = false;
    for (const Marca& m : inicios) {
        // A string or fret the instrument does not have is left out rather than misread.
        if (!naForma(m))
            continue;
        forma[static_cast<std::size_t>(m.corda)] = m.casa;
        alguma = true;
    }
    // Fingering refuses a shape whose length differs from the instrument's string count, so a
    // short tuning yields no positions.
    if (!alguma || cordas != instrumento().getNumeroCordas())
        return resultado;
    const Fingering fingering(forma);
    for (const auto& dedos : fingering.getDedilhados())
        resultado.addElement(std::make_unique<PosicaoHarmonicaInstrumentoCordas>(std::string(), forma, dedos));
    return resultado;
}

// ---- the callers' entry points ----

ColecaoEventoSolo GeradorSolos::gerarSolo(const ColecaoPtr<EventoSequenciamentoMidi>& eventos, bool exibicao) {
    std::vector<Marca> marcas;
    marcas.reserve(static_cast<std::size_t>(eventos.size()));
    for (int k = 0; k < eventos.size(); ++k) {
        const EventoSequenciamentoMidi* e = eventos.getElement(k);
        Marca m;
        m.instante = e->getInstante();
        if (const auto* on = dynamic_cast<const EventoNoteOnMidi*>(e)) {
            m.tipo = Tipo::Inicio;
            m.altura = on->getFrequencia();
        } else if (const auto* off = dynamic_cast<const EventoNoteOffMidi*>(e)) {
            m.tipo = Tipo::Fim;
            m.altura = off->getFrequencia();
        }
        marcas.push_back(m);
    }

    ColecaoEventoSolo resultado;
    const std::vector<Colocacao> colocacoes = colocarNotas(marcas);
    // Ends are paired with starts by pitch alone.
    const std::vector<int> fins = emparelhar(marcas, chaveAltura);
    const int32_t ultimo = ultimoInstante(marcas);
    for (const Colocacao& c : colocacoes) {
        const std::size_t i = static_cast<std::size_t>(c.indice);
        const int32_t inicio = marcas[i].instante;
        // A start with no end lasts until the last instant of the input.
        const int32_t fim = fins[i] >= 0 ? marcas[static_cast<std::size_t>(fins[i])].instante : ultimo;
        if (exibicao) {
            resultado.adicionarEvento(std::make_unique<EventoSoloExibicaoOn>(c.casa, c.corda, inicio, c.dedo));
            resultado.adicionarEvento(std::make_unique<EventoSoloExibicaoOff>(c.casa, c.corda, fim));
        } else {
            resultado.adicionarEvento(std::make_unique<EventoSoloOn>(c.casa, c.corda, inicio, c.dedo, kIntensidade));
            resultado.adicionarEvento(std::make_unique<EventoSoloOff>(c.casa, c.corda, fim));
        }
    }
    return resultado;
}

void GeradorSolos::gerarEventosExibicao(ColecaoEventoSolo& solo, bool exibicao) {
    const InstrumentoCordas& inst = instrumento();
    const int cordas = cordasAfinadas(inst);
    ColecaoPtr<EventoSolo>& eventos = solo.getEventos();
    std::vector<Marca> marcas;
    marcas.reserve(static_cast<std::size_t>(eventos.size()));
    for (int k = 0; k < eventos.size(); ++k) {
        const EventoSolo* e = eventos.getElement(k);
        Marca m;
        m.instante = e->getInstante();
        m.casa = e->getCasa();
        m.corda = e->getCorda();
        const bool inicio = dynamic_cast<const EventoSoloOn*>(e) != nullptr;
        const bool fim = dynamic_cast<const EventoSoloOff*>(e) != nullptr;
        if (inicio || fim) {
            m.tipo = inicio ? Tipo::Inicio : Tipo::Fim;
            // A string outside the tuning gets pitch -1; its events still count as starts or ends.
            m.altura = m.corda >= 0 && m.corda < cordas ? inst.getAfinacao()[static_cast<std::size_t>(m.corda)] + m.casa
                                                        : -1;
        }
        marcas.push_back(m);
    }

    const std::vector<Colocacao> colocacoes = colocarForma(marcas);
    if (!exibicao) {
        // Open strings keep the finger they have.
        for (const Colocacao& c : colocacoes)
            if (c.dedo != 0)
                static_cast<EventoSoloOn*>(eventos.getElement(c.indice))->setDedo(c.dedo);
        return;
    }

    // Every placed note becomes a display start with its display end; the solo is rebuilt only
    // after the walk, whose graph points into it.
    std::vector<std::unique_ptr<EventoSolo>> novos(marcas.size());
    std::vector<std::unique_ptr<EventoSolo>> semFim;
    // Display ends are paired with starts by string and fret, not by pitch.
    const std::vector<int> fins = emparelhar(marcas, chaveCordaCasa);
    const int32_t ultimo = ultimoInstante(marcas);
    for (const Colocacao& c : colocacoes) {
        const std::size_t i = static_cast<std::size_t>(c.indice);
        // A start placed twice keeps its first placement.
        if (novos[i])
            continue;
        novos[i] = std::make_unique<EventoSoloExibicaoOn>(c.casa, c.corda, marcas[i].instante, c.dedo);
        if (fins[i] >= 0)
            novos[static_cast<std::size_t>(fins[i])] =
                std::make_unique<EventoSoloExibicaoOff>(c.casa, c.corda, marcas[static_cast<std::size_t>(fins[i])].instante);
        else
            semFim.push_back(std::make_unique<EventoSoloExibicaoOff>(c.casa, c.corda, ultimo));
    }
    ColecaoEventoSolo novo;
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        if (novos[i])
            novo.adicionarEvento(std::move(novos[i]));
        else
            novo.adicionarEvento(std::unique_ptr<EventoSolo>(static_cast<EventoSolo*>(
                eventos.getElement(static_cast<int>(i))->clonar().release())));
    }
    // Display ends for unpaired starts go after every other event, at the last instant.
    for (auto& e : semFim)
        novo.adicionarEvento(std::move(e));
    solo = novo;
}
