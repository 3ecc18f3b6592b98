/*
 * Sizes the distance table and seeds its deletion costs; reads and writes of a pair of runs go
 * through ordenar, and each written place is marked with the earlier start it belongs to.
 */
#include "converter/MatrizEquipolencia.h"

#include <algorithm>

#include "foundation/DException.h"

// Clamping keeps n at least 0 and l at least 1, so the table size below is never negative.
MatrizEquipolencia::MatrizEquipolencia(int n, int l, int custoRemocao)
    : n_(std::max(n, 0)), l_(std::max(l, 1)), custoRemocao_(custoRemocao) {
    std::size_t capacidade = static_cast<std::size_t>(n_) * static_cast<std::size_t>(l_) * static_cast<std::size_t>(l_);
    distancias_.assign(capacidade, 0);
    donos_.assign(capacidade, -1);
    // Against an empty run: the cost of deleting the other one.
    for (int t = 0; t < n_; ++t) {
        for (int k = 0; k < l_; ++k) {
            // With custoRemocao 2 and l 4, lengths 0 to 3 against an empty run cost 0, 2, 4 and 6.
            distancias_[indice(t, k, 0)] = k * custoRemocao_;
            distancias_[indice(t, 0, k)] = k * custoRemocao_;
        }
    }
}

bool MatrizEquipolencia::ordenar(const SubSequencia& a, const SubSequencia& b, SubSequencia& primeira,
                                 SubSequencia& segunda) const {
    for (const SubSequencia* s : {&a, &b}) {
        // An empty run may start at any index from 0 up; a run with length must start inside the
        // sequence and be shorter than l.
        if (s->tamanho < 0 || s->tamanho >= l_ || s->inicio < 0 || (s->tamanho > 0 && s->inicio >= n_)) {
            // The exception reports the length when the length is out of range, and otherwise the
            // start.
            throw OutOfBoundsException("Indice inv\xE1lido", s->tamanho < 0 || s->tamanho >= l_ ? s->tamanho : s->inicio,
                                       "MatrizEquipolencia", "getDistancia(SubSequencia, SubSequencia)");
        }
    }
    bool aPrimeiro = a.inicio <= b.inicio;
    primeira = aPrimeiro ? a : b;
    segunda = aPrimeiro ? b : a;
    return true;
}

int MatrizEquipolencia::getDistancia(const SubSequencia& a, const SubSequencia& b) const {
    SubSequencia primeira, segunda;
    ordenar(a, b, primeira, segunda);
    if (primeira.tamanho == 0 || segunda.tamanho == 0) {
        // An empty run against a run of length 3 with cost 2 gives 6, without reading the table.
        return (primeira.tamanho + segunda.tamanho) * custoRemocao_;
    }
    std::size_t k = indice(segunda.inicio, primeira.tamanho, segunda.tamanho);
    // For a=(2,3) and b=(5,1) the place is (5,3,1); it answers only while start 2 was the last to
    // write it.
    return donos_[k] == primeira.inicio ? distancias_[k] : kAusente;
}

void MatrizEquipolencia::setDistancia(const SubSequencia& a, const SubSequencia& b, int distancia) {
    SubSequencia primeira, segunda;
    ordenar(a, b, primeira, segunda);
    if (primeira.tamanho == 0 || segunda.tamanho == 0) {
        return; // fixed by the deletion cost
    }
    // Makes the earlier start current, which also changes what getTexto lists and what
    // linhaGravavel marks.
    selecionarInicio(primeira.inicio);
    std::size_t k = indice(segunda.inicio, primeira.tamanho, segunda.tamanho);
    distancias_[k] = distancia;
    donos_[k] = inicio_;
}

std::string MatrizEquipolencia::getTexto() const {
    std::string texto;
    if (inicio_ < 0) {
        return texto;
    }
    for (int t = 0; t < n_; ++t) {
        // Lengths start at 1, skipping the deletion costs the constructor seeded.
        for (int i = 1; i < l_; ++i) {
            for (int j = 1; j < l_; ++j) {
                std::size_t k = indice(t, i, j);
                if (donos_[k] == inicio_) {
                    texto += "(" + std::to_string(inicio_) + "," + std::to_string(i) + ") (" + std::to_string(t) + "," +
                             std::to_string(j) + ") " + std::to_string(distancias_[k]) + "\n";
                }
            }
        }
    }
    return texto;
}
