#pragma once

#include <string>
#include <vector>

#include "chords/Acorde.h"
#include "chords/AcordeComposto.h"
#include "chords/PosicaoHarmonica.h"
#include "foundation/ColecaoPtr.h"

// The chord dictionary: named chords, each with its voicings, and the list of their names at the
// same indexes. Loaded once; afterwards only the chord manager adds to it (chords it generated,
// further voicings) and takes back a chord it has just added.
class BaseAcordes {
public:
    BaseAcordes() = default;
    BaseAcordes(const BaseAcordes&) = delete;
    BaseAcordes& operator=(const BaseAcordes&) = delete;
    ~BaseAcordes() = default;

    virtual void carregarBase(const std::string& caminho) = 0;

    // In dictionary order after a load.
    const std::vector<std::string>& getNomesAcordes() const { return nomes; }
    int getNumeroAcordes() const { return acordes.size(); }
    // The number of distinct names the last load read.
    unsigned getContador() const { return contador; }

    // The dictionary's own chord, lent; OutOfBoundsException outside 0 .. size - 1.
    AcordeComposto* getAcorde(int indice) const;
    // Adds a copy of posicao to the voicings of the chord at indice.
    void adicionarPosicao(int indice, const PosicaoHarmonica* posicao);
    // Appends a copy of acorde and its name; nothing is re-sorted.
    void adicionarAcorde(const AcordeComposto* acorde);
    void removerAcorde(int indice);

    // The index of the name, letter case ignored, or -1. A name that differs only in case is
    // taken for another chord when both names parse and give different chords ("CM7" is not
    // "Cm7"): case is ignored only where it cannot change the chord.
    int procurarNome(const std::string& nome) const;

    // Dictionary order: a natural root before its sharp and flat forms, then byte by byte with
    // bytes taken as signed, a prefix first. Negative, zero or positive.
    static int compararNomes(const std::string& a, const std::string& b);
    static bool nomesIguaisSemCaixa(const std::string& a, const std::string& b);

protected:
    // Sorts chords and names together into dictionary order.
    void ordenar();
    void limpar();
    // A new chord of one voicing, or a further voicing of the chord already under that name.
    void acrescentarLido(const std::string& nome, const PosicaoHarmonica& posicao);

private:
    ColecaoPtr<Acorde> acordes;
    std::vector<std::string> nomes;
    unsigned contador = 0;
};
