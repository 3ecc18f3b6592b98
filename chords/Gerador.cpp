/*
 * Turns a chord code into pitch classes and hands them to the virtual gerar of the concrete
 * generator. Especialista supplies the root, bass, name and which degrees the code holds. The
 * third, fifth and seventh are each picked from the first degree present in a fixed test order.
 * The extra tones come from the kTensoes table.
 */
#include "chords/Gerador.h"

#include <array>
#include <utility>

#include "chords/Especialista.h"

namespace {

// Further tones: the degree and the semitones above the root it stands for.
constexpr std::array<std::pair<int, int>, 11> kTensoes{{{0, 13},
                                                        {1, 14},
                                                        {4, 5},
                                                        {8, 9},
                                                        {11, 13},
                                                        {12, 14},
                                                        {13, 15},
                                                        {15, 17},
                                                        {16, 18},
                                                        {18, 20},
                                                        {19, 21}}};

} // namespace

int Gerador::getClasseNota(int nota) {
    // The double modulo keeps negative numbers in range: -1 gives ((-1 % 12) + 12) % 12 = 11,
    // while 24 gives 0, which is returned as 12.
    const int resto = ((nota % 12) + 12) % 12;
    return resto == 0 ? 12 : resto;
}

int Gerador::getSemitom(int indice) {
    return getClasseNota(Especialista::getInstance().getSemitom(indice));
}

ColecaoPtr<PosicaoHarmonica> Gerador::gerar(int codigo) {
    const Especialista& e = Especialista::getInstance();
    const auto tem = [&](int grau) { return e.temGrau(codigo, grau); };
    const int raiz = e.getIndiceRaiz(codigo);
    const int indiceBaixo = e.getBaixo(codigo);
    const int tonica = getSemitom(raiz);
    const int baixo = getSemitom(indiceBaixo == -1 ? raiz : indiceBaixo);

    // Each value is in semitones above the root and is 0 when none of the tested degrees is
    // present. A third of 0 later passes getClasseNota(tonica + 0), which is the root itself, as
    // the header asks.
    const int terca = tem(2) ? 3 : (tem(3) || tem(14)) ? 4 : 0;
    const int quinta = tem(5) ? 6 : (tem(6) || tem(17)) ? 7 : tem(7) ? 8 : 0;
    const int setima = (tem(9) || tem(20)) ? 10 : (tem(10) || tem(21)) ? 11 : tem(8) ? 9 : 0;

    std::vector<int> tensoes;
    // Each table pair whose degree the code holds adds one pitch class, in table order: root 12
    // with 14 semitones gives getClasseNota(26) = 2.
    for (const auto& [grau, semitons] : kTensoes)
        if (tem(grau))
            tensoes.push_back(getClasseNota(tonica + semitons));

    // Only the seventh is sent as 0 when it is absent; the third and fifth fall back to the root.
    return gerar(e.getNome(codigo), tonica, getClasseNota(tonica + terca), getClasseNota(tonica + quinta),
                 setima > 0 ? getClasseNota(tonica + setima) : 0, baixo, tensoes);
}
