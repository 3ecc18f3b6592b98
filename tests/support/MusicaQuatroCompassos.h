#pragma once

#include <memory>
#include <string>
#include <vector>

#include "instruments/InstrumentoCordas.h"
#include "song/Musica.h"

// A song of four bars of 4/4 on the standard guitar: C, G, Am, F, one chord a bar in their
// common open and barre shapes, the shipped base's "Pop Rock" / "Groove" strum from bar 1 at
// tempo 100, and two syllable marks, at ticks 0 and 384 (the first beat of bar 3). Building it
// loads the English language, whose rhythm base a new song reads.
class MusicaQuatroCompassos {
public:
    static constexpr int andamento = 100;
    static constexpr int compassos = 4;
    static constexpr int ticksCompasso = 4 * 48;
    static constexpr int canal = 15;

    struct Acorde {
        std::string nome;
        // The notes the strum sounds: rows 5, 1, 2 and 3 take the strings of right-hand fingers
        // 5 (the thumb), 1, 2 and 3.
        std::vector<int> notasDedilhadas;
    };
    static const std::vector<Acorde>& acordes();
    static const InstrumentoCordas& violao();

    MusicaQuatroCompassos();

    Musica& musica() { return *musica_; }

private:
    std::unique_ptr<Musica> musica_;
};
