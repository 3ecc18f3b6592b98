#pragma once

// The settings of a comparison of runs.
class ConfiguracaoComparador {
public:
    ConfiguracaoComparador(int tamanhoMaximo, int tamanhoMinimoPrototipo, int sobreposicao, int custoRemocao,
                           int custoInsercao, int repeticoesMinimas, double limiarSimilaridade, int parametro)
        : tamanhoMaximo(tamanhoMaximo), tamanhoMinimoPrototipo(tamanhoMinimoPrototipo), sobreposicao(sobreposicao),
          custoRemocao(custoRemocao), custoInsercao(custoInsercao), repeticoesMinimas(repeticoesMinimas),
          limiarSimilaridade(limiarSimilaridade), parametro(parametro) {}

    // Runs of length 1 to tamanhoMaximo - 1 are compared.
    int tamanhoMaximo;
    int tamanhoMinimoPrototipo;
    // How far a later run may reach back into the earlier one.
    int sobreposicao;
    int custoRemocao;
    int custoInsercao;
    int repeticoesMinimas;
    // 1 - distance / (the cost of deleting one run and inserting the other) must reach it.
    double limiarSimilaridade;
    // Given by the caller; the comparison does not read it.
    int parametro;
};
