#pragma once

#include <string>
#include <vector>

#include "chords/PosicaoHarmonica.h"
#include "foundation/ColecaoPtr.h"

// Finds the voicings of a chord. Pitch classes run from 1 to 12, C being 12.
class Gerador {
public:
    virtual ~Gerador() = default;

    // The voicings of a chord code; the caller owns them.
    ColecaoPtr<PosicaoHarmonica> gerar(int codigo);
    // terca and quinta equal tonica when the chord has none; setima is 0 when it has none; baixo
    // is the pitch class wanted lowest; tensoes the further tones, any number of them.
    virtual ColecaoPtr<PosicaoHarmonica> gerar(const std::string& nome, int tonica, int terca, int quinta,
                                               int setima, int baixo, const std::vector<int>& tensoes) = 0;

    // The pitch class of a note number, 1..12.
    static int getClasseNota(int nota);
    // The pitch class of a note name index 0..16 (OutOfBoundsException outside).
    static int getSemitom(int indice);
};
