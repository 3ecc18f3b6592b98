#pragma once

#include <cstdint>
#include <string>

#include "chords/Acorde.h"

// A chord symbol together with the way it is played: the abstract voicing. Every voicing has a
// 64-bit key that identifies how it is played; two voicings are equal when their keys are.
class PosicaoHarmonica : public Acorde {
public:
    PosicaoHarmonica() = default;
    explicit PosicaoHarmonica(const std::string& nome) : Acorde(nome) {}
    ~PosicaoHarmonica() override = default;

    std::unique_ptr<Acorde> clonar() const override = 0;
    bool equals(const Acorde& outro) const override = 0;
    void copiar(const Acorde& outro) override = 0;
    bool operator==(const Acorde& outro) const override = 0;
    bool operator!=(const Acorde& outro) const override = 0;
    bool operator<(const Acorde& outro) const override = 0;
    virtual int64_t getChave() const = 0;

protected:
    PosicaoHarmonica(const PosicaoHarmonica&) = default;
    PosicaoHarmonica& operator=(const PosicaoHarmonica&) = default;
};
