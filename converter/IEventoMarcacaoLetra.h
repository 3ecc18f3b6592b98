#pragma once

#include "converter/IEvento.h"

// The time of one lyric syllable: its line, first column and length.
class IEventoMarcacaoLetra : public virtual IEvento {
public:
    virtual int getLinha() const = 0;
    virtual int getInicio() const = 0;
    virtual int getTamanho() const = 0;
};
