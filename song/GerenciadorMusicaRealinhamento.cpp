#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "song/GerenciadorMusica.h"

namespace {

// The choice made at each cell of the table, one byte a cell.
enum Marca : uint8_t { MANTER, SUBSTITUIR, REMOVER, INSERIR };

constexpr int CUSTO_INSERCAO_REMOCAO = 4;

} // namespace

int GerenciadorMusica::custoSubstituicao(std::string a, std::string b) {
    if (a == b) {
        return 0;
    }
    if (a.size() >= 2 && b.size() >= 2 && a.compare(0, 2, b, 0, 2) == 0) {
        return 1;
    }
    return 2;
}

SequenciaEdicao GerenciadorMusica::calcularSequenciaEdicao(std::vector<std::string> origem,
                                                           std::vector<std::string> destino) {
    // Row 0 and column 0 stand for the empty prefixes; o[i] is origem[i - 1] and d[j] destino[j - 1].
    const std::size_t n = origem.size() + 1;
    const std::size_t m = destino.size() + 1;
    // Only the choices are kept for the whole table (one byte a cell); the costs need just the
    // previous row, so long songs cost n * m bytes rather than n * m words.
    std::vector<uint8_t> marcas(n * m);
    std::vector<int> anterior(m);
    std::vector<int> atual(m);

    marcas[0] = MANTER;
    anterior[0] = 0;
    for (std::size_t j = 1; j < m; ++j) {
        anterior[j] = anterior[j - 1] + CUSTO_INSERCAO_REMOCAO;
        marcas[j] = INSERIR;
    }
    for (std::size_t i = 1; i < n; ++i) {
        uint8_t* linha = &marcas[i * m];
        atual[0] = anterior[0] + CUSTO_INSERCAO_REMOCAO;
        linha[0] = REMOVER;
        for (std::size_t j = 1; j < m; ++j) {
            const int ins = atual[j - 1] + CUSTO_INSERCAO_REMOCAO;
            const int del = anterior[j] + CUSTO_INSERCAO_REMOCAO;
            const int sub = anterior[j - 1] + custoSubstituicao(origem[i - 1], destino[j - 1]);
            if (sub < ins && sub < del) {
                atual[j] = sub;
                linha[j] = sub == anterior[j - 1] ? MANTER : SUBSTITUIR;
            } else if (del < ins) {
                atual[j] = del;
                linha[j] = REMOVER;
            } else {
                atual[j] = ins;
                linha[j] = INSERIR;
            }
        }
        std::swap(anterior, atual);
    }
    const int custo = anterior[m - 1];

    // Walking back from the last cell gives the steps last first; they are put at the front.
    std::vector<PassoEdicao> invertidos;
    std::ptrdiff_t i = static_cast<std::ptrdiff_t>(n) - 1;
    std::ptrdiff_t j = static_cast<std::ptrdiff_t>(m) - 1;
    while (i >= 0 && j >= 0) {
        const int posicao = static_cast<int>(i) - 1;
        switch (marcas[static_cast<std::size_t>(i) * m + static_cast<std::size_t>(j)]) {
        case MANTER:
            --i;
            --j;
            break;
        case REMOVER:
            invertidos.emplace_back(posicao, PassoEdicao::REMOVER, std::string());
            --i;
            break;
        case INSERIR:
            invertidos.emplace_back(posicao, PassoEdicao::INSERIR, destino[static_cast<std::size_t>(j) - 1]);
            --j;
            break;
        default:
            invertidos.emplace_back(posicao, PassoEdicao::SUBSTITUIR, destino[static_cast<std::size_t>(j) - 1]);
            --i;
            --j;
            break;
        }
    }
    return SequenciaEdicao(static_cast<double>(custo), std::vector<PassoEdicao>(invertidos.rbegin(), invertidos.rend()));
}
