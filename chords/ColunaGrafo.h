#pragma once

#include <vector>

#include "chords/PosicaoHarmonica.h"
#include "foundation/ColecaoPtr.h"

// One group of solo notes that sound together: the positions that can play it and, for each,
// the price of choosing it after the best move into it.
struct ColunaGrafo {
    // The choice of one position of the column.
    struct Elemento {
        int indice = 0;   // the position, in posicoes
        int custo = 0;    // its own price plus the price of the best move into it
        int anterior = 0; // the position chosen in the previous column; unused in the first
    };

    // Pitches left pending from before the group when the column was made.
    std::vector<int> notasAnteriores;
    // Pitches of the notes that had started and not ended when the column was made; they go to
    // the price of the move into the next column.
    std::vector<int> notasSustentadas;
    // The input events the column places, as indexes into the passage it was built from.
    std::vector<int> eventos;
    ColecaoPtr<PosicaoHarmonica> posicoes;
    std::vector<Elemento> elementos;
};
