/*
 * Holds the instrument part of a track header: kind flags, string and fret counts, capo, tuning
 * and name, as plain fields with no checks. The tuning vector and the string count are set apart,
 * so nothing here keeps the vector's length equal to the count. TrackGP4 stores it and takes its
 * name when the track has none of its own. Every count starts at zero and the tuning starts empty.
 */
#pragma once

#include <string>
#include <vector>

// The instrument part of a track header.
class InstrumentoGP4 {
public:
    bool isBateria() const { return bateria_; }
    void setBateria(bool bateria) { bateria_ = bateria; }
    bool isDozeCordas() const { return dozeCordas_; }
    void setDozeCordas(bool dozeCordas) { dozeCordas_ = dozeCordas; }
    bool isBanjo() const { return banjo_; }
    void setBanjo(bool banjo) { banjo_ = banjo; }
    int getNumeroCordas() const { return numeroCordas_; }
    void setNumeroCordas(int numero) { numeroCordas_ = numero; }
    int getNumeroTrastes() const { return numeroTrastes_; }
    void setNumeroTrastes(int numero) { numeroTrastes_ = numero; }
    int getCapo() const { return capo_; }
    void setCapo(int capo) { capo_ = capo; }
    // One MIDI note per string, the highest string first, as the file lists them.
    const std::vector<int>& getAfinacao() const { return afinacao_; }
    void setAfinacao(std::vector<int> afinacao) { afinacao_ = std::move(afinacao); }
    const std::string& getNome() const { return nome_; }
    void setNome(std::string nome) { nome_ = std::move(nome); }

private:
    bool bateria_ = false;
    bool dozeCordas_ = false;
    bool banjo_ = false;
    int numeroCordas_ = 0;
    int numeroTrastes_ = 0;
    int capo_ = 0;
    std::vector<int> afinacao_;
    std::string nome_;
};
