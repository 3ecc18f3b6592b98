#pragma once

#include "converter/IEventoSoloOff.h"
#include "converter/SoloFretwyn.h"

// The end of a solo note.
class SoloOffFretwyn : public SoloFretwyn, public IEventoSoloOff {
public:
    using SoloFretwyn::SoloFretwyn;
};
