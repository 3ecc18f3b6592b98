#pragma once

#include "converter/MusicConverterGP.h"

// The converter of Guitar Pro 3 files (".gp3").
class MusicConverterGP3 : public MusicConverterGP {
public:
    bool salvar(const std::string& caminho) override;
    std::string getExtensoes() const override { return ".gp3"; }

protected:
    MusicaGP4 lerArquivo(const std::string& caminho) override;
};
