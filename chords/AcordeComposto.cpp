#include "chords/AcordeComposto.h"

AcordeComposto::AcordeComposto(const std::string& nome, const ColecaoPtr<PosicaoHarmonica>& posicoesDadas)
    : Acorde(nome), posicoes(posicoesDadas) {}

std::unique_ptr<Acorde> AcordeComposto::clonar() const {
    return std::make_unique<AcordeComposto>(*this);
}

void AcordeComposto::copiarComposto(const AcordeComposto& outro) {
    // The voicings first: when a copy fails, nothing has changed.
    posicoes = outro.getPosicoes();
    Acorde::copiar(outro);
}
