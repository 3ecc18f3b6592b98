#pragma once

#include "converter/MusicConverterGP.h"

// The converter of Guitar Pro 4 files (".gp4").
class MusicConverterGP4 : public MusicConverterGP {
public:
    bool salvar(const std::string& caminho) override;
    std::string getExtensoes() const override { return ".gp4"; }

protected:
    MusicaGP4 lerArquivo(const std::string& caminho) override;
};
