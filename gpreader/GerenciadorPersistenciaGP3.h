#pragma once

#include "gpreader/GerenciadorPersistenciaGP.h"

// The Guitar Pro 3 reader: the Guitar Pro 4 layout with its own key, no lyrics or octave, and
// its own beat effects, mix table changes, chord diagrams and note effects.
class GerenciadorPersistenciaGP3 : public GerenciadorPersistenciaGP {
public:
    // The process-wide reader, created on first use.
    static GerenciadorPersistenciaGP3& getInstance();

    GerenciadorPersistenciaGP3() = default;
    ~GerenciadorPersistenciaGP3() override;

    bool verificarVersao(const std::string& versao) override;
    int lerOitava() override;
    int lerTonalidade() override;
    LetraGP4 lerLetra() override;
    EfeitoBatida lerEfeitoBatida() override;
    MixTableChange lerMixTableChange() override;
    AcordeGP4 lerAcorde() override;
    EfeitoNota lerEfeitoNota() override;
};
