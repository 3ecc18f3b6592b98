/*
 * Exposes a string instrument through the interchange instrument interface by forwarding each
 * query to the InstrumentoCordas member built from the one passed in; only the volume is not
 * forwarded and is always kVolume.
 */
#pragma once

#include "converter/IInstrumento.h"
#include "instruments/InstrumentoCordas.h"

// A string instrument seen as an interchange instrument, at full volume.
class InstrumentoFretwyn : public IInstrumento {
public:
    // 127 is the top of the MIDI volume range.
    static constexpr int kVolume = 127;

    explicit InstrumentoFretwyn(const InstrumentoCordas& instrumento) : instrumento_(instrumento) {}

    std::string getNome() const override { return instrumento_.getName(); }
    std::string getDescricao() const override { return instrumento_.getDescricao(); }
    int getNumeroCordas() const override { return instrumento_.getNumeroCordas(); }
    int getNumeroCasas() const override { return instrumento_.getNumeroCasas(); }
    int getDistancia() const override { return instrumento_.getDistancia(); }
    int getSom() const override { return instrumento_.getSom(); }
    int getVolume() const override { return kVolume; }
    std::vector<int> getAfinacao() const override { return instrumento_.getAfinacao(); }

private:
    InstrumentoCordas instrumento_;
};
