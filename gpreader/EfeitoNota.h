/*
 * Holds the effects the reader finds on one note: a bend shape, a grace note, tremolo picking,
 * slide, harmonic, trill fret and period, and five plain flags. Fields that need data are filled
 * only when their flag bit is on in the note's two effect bytes. The five bools come from flag
 * bits alone and take no bytes.
 */
#pragma once

#include <cstdint>

#include "gpreader/BendGP4.h"
#include "gpreader/GraceNote.h"

// The effects of a note.
class EfeitoNota {
public:
    // A default BendGP4, with no points, when the note has no bend flag.
    const BendGP4& getBend() const { return bend_; }
    void setBend(const BendGP4& bend) { bend_ = bend; }
    const GraceNote& getGraceNote() const { return graceNote_; }
    void setGraceNote(const GraceNote& grace) { graceNote_ = grace; }
    // Read as an unsigned byte, while slide and harmonic below come from signed bytes, so a stored
    // 0xFF gives 255 here and -1 there.
    uint8_t getTremoloPicking() const { return tremoloPicking_; }
    void setTremoloPicking(uint8_t valor) { tremoloPicking_ = valor; }
    int8_t getSlide() const { return slide_; }
    void setSlide(int8_t valor) { slide_ = valor; }
    int8_t getHarmonico() const { return harmonico_; }
    void setHarmonico(int8_t valor) { harmonico_ = valor; }
    // The trill's fret and period are read as a pair of signed bytes, so either both are set or
    // both stay 0.
    int getTrillTraste() const { return trillTraste_; }
    void setTrillTraste(int valor) { trillTraste_ = valor; }
    int getTrillPeriodo() const { return trillPeriodo_; }
    void setTrillPeriodo(int valor) { trillPeriodo_ = valor; }
    // These five come straight from flag bits and never consume bytes from the file.
    bool isDeixarSoar() const { return deixarSoar_; }
    void setDeixarSoar(bool valor) { deixarSoar_ = valor; }
    bool isHammer() const { return hammer_; }
    void setHammer(bool valor) { hammer_ = valor; }
    bool isVibrato() const { return vibrato_; }
    void setVibrato(bool valor) { vibrato_ = valor; }
    bool isPalmMute() const { return palmMute_; }
    void setPalmMute(bool valor) { palmMute_ = valor; }
    bool isStaccato() const { return staccato_; }
    void setStaccato(bool valor) { staccato_ = valor; }

private:
    BendGP4 bend_;
    GraceNote graceNote_;
    uint8_t tremoloPicking_ = 0;
    int8_t slide_ = 0;
    int8_t harmonico_ = 0;
    int trillTraste_ = 0;
    int trillPeriodo_ = 0;
    bool deixarSoar_ = false;
    bool hammer_ = false;
    bool vibrato_ = false;
    bool palmMute_ = false;
    bool staccato_ = false;
};
