#pragma once

#include "gpreader/GerenciadorPersistenciaGP.h"

// The Guitar Pro 4 reader: the base layout as it stands.
class GerenciadorPersistenciaGP4 : public GerenciadorPersistenciaGP {
public:
    // The process-wide reader, created on first use.
    static GerenciadorPersistenciaGP4& getInstance();

    GerenciadorPersistenciaGP4() = default;
    ~GerenciadorPersistenciaGP4() override;
};
