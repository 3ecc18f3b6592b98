#pragma once

#include <string>
#include <vector>

// The rules a chord shape must keep to be offered as a voicing. Fixed at construction.
class RestricaoAcordes {
public:
    // Which rule limits the strings that are not played.
    static constexpr int kModoBloco1 = 1;
    static constexpr int kModoBloco2 = 2;
    static constexpr int kModoMascaras = 3;
    // Indexes of getMaximoRepeticoes.
    static constexpr int kRepeticoesTonica = 0;
    static constexpr int kRepeticoesTerca = 1;
    static constexpr int kRepeticoesQuinta = 2;
    static constexpr int kRepeticoesSetimaETensoes = 4;

    RestricaoAcordes();

    bool isQuintaOpcional() const { return quintaOpcional; }
    bool isTercaOpcional() const { return tercaOpcional; }
    bool isUnissonoPermitido() const { return unissonoPermitido; }
    bool isSemitomPermitido() const { return semitomPermitido; }
    int getModoCordasAbafadas() const { return modoCordasAbafadas; }
    int getMinimoNotasDistintas() const { return minimoNotasDistintas; }
    // The most strings that may sound the root (0), the third (1), the fifth (2), and the seventh
    // or each further tone (4); index 3 is not used.
    int getMaximoRepeticoes(int indice) const;
    // Allowed patterns of strings not played: character i for string i, 'x' not played, 'o' sounding.
    std::vector<std::string> getMascaras() const { return mascaras; }
    static int getMinimoCordasSoando() { return 4; }

private:
    bool quintaOpcional = true;
    bool tercaOpcional = true;
    bool unissonoPermitido = true;
    bool semitomPermitido = true;
    int modoCordasAbafadas = kModoMascaras;
    int minimoNotasDistintas = 3;
    std::vector<int> maximoRepeticoes{3, 2, 2, -1, 1};
    std::vector<std::string> mascaras{"xxoooo", "xoxooo", "oxxooo", "xoooox",
                                      "oxooox", "ooooxx", "oooooo", "xooooo"};
};
