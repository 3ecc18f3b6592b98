#pragma once

#include "foundation/NotificadorProprio.h"
#include "song/Trilha.h"

// The observable form of a track: transposing it and setting its name, program or start slot
// report change kind 2; its other setters report nothing.
class TrilhaNotify : public Trilha, public NotificadorProprio {
public:
    static constexpr unsigned char ALTERACAO_CONTEUDO = 2;

    // Both draw a new id from the counter, then take the source's (and no listeners).
    explicit TrilhaNotify(const Trilha& outra);
    TrilhaNotify(const TrilhaNotify& outra);
    TrilhaNotify& operator=(const TrilhaNotify& outra) = default;
    using Trilha::operator=;

    void transpor(int n) override;
    void setNomeTrilha(const std::string& nome) override;
    void setNumInstrumento(int numInstrumento) override;
    void setInstanteInicio(Instante instante) override;
    // A TrilhaNotify without listeners.
    std::unique_ptr<Trilha> clonar() const override;
};
