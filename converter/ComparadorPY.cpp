/*
 * Detects repeated runs by dynamic programming. For each start s, the matrix is filled with edit
 * distances between the runs from s and every later run, and each pair that is similar enough is
 * counted for both runs. One candidate per run length is then recorded. Candidates are sorted, and
 * those repeated often enough become prototypes.
 */
#include "converter/ComparadorPY.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct Candidato {
    int inicio;
    int tamanho;
    int repeticoes;
};

} // namespace

ComparadorPY::ComparadorPY(const SequenciaED& sequencia, const ConfiguracaoComparador& configuracao)
    : Comparador(sequencia, configuracao),
      matriz_(std::make_unique<MatrizEquipolencia>(sequencia.getTamanho(), configuracao.tamanhoMaximo,
                                                   configuracao.custoRemocao)) {
    comparar();
}

void ComparadorPY::comparar() {
    const ConfiguracaoComparador& c = configuracao_;
    const int n = sequencia_.getTamanho();
    // At least 1, so the tables have rows and x % l is defined.
    const int l = std::max(c.tamanhoMaximo, 1);
    // How many similar runs each run (start, length) has met.
    std::vector<int> repeticoes(static_cast<size_t>(n) * static_cast<size_t>(l), 0);
    auto contagem = [&](int inicio, int tamanho) -> int& {
        // Flat index start × l + length: with l = 7, start 2 and length 3 use slot 17.
        return repeticoes[static_cast<size_t>(inicio) * static_cast<size_t>(l) + static_cast<size_t>(tamanho)];
    };
    // The substitution costs of one element against every later one, kept for the few runs that
    // end on it; row x lives in slot x % l.
    std::vector<std::vector<int>> custos(static_cast<size_t>(l));
    std::vector<int> linhaDe(static_cast<size_t>(l), -1);
    auto custosDe = [&](int x) -> const std::vector<int>& {
        // The runs from one start use l - 1 consecutive rows, so their slots never clash, and most
        // rows carry over to the next start.
        size_t slot = static_cast<size_t>(x % l);
        if (linhaDe[slot] != x) {
            std::vector<int>& linha = custos[slot];
            linha.assign(static_cast<size_t>(n), 0);
            const ElementoSequenciaED& e = *sequencia_.getElementoPosicao(x);
            for (int y = x + 1; y < n; ++y) {
                int d = e.distancia(*sequencia_.getElementoPosicao(y), sequencia_.getPesos());
                // The element distance is scaled by the removal cost as a percentage and rounded:
                // a distance of 50 with cost 1 gives 1.
                linha[static_cast<size_t>(y)] = static_cast<int>(d * c.custoRemocao * 0.01 + 0.5);
            }
            linhaDe[slot] = x;
        }
        return custos[slot];
    };

    std::vector<Candidato> candidatos;
    for (int s = 0; s < n; ++s) {
        matriz_->selecionarInicio(s);
        for (int i = 1; i < l && s + i <= n; ++i) {
            const std::vector<int>& substituicao = custosDe(s + i - 1);
            const double escalaRemocao = i * c.custoRemocao;
            for (int t = std::max(s + 1, s + i - c.sobreposicao); t < n; ++t) {
                const int jMaximo = std::min(l - 1, n - t);
                const int* acima = matriz_->linha(t, i - 1);
                int* atual = matriz_->linhaGravavel(t, i, jMaximo);
                const int* custoUltimo = substituicao.data() + t - 1;
                for (int j = 1; j <= jMaximo; ++j) {
                    // Edit distance recurrence: drop the earlier run's last element, insert the
                    // later run's, or substitute one for the other at its cached cost.
                    int d = std::min(std::min(acima[j] + c.custoRemocao, atual[j - 1] + c.custoInsercao),
                                     acima[j - 1] + custoUltimo[j]);
                    atual[j] = d;
                    double escala = escalaRemocao + j * c.custoInsercao;
                    // Similarity is relative to the cost of deleting all i and inserting all j
                    // elements: with unit costs, i = j = 3 and d = 3 give 0.5.
                    double similaridade = escala > 0 ? 1.0 - d / escala : (d == 0 ? 1.0 : 0.0);
                    if (similaridade >= c.limiarSimilaridade) {
                        ++contagem(s, i);
                        ++contagem(t, j);
                    }
                }
            }
            if (i >= c.tamanhoMinimoPrototipo) {
                // Later starts only raise the counts of later runs, so this count is already
                // final.
                candidatos.push_back({s, i, contagem(s, i)});
            }
        }
    }
    // Equal counts and lengths keep the order of their starts.
    std::stable_sort(candidatos.begin(), candidatos.end(), [](const Candidato& a, const Candidato& b) {
        return a.repeticoes != b.repeticoes ? a.repeticoes > b.repeticoes : a.tamanho > b.tamanho;
    });
    for (const Candidato& candidato : candidatos) {
        if (candidato.repeticoes < c.repeticoesMinimas) {
            // The list is sorted by count, so no later candidate reaches the minimum either.
            break;
        }
        SubSequencia run{candidato.inicio, candidato.tamanho, &sequencia_};
        prototipos_.addElement(&run);
    }
}
