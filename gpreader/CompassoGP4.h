/*
 * Holds one measure header: the repeat marks, time signature, repeat count, alternative ending,
 * key type, marker and the measure's number. The reader sets only the fields whose flag bit is on
 * in the header's flag byte. Every other field keeps its default of false, 0 or an empty marker.
 */
#pragma once

#include <string>

#include "gpreader/CorRGB.h"

// A measure header. A time signature that the header does not carry stays 0: it is not
// carried over from the measure before.
class CompassoGP4 {
public:
    bool isInicioRepeticao() const { return inicioRepeticao_; }
    void setInicioRepeticao(bool inicio) { inicioRepeticao_ = inicio; }
    bool isBarraDupla() const { return barraDupla_; }
    void setBarraDupla(bool barraDupla) { barraDupla_ = barraDupla; }
    int getNumerador() const { return numerador_; }
    void setNumerador(int numerador) { numerador_ = numerador; }
    int getDenominador() const { return denominador_; }
    void setDenominador(int denominador) { denominador_ = denominador; }
    // Stays 0 unless the header's repeat-count flag is set; the value is the signed byte read from
    // the file.
    int getNumeroRepeticoes() const { return numeroRepeticoes_; }
    void setNumeroRepeticoes(int repeticoes) { numeroRepeticoes_ = repeticoes; }
    int getFinalAlternativo() const { return finalAlternativo_; }
    void setFinalAlternativo(int finalAlternativo) { finalAlternativo_ = finalAlternativo; }
    // Only the second byte of the header's key pair lands here; the byte before it is read and
    // dropped.
    int getTipoTonalidade() const { return tipoTonalidade_; }
    void setTipoTonalidade(int tipo) { tipoTonalidade_ = tipo; }
    // Measures are numbered from 1 in file order, so the first header gets 1.
    int getNumero() const { return numero_; }
    void setNumero(int numero) { numero_ = numero; }
    const std::string& getNomeMarcador() const { return nomeMarcador_; }
    void setNomeMarcador(std::string nome) { nomeMarcador_ = std::move(nome); }
    const CorRGB& getCorMarcador() const { return corMarcador_; }
    void setCorMarcador(const CorRGB& cor) { corMarcador_ = cor; }

private:
    bool inicioRepeticao_ = false;
    bool barraDupla_ = false;
    int numerador_ = 0;
    int denominador_ = 0;
    int numeroRepeticoes_ = 0;
    int finalAlternativo_ = 0;
    int tipoTonalidade_ = 0;
    int numero_ = 0;
    // With no marker flag the name stays empty and the colour stays all 0.
    std::string nomeMarcador_;
    CorRGB corMarcador_;
};
