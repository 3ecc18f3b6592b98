/*
 * Holds one note as read: fret, string, duration, dynamic, tuplet, left-hand finger, flags and its
 * effects, with getters and setters and no checks. It implements Nota so the right-hand fingering
 * can read the string and replace dedo_ through that interface. The left-hand finger is a separate
 * field that the interface never touches. EfeitoNota is kept by value, so copying a note copies
 * its effects.
 */
#pragma once

#include <cstdint>

#include "gpreader/EfeitoNota.h"
#include "gpreader/Nota.h"

// A note of a beat, with the values the file gives it.
class NotaGP4 final : public Nota {
public:
    // Equals the reader's kDinamicaMaxima; a note starts at it unless a dynamic is set.
    static constexpr int8_t kDinamicaPadrao = 8;
    static constexpr int kSemCorda = -1;

    // The copy operations are public here, while Nota keeps its own protected.
    NotaGP4() = default;
    NotaGP4(const NotaGP4&) = default;
    NotaGP4& operator=(const NotaGP4&) = default;
    ~NotaGP4() = default;

    // 0 for the lowest of six strings up to 5 for the highest; -1 while none is assigned.
    int getCorda() const override { return corda_; }
    void setCorda(int corda) { corda_ = corda; }
    // The right-hand finger.
    void setDedo(int dedo) override { dedo_ = dedo; }
    int getDedo() const override { return dedo_; }

    int8_t getDuracao() const { return duracao_; }
    void setDuracao(int8_t duracao) { duracao_ = duracao; }
    int getPosicao() const { return posicao_; }
    void setPosicao(int posicao) { posicao_ = posicao; }
    int getDedoEsquerdo() const { return dedoEsquerdo_; }
    void setDedoEsquerdo(int dedo) { dedoEsquerdo_ = dedo; }
    bool isAcentuada() const { return acentuada_; }
    void setAcentuada(bool valor) { acentuada_ = valor; }
    bool isPontuada() const { return pontuada_; }
    void setPontuada(bool valor) { pontuada_ = valor; }
    const EfeitoNota& getEfeito() const { return efeito_; }
    void setEfeito(const EfeitoNota& efeito) { efeito_ = efeito; }
    bool isFantasma() const { return fantasma_; }
    void setFantasma(bool valor) { fantasma_ = valor; }
    bool isLigada() const { return ligada_; }
    void setLigada(bool valor) { ligada_ = valor; }
    bool isMorta() const { return morta_; }
    void setMorta(bool valor) { morta_ = valor; }
    int getTupla() const { return tupla_; }
    void setTupla(int tupla) { tupla_ = tupla; }
    int8_t getDinamica() const { return dinamica_; }
    void setDinamica(int8_t dinamica) { dinamica_ = dinamica; }
    int getTraste() const { return traste_; }
    void setTraste(int traste) { traste_ = traste; }

private:
    int8_t duracao_ = 0;
    int posicao_ = 0;
    int dedoEsquerdo_ = 0;
    int dedo_ = 0;
    bool acentuada_ = false;
    bool pontuada_ = false;
    EfeitoNota efeito_;
    bool fantasma_ = false;
    bool ligada_ = false;
    bool morta_ = false;
    int tupla_ = 0;
    int8_t dinamica_ = kDinamicaPadrao;
    int traste_ = 0;
    int corda_ = kSemCorda;
};
