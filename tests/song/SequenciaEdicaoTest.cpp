#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "song/GerenciadorMusica.h"

namespace {

using Nomes = std::vector<std::string>;

// Applies a script the plain way: positions are those of the original list, shifted by the net
// count of insertions and removals already done; an insertion goes after its position.
Nomes aplicar(Nomes lista, const SequenciaEdicao& seq) {
    int deslocamento = 0;
    for (const PassoEdicao& p : seq.getPassos()) {
        const int pos = p.getPosicao() + deslocamento;
        switch (p.getTipo()) {
        case PassoEdicao::REMOVER:
            lista.erase(lista.begin() + pos);
            --deslocamento;
            break;
        case PassoEdicao::INSERIR:
            lista.insert(lista.begin() + (pos + 1), p.getNome());
            ++deslocamento;
            break;
        default:
            lista[static_cast<size_t>(pos)] = p.getNome();
            break;
        }
    }
    return lista;
}

int custoPassos(const Nomes& origem, const SequenciaEdicao& seq) {
    int total = 0;
    for (const PassoEdicao& p : seq.getPassos()) {
        total += p.getTipo() == PassoEdicao::SUBSTITUIR
                     ? GerenciadorMusica::custoSubstituicao(origem[static_cast<size_t>(p.getPosicao())], p.getNome())
                     : 4;
    }
    return total;
}

// Cheapest cost over every script, by trying every choice at every point (no shared sub-results).
int custoMinimoForcaBruta(const Nomes& o, size_t i, const Nomes& d, size_t j) {
    if (i == o.size()) {
        return static_cast<int>(d.size() - j) * 4;
    }
    if (j == d.size()) {
        return static_cast<int>(o.size() - i) * 4;
    }
    return std::min({custoMinimoForcaBruta(o, i + 1, d, j) + 4, custoMinimoForcaBruta(o, i, d, j + 1) + 4,
                     custoMinimoForcaBruta(o, i + 1, d, j + 1) + GerenciadorMusica::custoSubstituicao(o[i], d[j])});
}

std::vector<Nomes> todasListas(const Nomes& alfabeto, size_t tamanhoMaximo) {
    std::vector<Nomes> listas{{}};
    std::vector<Nomes> fronteira{{}};
    for (size_t t = 0; t < tamanhoMaximo; ++t) {
        std::vector<Nomes> proxima;
        for (const Nomes& l : fronteira) {
            for (const std::string& nome : alfabeto) {
                Nomes nova = l;
                nova.push_back(nome);
                proxima.push_back(nova);
            }
        }
        listas.insert(listas.end(), proxima.begin(), proxima.end());
        fronteira = proxima;
    }
    return listas;
}

} // namespace

TEST(CustoSubstituicaoTest, ComparaNomeInteiroOuDoisPrimeirosCaracteres) {
    struct Caso {
        const char* a;
        const char* b;
        int custo;
    };
    const Caso casos[] = {
        {"Am", "Am", 0}, {"", "", 0},       {"Am7", "Am", 1}, {"C7M", "C7", 1},   {"Am", "am", 2},
        {"C", "Cm", 2},  {"C", "C7", 2},    {"Cm", "C", 2},   {"G", "A", 2},      {"", "C", 2},
        {"F#m", "F#", 1}, {"Bb", "B", 2},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(GerenciadorMusica::custoSubstituicao(c.a, c.b), c.custo) << c.a << " -> " << c.b;
    }
}

TEST(SequenciaEdicaoTest, ExemplosDaRealinhacao) {
    struct Passo {
        int posicao;
        int tipo;
        std::string nome;
    };
    struct Caso {
        Nomes origem;
        Nomes destino;
        double custo;
        std::vector<Passo> passos;
    };
    const std::vector<Caso> casos = {
        {{"C", "G"}, {"C", "G"}, 0, {}},
        {{}, {}, 0, {}},
        {{"C", "G"}, {"C", "Am", "G"}, 4, {{0, 1, "Am"}}},
        {{"C", "G7"}, {"C", "G"}, 2, {{1, 2, "G"}}},
        {{"Am7", "D"}, {"Am", "D"}, 1, {{0, 2, "Am"}}},
        {{"C", "D", "E"}, {"D", "E"}, 4, {{0, 0, ""}}},
        {{}, {"C", "G"}, 8, {{-1, 1, "C"}, {-1, 1, "G"}}},
        {{"C", "G"}, {}, 8, {{0, 0, ""}, {1, 0, ""}}},
        // Equal choices: an insertion goes after the matching chord, a removal takes the later one.
        {{"C"}, {"C", "C"}, 4, {{0, 1, "C"}}},
        {{"C", "C"}, {"C"}, 4, {{1, 0, ""}}},
        // A replacement and an insertion at one position keep the target's order.
        {{"C"}, {"D", "E"}, 6, {{0, 2, "D"}, {0, 1, "E"}}},
    };
    for (const Caso& c : casos) {
        const SequenciaEdicao seq = GerenciadorMusica::calcularSequenciaEdicao(c.origem, c.destino);
        SCOPED_TRACE(testing::PrintToString(c.origem) + " -> " + testing::PrintToString(c.destino));
        EXPECT_EQ(seq.getCusto(), c.custo);
        const std::vector<PassoEdicao> passos = seq.getPassos();
        ASSERT_EQ(passos.size(), c.passos.size());
        for (size_t k = 0; k < passos.size(); ++k) {
            EXPECT_EQ(passos[k].getPosicao(), c.passos[k].posicao) << k;
            EXPECT_EQ(passos[k].getTipo(), c.passos[k].tipo) << k;
            EXPECT_EQ(passos[k].getNome(), c.passos[k].nome) << k;
        }
    }
}

// Every pair of short lists over names that exercise all three replacement costs: the script is
// as cheap as the best of all scripts, its steps add up to its cost, it is ordered by position,
// and carrying it out on the source gives the target.
TEST(SequenciaEdicaoTest, IgualAoMelhorDeTodosOsRoteirosEmListasCurtas) {
    const std::vector<Nomes> listas = todasListas({"C", "Cm", "Am", "Am7", "G"}, 3);
    for (const Nomes& origem : listas) {
        for (const Nomes& destino : listas) {
            const SequenciaEdicao seq = GerenciadorMusica::calcularSequenciaEdicao(origem, destino);
            const std::string caso = testing::PrintToString(origem) + " -> " + testing::PrintToString(destino);
            ASSERT_EQ(seq.getCusto(), custoMinimoForcaBruta(origem, 0, destino, 0)) << caso;
            ASSERT_EQ(custoPassos(origem, seq), seq.getCusto()) << caso;
            ASSERT_EQ(aplicar(origem, seq), destino) << caso;
            const std::vector<PassoEdicao> passos = seq.getPassos();
            ASSERT_TRUE(std::is_sorted(passos.begin(), passos.end(),
                                       [](const PassoEdicao& a, const PassoEdicao& b) { return a.getPosicao() < b.getPosicao(); }))
                << caso;
        }
    }
}
