/*
 * Holds the effects the reader finds on one beat: three playing-style flags, a tremolo-bar shape,
 * two stroke values, a rasgueado flag and a pick-stroke value. Each field keeps its default until
 * a flag bit in the beat's effect bytes says its data is present.
 */
#pragma once

#include <cstdint>

#include "gpreader/BendGP4.h"

// The effects of a beat.
class EfeitoBatida {
public:
    // The reader sets at most one of these three, from a single type byte whose values 1, 2 and 3
    // pick one; any other value leaves all three false.
    bool isTapping() const { return tapping_; }
    void setTapping(bool valor) { tapping_ = valor; }
    bool isSlapping() const { return slapping_; }
    void setSlapping(bool valor) { slapping_ = valor; }
    bool isPopping() const { return popping_; }
    void setPopping(bool valor) { popping_ = valor; }
    // With no tremolo-bar flag this stays a default BendGP4: type 0, value 0 and no points.
    const BendGP4& getTremoloBar() const { return tremoloBar_; }
    void setTremoloBar(const BendGP4& bend) { tremoloBar_ = bend; }
    int8_t getPrimeiroStroke() const { return primeiroStroke_; }
    void setPrimeiroStroke(int8_t valor) { primeiroStroke_ = valor; }
    int8_t getSegundoStroke() const { return segundoStroke_; }
    void setSegundoStroke(int8_t valor) { segundoStroke_ = valor; }
    bool isRasgueado() const { return rasgueado_; }
    void setRasgueado(bool valor) { rasgueado_ = valor; }
    int8_t getPickStroke() const { return pickStroke_; }
    void setPickStroke(int8_t valor) { pickStroke_ = valor; }

private:
    bool tapping_ = false;
    bool slapping_ = false;
    bool popping_ = false;
    BendGP4 tremoloBar_;
    int8_t primeiroStroke_ = 0;
    int8_t segundoStroke_ = 0;
    bool rasgueado_ = false;
    int8_t pickStroke_ = 0;
};
