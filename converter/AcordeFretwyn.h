#pragma once

#include <vector>

#include "chords/PosicaoHarmonicaInstrumentoCordas.h"
#include "converter/IEventoAcorde.h"
#include "song/EventoAcorde.h"
#include "song/Instante.h"

// A chord of a song seen as an interchange chord: the voicing rebuilt from its name and key, at
// the first tick of its position, with a right-hand finger for every played string.
class AcordeFretwyn : public IEventoAcorde {
public:
    AcordeFretwyn(Instante instante, const PosicaoHarmonicaInstrumentoCordas& posicao);

    int getInstante() const override;
    std::string getNome() const override;
    // OutOfBoundsException for a string outside the voicing.
    int getCasa(int corda) const override;
    // -1 for a finger below 0 or above 5.
    int getDedo(int corda) const override;
    // The right-hand finger of the string (1 to 5), -1 when it has none.
    int getValorCorda(int corda) const override;
    int getNumeroCordas() const override;

private:
    void verificar(int corda, const char* metodo) const;

    EventoAcorde evento_;
    PosicaoHarmonicaInstrumentoCordas posicao_;
    std::vector<int> dedosMaoDireita_;
};
