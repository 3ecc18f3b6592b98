/*
 * Gives the shared Guitar Pro 4 reader, built on first use.
 */
#include "gpreader/GerenciadorPersistenciaGP4.h"

GerenciadorPersistenciaGP4& GerenciadorPersistenciaGP4::getInstance() {
    static GerenciadorPersistenciaGP4 instancia;
    return instancia;
}

GerenciadorPersistenciaGP4::~GerenciadorPersistenciaGP4() = default;
