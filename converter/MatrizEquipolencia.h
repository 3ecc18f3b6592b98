#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "converter/GrafoEquipolencia.h"

// The distances between runs of a sequence of n elements with lengths 0 to l - 1. A pair of runs
// is kept by its later start and the two lengths; the pairs of every earlier start share that
// place, and it holds the one written last. The comparison finishes every pair of an earlier start
// before it moves to the next, so the table grows with n × l × l instead of with the square of the
// sequence.
class MatrizEquipolencia : public GrafoEquipolencia {
public:
    // A distance that the table does not hold (its place was taken by another earlier start).
    static constexpr int kAusente = -1;

    MatrizEquipolencia(int n, int l, int custoRemocao);

    // Between an empty run and a run of length k: k × the deletion cost (0 for two empty runs).
    int getDistancia(const SubSequencia& a, const SubSequencia& b) const override;
    void setDistancia(const SubSequencia& a, const SubSequencia& b, int distancia) override;
    // One line "(start,length) (start,length) distance" per pair of the current earlier start.
    std::string getTexto() const override;

    // How many distances the table can hold at once.
    std::size_t getCapacidade() const { return distancias_.size(); }

    // The comparison's own access: the distances of (inicio, i) against (t, j) for j = 0 to l - 1,
    // for the current earlier start. Length 0 holds the deletion costs.
    void selecionarInicio(int inicio) { inicio_ = inicio; }
    const int* linha(int t, int i) const { return &distancias_[indice(t, i, 0)]; }
    // The caller writes lengths 1 to jMaximo.
    int* linhaGravavel(int t, int i, int jMaximo) {
        std::size_t k = indice(t, i, 0);
        std::fill_n(donos_.begin() + static_cast<std::ptrdiff_t>(k) + 1, jMaximo, inicio_);
        return &distancias_[k];
    }

private:
    std::size_t indice(int t, int i, int j) const {
        return (static_cast<std::size_t>(t) * static_cast<std::size_t>(l_) + static_cast<std::size_t>(i)) *
                   static_cast<std::size_t>(l_) +
               static_cast<std::size_t>(j);
    }
    // Orders the pair by start and checks it; false when it is outside the table.
    bool ordenar(const SubSequencia& a, const SubSequencia& b, SubSequencia& primeira, SubSequencia& segunda) const;

    int n_;
    int l_;
    int custoRemocao_;
    int inicio_ = -1;
    std::vector<int> distancias_;
    // The earlier start each distance was written for.
    std::vector<int> donos_;
};
