/*
 * Holds a grace note's fret and three one-byte codes (dynamic, transition and duration) as fields
 * starting at zero; nothing here checks a range, and the Guitar Pro 3 note effects hand it to
 * EfeitoNota.
 */
#pragma once

#include <cstdint>

// The grace note played before a note.
class GraceNote {
public:
    int getTraste() const { return traste_; }
    void setTraste(int traste) { traste_ = traste; }
    uint8_t getDinamica() const { return dinamica_; }
    void setDinamica(uint8_t dinamica) { dinamica_ = dinamica; }
    uint8_t getTransicao() const { return transicao_; }
    void setTransicao(uint8_t transicao) { transicao_ = transicao; }
    uint8_t getDuracao() const { return duracao_; }
    void setDuracao(uint8_t duracao) { duracao_ = duracao; }

private:
    int traste_ = 0;
    uint8_t dinamica_ = 0;
    uint8_t transicao_ = 0;
    uint8_t duracao_ = 0;
};
