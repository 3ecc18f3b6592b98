#pragma once

#include <vector>

// The left-hand fingerings of one shape on the current instrument. A shape holds one value per
// string (-1 not played, 0 open, 1.. the fret pressed); a fingering one finger per string (0 none,
// 1 index .. 4 little). Fingers rise along the neck from the lowest fret up, except that the index
// may lie across several strings of the lowest fret as a barre. Fingerings the hand cannot reach
// are dropped and the rest are ordered cheapest first; of equal costs, the one found first.
class Fingering {
public:
    // Reads the current instrument's strings and frets; a shape of another length is refused
    // (IllegalArgumentException).
    explicit Fingering(const std::vector<int>& casas);

    const std::vector<std::vector<int>>& getDedilhados() const { return dedilhados; }
    bool isPestana() const { return pestana; }

    // The cost of a fingering of the shape: the frets each used finger strays from lying one
    // fret per finger above the previous used finger.
    static int calcularCusto(const std::vector<int>& casas, const std::vector<int>& dedos);

private:
    struct Nota {
        int casa;
        int corda;
    };

    bool temPestana(const std::vector<int>& casas) const;
    int contarCasas(const std::vector<int>& casas) const;
    std::vector<Nota> ordenarCordas(const std::vector<int>& casas) const;
    void atribuirDedos(const std::vector<Nota>& notas, std::size_t profundidade, int menorDedo,
                       std::vector<int>& dedos);
    void removerPestanasInvalidas(const std::vector<int>& casas);
    void removerAberturas(const std::vector<int>& casas);
    void ordenarPorCusto(const std::vector<int>& casas);

    std::vector<std::vector<int>> dedilhados;
    bool pestana = false;
    int casaLimite = 0;
    int ultimaCorda = -1;
    int numCordas = 0;
};
