#pragma once

#include "converter/IEventoSoloOn.h"
#include "converter/SoloFretwyn.h"

// The start of a solo note, with its left-hand finger and intensity.
class SoloOnFretwyn : public SoloFretwyn, public IEventoSoloOn {
public:
    using SoloFretwyn::SoloFretwyn;
    int getDedo() const override;
    int getIntensidade() const override;
};
