/*
 * Keeps the chord dictionary as two parallel lists, chords and their names, which every change
 * updates together so an index means the same chord in both. Loading code feeds records through
 * acrescentarLido, which merges a repeated name into its chord's voicings, then calls ordenar.
 * Lookups use procurarNome and sorting uses compararNomes.
 */
#include "chords/BaseAcordes.h"

#include <algorithm>
#include <numeric>

#include "chords/Especialista.h"
#include "foundation/DException.h"

namespace {

char minuscula(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The chord code of a name, or 0 when the grammar rejects it.
int codigoOuZero(const std::string& nome) {
    try {
        return Especialista::getInstance().getCodigo(nome);
    } catch (const DException&) {
        // Zero stands for a rejected name; procurarNome then lets letter case alone decide.
        return 0;
    }
}

} // namespace

AcordeComposto* BaseAcordes::getAcorde(int indice) const {
    // Every element is a dictionary chord: only adicionarAcorde and the loader add to the list.
    return static_cast<AcordeComposto*>(acordes.getElement(indice));
}

void BaseAcordes::adicionarPosicao(int indice, const PosicaoHarmonica* posicao) {
    getAcorde(indice)->getPosicoes().addElement(posicao);
}

void BaseAcordes::adicionarAcorde(const AcordeComposto* acorde) {
    acordes.addElement(acorde);
    nomes.push_back(acorde->getNome());
}

void BaseAcordes::removerAcorde(int indice) {
    acordes.removeElementAt(indice);
    nomes.erase(nomes.begin() + indice);
}

bool BaseAcordes::nomesIguaisSemCaixa(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return minuscula(x) == minuscula(y); });
}

int BaseAcordes::procurarNome(const std::string& nome) const {
    // The searched name is parsed at most once, and only when some listed name matches it ignoring
    // case.
    int codigoNome = -1; // not yet parsed
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (nomes[i] == nome)
            return static_cast<int>(i);
        if (!nomesIguaisSemCaixa(nomes[i], nome))
            continue;
        if (codigoNome == -1)
            codigoNome = codigoOuZero(nome);
        const int codigoListado = codigoOuZero(nomes[i]);
        // Example: "CM7" against a listed "Cm7" matches when case is ignored, but both parse to
        // different codes, so the search goes on. If either name fails to parse, the case-blind
        // match is accepted.
        if (codigoNome == 0 || codigoListado == 0 || codigoNome == codigoListado)
            return static_cast<int>(i);
    }
    return -1;
}

int BaseAcordes::compararNomes(const std::string& a, const std::string& b) {
    const auto acidente = [](char c) { return c == '#' || c == 'b'; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (i == 1) {
            if (acidente(a[i]) && !acidente(b[i]))
                return 1;
            if (!acidente(a[i]) && acidente(b[i]))
                return -1;
        }
        if (a[i] != b[i])
            return static_cast<signed char>(a[i]) - static_cast<signed char>(b[i]);
    }
    return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}

void BaseAcordes::ordenar() {
    std::vector<int> ordem(nomes.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // A stable sort of indexes keeps chords with equal names in the order they were added.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [this](int a, int b) { return compararNomes(nomes[a], nomes[b]) < 0; });
    // Chords and names move together, so an index stays the same chord's in both lists.
    ColecaoPtr<Acorde> ordenados;
    std::vector<std::string> nomesOrdenados;
    for (int i : ordem) {
        ordenados.addElement(acordes.getElement(i));
        nomesOrdenados.push_back(nomes[static_cast<std::size_t>(i)]);
    }
    acordes = std::move(ordenados);
    nomes = std::move(nomesOrdenados);
}

void BaseAcordes::limpar() {
    acordes.clear();
    nomes.clear();
    contador = 0;
}

void BaseAcordes::acrescentarLido(const std::string& nome, const PosicaoHarmonica& posicao) {
    const int indice = procurarNome(nome);
    if (indice >= 0) {
        adicionarPosicao(indice, &posicao);
        return;
    }
    ColecaoPtr<PosicaoHarmonica> posicoes;
    posicoes.addElement(&posicao);
    const AcordeComposto acorde(nome, posicoes);
    adicionarAcorde(&acorde);
    // contador counts names, not records: a further voicing of a known name returns above without
    // counting.
    ++contador;
}
