#pragma once

#include <gtest/gtest.h>

#include "BytesGP.h"
#include "gpreader/GerenciadorPersistenciaGP3.h"
#include "gpreader/GerenciadorPersistenciaGP4.h"

// Feeds bytes to a reader so that one record at a time can be read and its length checked.
template <typename Leitor> class LeituraCom : public ::testing::Test {
protected:
    Leitor& com(const BytesGP& bytes) {
        dados_ = bytes.get();
        leitor_.iniciarLeitura(dados_);
        return leitor_;
    }
    std::size_t lidos() const { return leitor_.getPosicao(); }
    std::size_t restantes() const { return leitor_.getRestante(); }

private:
    Leitor leitor_;
    std::vector<uint8_t> dados_;
};

using LeituraGP = LeituraCom<GerenciadorPersistenciaGP4>;
using LeituraGP3 = LeituraCom<GerenciadorPersistenciaGP3>;
