#pragma once

#include "foundation/AlteracaoListener.h"
#include "foundation/NotificadorProprio.h"
#include "song/ColecaoEventoSolo.h"

// The observable form of a solo. Its own operations report nothing: whoever changes the solo
// calls notificar. Changes it is told of are passed on unchanged.
class ColecaoEventoSoloNotify : public ColecaoEventoSolo, public NotificadorProprio, public AlteracaoListener {
public:
    ColecaoEventoSoloNotify() = default;
    ColecaoEventoSoloNotify(const ColecaoEventoSoloNotify& outra) = default;
    explicit ColecaoEventoSoloNotify(const ColecaoEventoSolo& outra) : ColecaoEventoSolo(outra) {}
    ColecaoEventoSoloNotify& operator=(const ColecaoEventoSoloNotify& outra) = default;
    using ColecaoEventoSolo::operator=;

    void alteracao(unsigned char tipo) override { notificar(tipo); }
};
