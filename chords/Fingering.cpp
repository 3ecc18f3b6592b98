/*
 * Lists the ways four fingers can press a fret shape on the current instrument and orders them
 * from easiest. The constructor checks the shape's size against the instrument and sorts the
 * pressed strings by fret. It then enumerates finger assignments recursively into dedilhados,
 * drops those with a conflicting index-finger barre or too wide a stretch, and sorts the rest by
 * cost. pestana is set first because the enumeration reads it to let finger 1 repeat across equal
 * frets.
 */
#include "chords/Fingering.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "foundation/DException.h"
#include "foundation/Util.h"
#include "instruments/GerenciadorInstrumentos.h"

namespace {

constexpr int kDedos = 4;
// The hand's reach is judged on the frets up to this one only.
constexpr int kMaiorCasaAlcance = 12;
// Widest span between two fingers, by how many fingers apart they are (1, 2, 3).
constexpr std::array<int, kDedos> kAbertura{0, 2, 3, 4};

// The fret each finger presses (index 1..4), 0 for a finger not used or above the judged frets.
std::array<int, kDedos + 1> casasPorDedo(const std::vector<int>& casas, const std::vector<int>& dedos) {
    // casa[0] stays 0; when one finger presses several strings, the last of them sets its fret.
    std::array<int, kDedos + 1> casa{};
    for (std::size_t i = 0; i < dedos.size() && i < casas.size(); ++i)
        if (dedos[i] >= 1 && dedos[i] <= kDedos && casas[i] >= 1 && casas[i] <= kMaiorCasaAlcance)
            casa[dedos[i]] = casas[i];
    return casa;
}

} // namespace

Fingering::Fingering(const std::vector<int>& casas) {
    const InstrumentoCordas& instrumento = GerenciadorInstrumentos::getInstance().getInstrumentoAtual();
    numCordas = instrumento.getNumeroCordas();
    ultimaCorda = numCordas - 1;
    casaLimite = instrumento.getNumeroCasas() + 1;
    // A shape must give exactly one entry per string of the current instrument, or construction
    // fails.
    if (casas.size() != static_cast<std::size_t>(std::max(numCordas, 0)))
        throw IllegalArgumentException("Forma com " + Util::intToStr(static_cast<int>(casas.size())) +
                                           " cordas num instrumento de " + Util::intToStr(numCordas),
                                       "casas", "Fingering", "Fingering(vector<int>)");

    pestana = temPestana(casas);
    const int n = contarCasas(casas);
    std::vector<Nota> notas = ordenarCordas(casas);
    // Keeps only the first n notes, since the sort put the unpressed strings after the pressed
    // ones.
    notas.resize(static_cast<std::size_t>(n));
    std::vector<int> dedos(casas.size(), 0);
    atribuirDedos(notas, 0, 1, dedos);
    if (pestana)
        removerPestanasInvalidas(casas);
    removerAberturas(casas);
    ordenarPorCusto(casas);
}

// Finds the lowest pressed fret, taking the lowest-index string among ties. It then needs no open
// string from there to the last string and at least one more string at that fret. Example:
// {-1,1,3,3,1,1} gives fret 1 on string 1, no zero after it, and string 4 also at fret 1, so true.
bool Fingering::temPestana(const std::vector<int>& casas) const {
    int menor = 0, corda = -1;
    for (int i = ultimaCorda; i >= 0; --i)
        if (casas[i] > 0 && (menor == 0 || casas[i] <= menor)) {
            menor = casas[i];
            corda = i;
        }
    if (corda < 0)
        return false;
    bool outraNaMesmaCasa = false;
    for (int i = corda; i <= ultimaCorda; ++i) {
        if (casas[i] == 0)
            return false;
        if (i > corda && casas[i] == menor)
            outraNaMesmaCasa = true;
    }
    return outraNaMesmaCasa;
}

int Fingering::contarCasas(const std::vector<int>& casas) const {
    return static_cast<int>(std::count_if(casas.begin(), casas.end(), [this](int c) { return c >= 1 && c < casaLimite; }));
}

std::vector<Fingering::Nota> Fingering::ordenarCordas(const std::vector<int>& casas) const {
    std::vector<Nota> notas;
    for (int i = 0; i <= ultimaCorda; ++i)
        notas.push_back({casas[i], i});
    // Pressed frets from the lowest up, equal frets from the lowest string; the rest after them.
    std::stable_sort(notas.begin(), notas.end(), [](const Nota& a, const Nota& b) {
        if (a.casa > 0 && b.casa > 0)
            return a.casa < b.casa;
        return a.casa > 0 && b.casa <= 0;
    });
    return notas;
}

void Fingering::atribuirDedos(const std::vector<Nota>& notas, std::size_t profundidade, int menorDedo,
                              std::vector<int>& dedos) {
    if (profundidade == notas.size()) {
        dedilhados.push_back(dedos);
        return;
    }
    const Nota& nota = notas[profundidade];
    // Fingers rise along the fret order, so a later note never gets a lower finger; a branch with
    // more notes left than fingers yields nothing.
    for (int dedo = menorDedo; dedo <= kDedos; ++dedo) {
        dedos[nota.corda] = dedo;
        // Finger 1 may serve the next note too when a barre was found and that note is at the same
        // fret.
        const bool continuaPestana =
            dedo == 1 && pestana && profundidade + 1 < notas.size() && notas[profundidade + 1].casa == nota.casa;
        atribuirDedos(notas, profundidade + 1, continuaPestana ? 1 : dedo + 1, dedos);
    }
    // Clears the string so the shared vector is clean when the caller's loop tries its next
    // finger.
    dedos[nota.corda] = 0;
}

void Fingering::removerPestanasInvalidas(const std::vector<int>& casas) {
    // Drops a fingering when the index finger covers two or more strings and another finger
    // presses a string at the index finger's fret, taken from the last string it covers.
    std::erase_if(dedilhados, [&casas](const std::vector<int>& dedos) {
        int cordasIndicador = 0, casaIndicador = 0;
        for (std::size_t i = 0; i < dedos.size(); ++i)
            if (dedos[i] == 1) {
                ++cordasIndicador;
                casaIndicador = casas[i];
            }
        if (cordasIndicador < 2)
            return false;
        for (std::size_t i = 0; i < dedos.size(); ++i)
            if (dedos[i] > 1 && casas[i] == casaIndicador)
                return true;
        return false;
    });
}

void Fingering::removerAberturas(const std::vector<int>& casas) {
    std::erase_if(dedilhados, [&casas](const std::vector<int>& dedos) {
        const auto casa = casasPorDedo(casas, dedos);
        for (int j = 1; j <= kDedos; ++j)
            for (int k = j + 1; k <= kDedos; ++k)
                if (casa[j] != 0 && casa[k] != 0 && std::abs(casa[j] - casa[k]) > kAbertura[k - j])
                    return true;
        return false;
    });
}

int Fingering::calcularCusto(const std::vector<int>& casas, const std::vector<int>& dedos) {
    const auto casa = casasPorDedo(casas, dedos);
    int custo = 0;
    for (int i = 1; i <= kDedos; ++i) {
        if (casa[i] == 0)
            continue;
        for (int j = i + 1; j <= kDedos; ++j)
            if (casa[j] != 0) {
                // Each used finger is measured against the next used one, the ideal being one fret
                // per finger. Example: finger 1 at fret 2 and finger 3 at fret 3 add |2+2-3| = 1.
                custo += std::abs(casa[i] + (j - i) - casa[j]);
                break;
            }
    }
    return custo;
}

void Fingering::ordenarPorCusto(const std::vector<int>& casas) {
    std::vector<std::pair<int, std::vector<int>>> comCusto;
    comCusto.reserve(dedilhados.size());
    for (auto& dedos : dedilhados)
        comCusto.emplace_back(calcularCusto(casas, dedos), std::move(dedos));
    // Stable: of equal costs the one enumerated first stays first.
    std::stable_sort(comCusto.begin(), comCusto.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    dedilhados.clear();
    for (auto& [custo, dedos] : comCusto)
        dedilhados.push_back(std::move(dedos));
}
