#pragma once

#include <memory>
#include <string>

#include "chords/Acorde.h"
#include "chords/PosicaoHarmonica.h"
#include "foundation/ColecaoPtr.h"

// A chord of the chord dictionary: a symbol with its own voicings.
class AcordeComposto : public Acorde {
public:
    AcordeComposto() = default;
    AcordeComposto(const std::string& nome, const ColecaoPtr<PosicaoHarmonica>& posicoes);
    AcordeComposto(const AcordeComposto& outro) = default;
    AcordeComposto& operator=(const AcordeComposto& outro) = default;
    ~AcordeComposto() override = default;

    // A deep copy, voicings included. The inherited copiar copies the symbol only.
    std::unique_ptr<Acorde> clonar() const override;
    // The symbol and a deep copy of the other's voicings.
    void copiarComposto(const AcordeComposto& outro);

    ColecaoPtr<PosicaoHarmonica>& getPosicoes() { return posicoes; }
    const ColecaoPtr<PosicaoHarmonica>& getPosicoes() const { return posicoes; }

private:
    ColecaoPtr<PosicaoHarmonica> posicoes;
};
