/*
 * Builds voicings for the current string instrument by a depth-first walk over shapes, in chord
 * mode (gerar) or notes mode (gerarPosicoesNotas). Each entry point first stores its chord or
 * notes in members and rereads the instrument through lerInstrumento, because every rule method
 * reads those members rather than taking arguments. semear fixes the lowest sounding string and
 * completar then decides the strings above it one at a time. semSaida cuts a branch as soon as no
 * completion can pass, and aceitar runs the full rules on each finished shape. Fingering chooses
 * the fingers, and each accepted shape is appended to the caller's collection.
 */
#include "chords/GeradorInstrumentoCordas.h"

#include <algorithm>
#include <set>
#include <utility>

#include "chords/Fingering.h"
#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "foundation/DException.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

// contarDedos limits both the pruning in semSaida and the final filtrarDedos to this many fingers.
constexpr int kMaxDedos = 4;
// Fingerings of one shape kept by the notes-based generation.
constexpr std::size_t kDedilhadosPorForma = 4;

} // namespace

GeradorInstrumentoCordas& GeradorInstrumentoCordas::getInstance() {
    // A function-local static, built on the first call and then shared by every caller.
    static GeradorInstrumentoCordas gerador;
    return gerador;
}

GeradorInstrumentoCordas::GeradorInstrumentoCordas()
    : restricao(std::make_unique<RestricaoAcordes>()), mascaras(restricao->getMascaras()) {}

void GeradorInstrumentoCordas::lerInstrumento() {
    const InstrumentoCordas& instrumento = GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
    // An instrument with no strings gives ultimaCorda -1, so completar accepts a shape as soon as
    // it is asked to decide string 0.
    numCordas = instrumento.getNumeroCordas();
    ultimaCorda = numCordas - 1;
    numCasas = instrumento.getNumeroCasas();
    distancia = instrumento.getDistancia();
    afinacao = instrumento.getAfinacao();
}

// Only instruments whose voicings a key can hold are generated for; their tuning must name every
// string.
bool GeradorInstrumentoCordas::instrumentoGeravel(int minimoCordas) const {
    // Only instruments inside the string range reach the tuning check, so an instrument that is
    // too small or too large returns false even when its tuning is short.
    if (numCordas < minimoCordas || numCordas > PosicaoHarmonicaInstrumentoCordas::kMaxCordasChave)
        return false;
    if (afinacao.size() < static_cast<std::size_t>(numCordas))
        throw OutOfBoundsException("Indice inv\xE1lido", static_cast<int32_t>(afinacao.size()),
                                   "GeradorInstrumentoCordas", "getAfinacao(int)");
    return true;
}

int GeradorInstrumentoCordas::getAfinacao(int corda) const {
    // A string outside 0..numCordas-1 reads as -1 instead of indexing past the tuning.
    return corda >= 0 && corda < numCordas ? afinacao[static_cast<std::size_t>(corda)] : -1;
}

int GeradorInstrumentoCordas::getNotaNaCorda(int casa, int corda) const {
    return getClasseNota(getAfinacao(corda) + casa);
}

bool GeradorInstrumentoCordas::isNotaAcorde(int classe) const {
    // Classes run from 1 to 12, so a raw 0 is taken as the same class as 12.
    if (classe == 0)
        classe = 12;
    return classe == tonica || classe == terca || classe == quinta || classe == baixo || classe == setima ||
           std::find(tensoes.begin(), tensoes.end(), classe) != tensoes.end();
}

bool GeradorInstrumentoCordas::contemNota(int nota) const {
    return std::find(notas.begin(), notas.end(), nota) != notas.end();
}

int GeradorInstrumentoCordas::getMenorCasa(const Forma& forma) const {
    // The start value numCasas+1 is also the marker for an undecided string. It fails the
    // 1..numCasas test, so undecided strings are ignored, and a shape with nothing pressed returns
    // numCasas+1.
    int menor = numCasas + 1;
    for (int v : forma)
        if (v >= 1 && v <= numCasas)
            menor = std::min(menor, v);
    return menor;
}

int GeradorInstrumentoCordas::getMaiorCasa(const Forma& forma) const {
    // Returns -1 when nothing is pressed, which makes completar's lower bound max(-1 - distancia,
    // 0) = 0.
    int maior = -1;
    for (int v : forma)
        if (v >= 1 && v <= numCasas)
            maior = std::max(maior, v);
    return maior;
}

// ---- generation ----

ColecaoPtr<PosicaoHarmonica> GeradorInstrumentoCordas::gerar(const std::string& nomeAcorde, int tonicaAcorde,
                                                             int tercaAcorde, int quintaAcorde, int setimaAcorde,
                                                             int baixoAcorde, const std::vector<int>& tensoesAcorde) {
    nome = nomeAcorde;
    tonica = tonicaAcorde;
    terca = tercaAcorde;
    quinta = quintaAcorde;
    setima = setimaAcorde;
    baixo = baixoAcorde;
    tensoes = tensoesAcorde;
    lerInstrumento();

    ColecaoPtr<PosicaoHarmonica> resultado;
    // Returns an empty collection for an instrument that has too few or too many strings.
    if (!instrumentoGeravel(RestricaoAcordes::getMinimoCordasSoando()))
        return resultado;
    // The bass on each string, the highest first; strings below it are not played.
    for (int s = ultimaCorda; s >= 0; --s)
        for (int f = 0; f <= numCasas; ++f) {
            // The bass is matched by pitch class, so a string with 12 frets finds the bass class
            // both at some fret f and, when f + 12 still lies on the neck, again at f + 12.
            if (getNotaNaCorda(f, s) == baixo)
                semear(s, f, Modo::Acorde, resultado);
        }
    return resultado;
}

ColecaoPtr<PosicaoHarmonica> GeradorInstrumentoCordas::gerarPosicoesNotas(const std::vector<int>& notasDadas) {
    lerInstrumento();
    // Keeps at most one note per string; std::max guards against a negative string count.
    notas.assign(notasDadas.begin(),
                 notasDadas.begin() + std::min<std::ptrdiff_t>(std::max(numCordas, 0),
                                                                static_cast<std::ptrdiff_t>(notasDadas.size())));
    ColecaoPtr<PosicaoHarmonica> resultado;
    if (!instrumentoGeravel(1))
        return resultado;
    // A note given twice would give the same seeds again.
    std::set<std::pair<int, int>> sementes;
    const auto semearNotas = [&](int deCasa, int ateCasa) {
        for (int nota : notas)
            for (int j = 0; j <= ultimaCorda; ++j)
                for (int k = deCasa; k <= ateCasa; ++k) {
                    // The match is on the exact pitch, not the class, so a note seeds only in its
                    // own octave. The set stops a note listed twice from seeding the same string
                    // and fret a second time.
                    if (getAfinacao(j) + k == nota && sementes.insert({j, k}).second)
                        semear(j, k, Modo::Notas, resultado);
                }
    };
    // The first pass seeds every note at every fret except the last one.
    semearNotas(0, numCasas - 1);
    // The last fret seeds too, after every other seed so that the positions found below it keep
    // their order: on the top string it is the only place of the highest note.
    semearNotas(numCasas, numCasas);
    return resultado;
}

void GeradorInstrumentoCordas::semear(int corda, int casa, Modo modo, ColecaoPtr<PosicaoHarmonica>& resultado) {
    // Strings above the seed hold the undecided marker numCasas+1 until completar sets them;
    // strings below the seed are set to -1, not played.
    Forma forma(static_cast<std::size_t>(numCordas), numCasas + 1);
    std::fill(forma.begin(), forma.begin() + corda, -1);
    forma[static_cast<std::size_t>(corda)] = casa;
    // The seed alone can already fail a rule, for example when too few strings remain above it.
    if (!semSaida(forma, corda, modo))
        completar(forma, corda + 1, modo, resultado);
}

void GeradorInstrumentoCordas::completar(Forma& forma, int corda, Modo modo, ColecaoPtr<PosicaoHarmonica>& resultado) {
    if (corda > ultimaCorda) {
        aceitar(forma, modo, resultado);
        return;
    }
    // The window keeps each new fret within distancia of both the highest and the lowest pressed
    // fret. Frets 3 and 5 with distancia 3 give lo = max(5-3, 0) = 2 and hi = min(3+3, numCasas) =
    // 6. With nothing pressed, hi becomes min(numCasas+1+distancia, numCasas) = numCasas.
    const int lo = std::max(getMaiorCasa(forma) - distancia, 0);
    const int hi = std::min(getMenorCasa(forma) + distancia, numCasas);
    int& valor = forma[static_cast<std::size_t>(corda)];
    const auto tentar = [&](int v) {
        valor = v;
        if (!semSaida(forma, corda, modo))
            completar(forma, corda + 1, modo, resultado);
    };
    tentar(-1);
    // Open is tried on its own only when the window starts above 0; when lo is 0 the loop below
    // already tries fret 0, and trying it here too would produce the same shape twice.
    if (lo > 0 && oferece(0, corda, modo))
        tentar(0);
    for (int f = lo; f <= hi; ++f)
        if (oferece(f, corda, modo))
            tentar(f);
    // Putting the marker back makes getMenorCasa and getMaiorCasa ignore this string again once
    // the walk returns to a lower string.
    valor = numCasas + 1;
}

bool GeradorInstrumentoCordas::oferece(int casa, int corda, Modo modo) const {
    // Chord mode accepts any chord tone by class; notes mode needs the exact pitch of a given
    // note.
    return modo == Modo::Acorde ? isNotaAcorde(getNotaNaCorda(casa, corda)) : contemNota(getAfinacao(corda) + casa);
}

void GeradorInstrumentoCordas::aceitar(const Forma& forma, Modo modo, ColecaoPtr<PosicaoHarmonica>& resultado) {
    if (modo == Modo::Acorde) {
        // The cheaper tests run first, and each test that fails rejects the shape.
        if (!filtrarDedos(forma) || !filtrarNotasAcorde(forma))
            return;
        if (!restricao->isUnissonoPermitido() && !filtrarUnissonos(forma))
            return;
        if (!restricao->isSemitomPermitido() && !filtrarSemitons(forma))
            return;
        const int modoAbafadas = restricao->getModoCordasAbafadas();
        if ((modoAbafadas == RestricaoAcordes::kModoBloco1 || modoAbafadas == RestricaoAcordes::kModoBloco2) &&
            !filtrarCordasAbafadas(forma))
            return;
        if (modoAbafadas == RestricaoAcordes::kModoMascaras && !filtrarMascaras(forma))
            return;
        // Chord mode keeps only the first fingering, the cheapest one in Fingering's order, and
        // drops a shape that has none.
        const Fingering fingering(forma);
        if (!fingering.getDedilhados().empty())
            resultado.addElement(
                std::make_unique<PosicaoHarmonicaInstrumentoCordas>(nome, forma, fingering.getDedilhados().front()));
        return;
    }
    if (!filtrarDedos(forma) || !filtrarNotas(forma))
        return;
    const Fingering fingering(forma);
    const auto& dedilhados = fingering.getDedilhados();
    // Notes mode turns up to kDedilhadosPorForma fingerings of one shape into separate voicings
    // that carry no name.
    for (std::size_t i = 0; i < dedilhados.size() && i < kDedilhadosPorForma; ++i)
        resultado.addElement(std::make_unique<PosicaoHarmonicaInstrumentoCordas>(forma, dedilhados[i]));
}

// Whether no completion of the strings above ultimaDecidida can keep the rules. Every test here
// follows from a rule that adding strings can only break further: the fingers needed and the
// tone counts only grow, the strings left bound the tones still missing, and the strings not
// played so far must begin an allowed pattern.
bool GeradorInstrumentoCordas::semSaida(const Forma& forma, int ultimaDecidida, Modo modo) const {
    // Undecided strings hold the marker, which contarDedos skips, so this counts only the fingers
    // the decided strings need.
    if (contarDedos(forma) > kMaxDedos)
        return true;
    const int resto = ultimaCorda - ultimaDecidida;
    const auto decidida = [&](int i) { return forma[static_cast<std::size_t>(i)]; };

    if (modo == Modo::Notas) {
        std::set<int> faltam(notas.begin(), notas.end());
        for (int i = 0; i <= ultimaDecidida; ++i)
            if (soa(decidida(i)))
                faltam.erase(getAfinacao(i) + decidida(i));
        // Each undecided string sounds one pitch at most: with two notes still missing and one
        // string left, the branch is cut.
        return static_cast<int>(faltam.size()) > resto;
    }

    const RestricaoAcordes& r = *restricao;
    const Contagem n = contarNotas(forma, ultimaDecidida);
    // Fewer sounding strings than the minimum, even if every remaining string sounded, or a tone
    // already over its maximum, cuts the branch.
    if (n.soando + resto < RestricaoAcordes::getMinimoCordasSoando() || !dentroDosMaximos(n))
        return true;
    // Each string left sounds one pitch class: it can bring at most one of the missing ones.
    std::set<int> faltam;
    // faltam is a set, so tones that coincide, such as a missing third passed as the root, count
    // once.
    if (n.tonica == 0)
        faltam.insert(tonica);
    if (n.terca == 0 && !r.isTercaOpcional())
        faltam.insert(terca);
    if (n.quinta == 0 && !r.isQuintaOpcional())
        faltam.insert(quinta);
    if (n.setima == 0 && setima != 0)
        faltam.insert(setima);
    for (std::size_t t = 0; t < tensoes.size(); ++t)
        if (n.tensoes[t] == 0)
            faltam.insert(tensoes[t]);
    if (static_cast<int>(faltam.size()) > resto)
        return true;

    // The mask and pattern tests see only the decided strings, so the undecided marker never
    // reaches them.
    const Forma prefixo(forma.begin(), forma.begin() + ultimaDecidida + 1);
    const int modoAbafadas = r.getModoCordasAbafadas();
    if (modoAbafadas == RestricaoAcordes::kModoMascaras &&
        std::none_of(mascaras.begin(), mascaras.end(),
                     [&](const std::string& m) { return casaMascara(prefixo, m, ultimaDecidida + 1); }))
        return true;
    if ((modoAbafadas == RestricaoAcordes::kModoBloco1 || modoAbafadas == RestricaoAcordes::kModoBloco2) &&
        !filtrarCordasAbafadas(prefixo))
        return true;
    if (!r.isUnissonoPermitido() && !filtrarUnissonos(prefixo))
        return true;
    if (!r.isSemitomPermitido() && !filtrarSemitons(prefixo))
        return true;
    return false;
}

// ---- the rules ----

int GeradorInstrumentoCordas::contarDedos(const Forma& forma) const {
    const int menor = getMenorCasa(forma);
    int dedos = 0;
    bool aberta = false, menorVista = false;
    // Walks from the highest string down. Every pressed fret other than the lowest costs a finger,
    // and the lowest fret costs one finger for the first string found, acting as a barre. Once any
    // open string has been passed, aberta stays set, so every lower string on the lowest fret
    // costs another finger. [3,0,3] counts 2, and [-1,3,5,5,4,3] counts 4.
    for (int i = static_cast<int>(forma.size()) - 1; i >= 0; --i) {
        const int v = forma[static_cast<std::size_t>(i)];
        if (v == 0) {
            aberta = true;
        } else if (v >= 1 && v <= numCasas) {
            if (v != menor) {
                ++dedos;
            } else if (!menorVista || aberta) {
                // The barre covers the lowest fret's strings, unless an open string above breaks it.
                ++dedos;
                menorVista = true;
            }
        }
    }
    return dedos;
}

bool GeradorInstrumentoCordas::filtrarDedos(const Forma& forma) const {
    return contarDedos(forma) <= kMaxDedos;
}

GeradorInstrumentoCordas::Contagem GeradorInstrumentoCordas::contarNotas(const Forma& forma, int ate) const {
    Contagem n;
    // One counter for each tension, in the same order as tensoes.
    n.tensoes.assign(tensoes.size(), 0);
    for (int i = 0; i <= ate; ++i) {
        const int v = forma[static_cast<std::size_t>(i)];
        if (!soa(v))
            continue;
        // soa rejects -1 and the undecided marker, so only decided sounding strings are counted.
        ++n.soando;
        // A note may count for several tones when they coincide, as the root for a missing third.
        const int classe = getNotaNaCorda(v, i);
        n.tonica += classe == tonica;
        n.terca += classe == terca;
        n.quinta += classe == quinta;
        n.setima += classe == setima;
        for (std::size_t t = 0; t < tensoes.size(); ++t)
            n.tensoes[t] += classe == tensoes[t];
    }
    return n;
}

bool GeradorInstrumentoCordas::dentroDosMaximos(const Contagem& n) const {
    const RestricaoAcordes& r = *restricao;
    // The seventh and every tension share a single maximum.
    const int maxOutras = r.getMaximoRepeticoes(RestricaoAcordes::kRepeticoesSetimaETensoes);
    return n.tonica <= r.getMaximoRepeticoes(RestricaoAcordes::kRepeticoesTonica) &&
           n.terca <= r.getMaximoRepeticoes(RestricaoAcordes::kRepeticoesTerca) &&
           n.quinta <= r.getMaximoRepeticoes(RestricaoAcordes::kRepeticoesQuinta) && n.setima <= maxOutras &&
           std::all_of(n.tensoes.begin(), n.tensoes.end(), [&](int c) { return c <= maxOutras; });
}

bool GeradorInstrumentoCordas::filtrarNotasAcorde(const Forma& forma) const {
    const RestricaoAcordes& r = *restricao;
    const Contagem n = contarNotas(forma, ultimaCorda);
    // Each role is counted once when present; roles that share a class each count, so a root that
    // also stands for a missing third scores twice.
    const int presentes =
        (n.tonica > 0) + (n.terca > 0) + (n.quinta > 0) + (n.setima > 0) +
        static_cast<int>(std::count_if(n.tensoes.begin(), n.tensoes.end(), [](int c) { return c > 0; }));
    return n.soando >= RestricaoAcordes::getMinimoCordasSoando() && presentes >= r.getMinimoNotasDistintas() &&
           dentroDosMaximos(n) && std::all_of(n.tensoes.begin(), n.tensoes.end(), [](int c) { return c >= 1; }) &&
           n.tonica > 0 && (n.terca > 0 || r.isTercaOpcional()) && (n.quinta > 0 || r.isQuintaOpcional()) &&
           (n.setima > 0 || setima == 0);
}

// Whether some two sounding strings sound notes diferenca semitones apart.
bool GeradorInstrumentoCordas::temIntervalo(const Forma& forma, int diferenca) const {
    // The pitches compared are exact, so notes an octave apart are neither a unison nor a
    // semitone.
    for (std::size_t i = 0; i < forma.size(); ++i)
        for (std::size_t j = i + 1; j < forma.size(); ++j)
            if (soa(forma[i]) && soa(forma[j])) {
                const int a = getAfinacao(static_cast<int>(i)) + forma[i];
                const int b = getAfinacao(static_cast<int>(j)) + forma[j];
                if (a - b == diferenca || b - a == diferenca)
                    return true;
            }
    return false;
}

bool GeradorInstrumentoCordas::filtrarUnissonos(const Forma& forma) const {
    return !temIntervalo(forma, 0);
}

bool GeradorInstrumentoCordas::filtrarSemitons(const Forma& forma) const {
    return !temIntervalo(forma, 1);
}

bool GeradorInstrumentoCordas::filtrarCordasAbafadas(const Forma& forma) const {
    // A string that is not played may come only before the first sounding string: [-1,-1,0,2]
    // passes and [0,-1,2] fails.
    bool soou = false;
    for (int v : forma) {
        if (v == -1 && soou)
            return false;
        soou = soou || v != -1;
    }
    return true;
}

bool GeradorInstrumentoCordas::casaMascara(const Forma& forma, const std::string& mascara, int cordas) const {
    for (int i = 0; i < cordas; ++i) {
        // A mask shorter than the strings tested never matches.
        if (static_cast<std::size_t>(i) >= mascara.size() || static_cast<std::size_t>(i) >= forma.size())
            return false;
        const int v = forma[static_cast<std::size_t>(i)];
        // 'x' requires the string not to be played; any other character requires it to sound.
        if (mascara[static_cast<std::size_t>(i)] == 'x' ? v != -1 : !soa(v))
            return false;
    }
    return true;
}

bool GeradorInstrumentoCordas::filtrarMascaras(const Forma& forma) const {
    return std::any_of(mascaras.begin(), mascaras.end(),
                       [&](const std::string& m) { return casaMascara(forma, m, numCordas); });
}

bool GeradorInstrumentoCordas::filtrarNotas(const Forma& forma) const {
    // Every given note must sound at its exact pitch on some string; an empty notes list passes.
    return std::all_of(notas.begin(), notas.end(), [&](int nota) {
        for (std::size_t i = 0; i < forma.size(); ++i)
            if (soa(forma[i]) && getAfinacao(static_cast<int>(i)) + forma[i] == nota)
                return true;
        return false;
    });
}
