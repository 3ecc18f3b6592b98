#pragma once

#include <string>
#include <vector>

#include "gpreader/CompassoTrackGP4.h"
#include "gpreader/CorRGB.h"
#include "gpreader/InstrumentoGP4.h"

// A track: its header and one entry of beats per measure header.
class TrackGP4 {
public:
    const std::string& getNome() const { return nome_; }
    void setNome(std::string nome) { nome_ = std::move(nome); }
    // MIDI channel and port as stored, both counted from 1.
    int getCanal() const { return canal_; }
    void setCanal(int canal) { canal_ = canal; }
    int getPorta() const { return porta_; }
    void setPorta(int porta) { porta_ = porta; }
    int getCanalEfeito() const { return canalEfeito_; }
    void setCanalEfeito(int canal) { canalEfeito_ = canal; }
    const CorRGB& getCor() const { return cor_; }
    void setCor(const CorRGB& cor) { cor_ = cor; }
    const InstrumentoGP4& getInstrumento() const { return instrumento_; }
    InstrumentoGP4& getInstrumento() { return instrumento_; }
    // A track without a name of its own takes the instrument part's name.
    void setInstrumento(const InstrumentoGP4& instrumento);
    const std::vector<CompassoTrackGP4>& getCompassos() const { return compassos_; }
    std::vector<CompassoTrackGP4>& getCompassos() { return compassos_; }
    void setCompassos(std::vector<CompassoTrackGP4> compassos) { compassos_ = std::move(compassos); }
    bool temAcordes() const { return temAcordes_; }
    void setTemAcordes(bool temAcordes) { temAcordes_ = temAcordes; }

private:
    std::string nome_;
    int canal_ = 0;
    int porta_ = 0;
    int canalEfeito_ = 0;
    CorRGB cor_;
    InstrumentoGP4 instrumento_;
    std::vector<CompassoTrackGP4> compassos_;
    bool temAcordes_ = false;
};
