/*
 * Checks a string instrument for equality and validity: operator== adds the name to
 * isAfinacaoIgual's shape comparison, and isValido tests the class's limits plus one tuning note
 * per string.
 */
#include "instruments/InstrumentoCordas.h"

#include <utility>

InstrumentoCordas::InstrumentoCordas(std::string nome, std::string descricao, int32_t numeroCordas,
                                     int32_t numeroCasas, int32_t distancia, int32_t som,
                                     std::vector<int32_t> afinacao, bool padrao)
    : nome_(std::move(nome)), descricao_(std::move(descricao)), numeroCordas_(numeroCordas),
      numeroCasas_(numeroCasas), distancia_(distancia), som_(som), afinacao_(std::move(afinacao)),
      padrao_(padrao) {}

bool InstrumentoCordas::operator==(const InstrumentoCordas& outro) const {
    // The sound always counts here (ignorarSom false), so two instruments that differ only in
    // General MIDI sound are unequal.
    return nome_ == outro.nome_ && isAfinacaoIgual(outro, false);
}

bool InstrumentoCordas::isAfinacaoIgual(const InstrumentoCordas& outro, bool ignorarSom) const {
    return numeroCordas_ == outro.numeroCordas_ && numeroCasas_ == outro.numeroCasas_ &&
           distancia_ == outro.distancia_ && (ignorarSom || som_ == outro.som_) &&
           afinacao_ == outro.afinacao_;
}

bool InstrumentoCordas::isValido() const {
    // som_ is not checked and distancia_ has only a lower bound; a 6-string instrument with 5
    // tuning notes fails on the size test alone.
    return numeroCordas_ >= kMinCordas && numeroCordas_ <= kMaxCordas && numeroCasas_ >= kMinCasas &&
           numeroCasas_ <= kMaxCasas && distancia_ >= kMinDistancia &&
           afinacao_.size() == static_cast<size_t>(numeroCordas_);
}
