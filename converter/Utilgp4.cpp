/*
 * Maps Guitar Pro codes for durations, dynamics, keys and tuplet sizes to ticks, MIDI velocities
 * and key names through fixed tables. It also works out exact beat lengths in sub-ticks before
 * rounding them to ticks. Every table lookup goes through consultar, which shifts the code by the
 * table's lowest code and throws InvalidFileException for any code outside the table.
 */
#include "converter/Utilgp4.h"

#include <algorithm>
#include <array>

#include "foundation/DException.h"
#include "gpreader/BatidaGP4.h"

namespace {
// The code of the table's first entry: code -2 gives index 0, which is 192 ticks, and code 0 gives
// index 2, which is 48 ticks, one kTicksSeminima.
constexpr int kDuracaoMinima = -2;
constexpr std::array<int, 7> kDuracoes = {192, 96, 48, 24, 12, 6, 3};
constexpr std::array<int, 9> kVelocidades = {0, 16, 32, 48, 64, 79, 95, 111, 127};
constexpr int kTonalidadeMinima = -7;
constexpr std::array<const char*, 15> kTonalidades = {"Cb", "Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
                                                      "G",  "D",  "A",  "E",  "B",  "F#", "C#"};

[[noreturn]] void foraDaFaixa(const std::string& item, int valor) {
    InvalidFileException erro("Arquivo Guitar Pro inv\xE1lido: " + item + " fora da faixa (" +
                              std::to_string(valor) + ")");
    erro.addTrace("Utilgp4", item);
    throw erro;
}

template <typename Tabela> auto consultar(const Tabela& tabela, int valor, int minimo, const char* item) {
    const int indice = valor - minimo;
    if (indice < 0 || indice >= static_cast<int>(tabela.size())) {
        foraDaFaixa(item, valor);
    }
    return tabela[static_cast<std::size_t>(indice)];
}
} // namespace

namespace Utilgp4 {

int duracaoParaTicks(int codigo) {
    return consultar(kDuracoes, codigo, kDuracaoMinima, "dura\xE7\xE3o");
}

int dinamicaParaVelocidade(int dinamica) {
    return consultar(kVelocidades, dinamica, 0, "din\xE2mica");
}

std::string nomeTonalidade(int tonalidade) {
    return consultar(kTonalidades, tonalidade, kTonalidadeMinima, "tonalidade");
}

int normalTupla(int n) {
    if (n == 3) {
        return 2;
    }
    if (n >= 5 && n <= 7) {
        return 4;
    }
    if (n >= 9 && n <= 13) {
        return 8;
    }
    foraDaFaixa("tupla", n);
}

// Example: a dotted eighth (code 1, 24 ticks) in a triplet gives 24*360360 = 8648640, times 3/2 =
// 12972960, times 2/3 = 8648640 sub-ticks, and each division is exact.
int64_t duracaoBatida(const BatidaGP4& batida) {
    int64_t duracao = duracaoParaTicks(batida.getDuracao()) * kSubticksPorTick;
    if (batida.isPontuada()) {
        duracao = duracao * 3 / 2;
    }
    const int n = batida.getTupla();
    if (n > 1) {
        duracao = duracao * normalTupla(n) / n;
    }
    return duracao;
}

// Adding half a tick before the integer division rounds halves up for non-negative positions; for
// example, 540540 sub-ticks (1.5 ticks) becomes 720720/360360 = 2.
int paraTick(int64_t subticks) {
    return static_cast<int>((subticks + kSubticksPorTick / 2) / kSubticksPorTick);
}

int limitarMidi(int valor) {
    return std::clamp(valor, 0, 127);
}

} // namespace Utilgp4
