/*
 * Chooses right-hand fingers for a run of notes by dynamic programming over the twenty patterns.
 * The pass runs forward over the notes, storing for each pattern the cheapest cost and the pattern
 * before it. It then walks back from the cheapest last pattern, writing each note's finger. When
 * costs tie, the lowest pattern index wins.
 */
#include "converter/EspecialistaRF.h"

#include <cstddef>

const std::array<const char*, EspecialistaRF::kPadroes> EspecialistaRF::padroes = {
    "TXIMAX", "TXXIMA", "XTIMAX", "XTXIMA", "XXTIMA", "TXX1RX", "XTX1RX", "XXT1RX", "TXXX1R", "XTXX1R",
    "XXTX1R", "TXXF2X", "XTXF2X", "XXTF2X", "TXXXX1", "XTXXX1", "XXTXX1", "TXXXF2", "XTXXF2", "XXTXF2",
};

namespace {

bool concorda(char a, char b) {
    // '1' matches I, M and itself, and '2' matches M, A and itself. Any other letter matches only
    // itself.
    auto par = [&](char x, char y) { return (a == x && b == y) || (a == y && b == x); };
    return a == b || par('M', '2') || par('A', '2') || par('I', '1') || par('M', '1');
}

bool umOuDois(char c) { return c == '1' || c == '2'; }

// The string index is only used after aplicarDedilhado has kept notes on strings 0 to 5.
bool permite(int padrao, int corda) { return EspecialistaRF::padroes[static_cast<size_t>(padrao)][corda] != 'X'; }

} // namespace

EspecialistaRF::EspecialistaRF(std::vector<Nota*> notas) : notas_(std::move(notas)) {}

int EspecialistaRF::distancia(int padraoA, int padraoB) {
    int iguais = 0;
    for (int c = 0; c < kCordas; ++c) {
        if (concorda(padroes[static_cast<size_t>(padraoA)][c], padroes[static_cast<size_t>(padraoB)][c])) {
            ++iguais;
        }
    }
    return kCordas - iguais;
}

int EspecialistaRF::custoMudanca(int padraoA, int cordaA, int padraoB, int cordaB) {
    // Each disagreeing string costs 5. For example, TXIMAX to TXXIMA agree only on strings 0 and
    // 1, giving a distance of 4 and a cost of 20.
    int custo = padraoA == padraoB ? 0 : distancia(padraoA, padraoB) * 30 / 6;
    // The same string twice adds 10, unless both patterns allow two fingers there.
    if (cordaA == cordaB && !(umOuDois(padroes[static_cast<size_t>(padraoA)][cordaA]) &&
                              umOuDois(padroes[static_cast<size_t>(padraoB)][cordaB]))) {
        custo += 10;
    }
    return custo;
}

void EspecialistaRF::aplicarDedilhado() {
    std::vector<Nota*> notas;
    for (Nota* nota : notas_) {
        // Notes that are null or on an unknown string are dropped here, so they keep their old
        // finger and do not break the chain.
        if (nota != nullptr && nota->getCorda() >= 0 && nota->getCorda() < kCordas) {
            notas.push_back(nota);
        }
    }
    if (notas.empty()) {
        return;
    }
    const size_t n = notas.size();
    // custo[k][p]: the cheapest way to play note k in pattern p; anterior[k][p]: the pattern of
    // note k - 1 on that way.
    std::vector<std::array<int, kPadroes>> custo(n), anterior(n);
    for (int p = 0; p < kPadroes; ++p) {
        // The first note costs nothing in any pattern that plucks its string.
        custo[0][static_cast<size_t>(p)] = permite(p, notas[0]->getCorda()) ? 0 : kInalcancavel;
        anterior[0][static_cast<size_t>(p)] = -1;
    }
    for (size_t k = 1; k < n; ++k) {
        const int cordaAnterior = notas[k - 1]->getCorda();
        const int corda = notas[k]->getCorda();
        for (int b = 0; b < kPadroes; ++b) {
            int melhor = kInalcancavel;
            int escolhido = -1;
            if (permite(b, corda)) {
                for (int a = 0; a < kPadroes; ++a) {
                    int anteriorCusto = custo[k - 1][static_cast<size_t>(a)];
                    if (anteriorCusto == kInalcancavel) {
                        continue;
                    }
                    int candidato = anteriorCusto + custoMudanca(a, cordaAnterior, b, corda);
                    // The strict comparison keeps the lowest-indexed previous pattern on ties.
                    if (candidato < melhor) {
                        melhor = candidato;
                        escolhido = a;
                    }
                }
            }
            custo[k][static_cast<size_t>(b)] = melhor;
            anterior[k][static_cast<size_t>(b)] = escolhido;
        }
    }
    int padrao = -1;
    for (int p = 0; p < kPadroes; ++p) {
        int c = custo[n - 1][static_cast<size_t>(p)];
        if (c < kInalcancavel && (padrao == -1 || c < custo[n - 1][static_cast<size_t>(padrao)])) {
            padrao = p;
        }
    }
    // Every pattern is reachable from every other and every string has a pattern, so a way exists.
    for (size_t k = n; k-- > 0 && padrao >= 0;) {
        int dedo = 0;
        switch (padroes[static_cast<size_t>(padrao)][notas[k]->getCorda()]) {
        case 'A': dedo = 3; break;
        case 'I': dedo = 1; break;
        case 'M': dedo = 2; break;
        case 'T': dedo = 5; break;
        // For 1, 2, R or F, the note borrows the finger already written for the next note, since
        // the walk goes backward. The last note gets 0.
        default: dedo = k + 1 < n ? notas[k + 1]->getDedo() : 0; break;
        }
        notas[k]->setDedo(dedo);
        padrao = anterior[k][static_cast<size_t>(padrao)];
    }
}
