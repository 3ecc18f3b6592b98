#pragma once

#include <string>
#include <vector>

// The string instrument of a converted song.
class IInstrumento {
public:
    virtual ~IInstrumento() = default;
    virtual std::string getNome() const = 0;
    virtual std::string getDescricao() const = 0;
    virtual int getNumeroCordas() const = 0;
    virtual int getNumeroCasas() const = 0;
    virtual int getDistancia() const = 0;
    // General MIDI program.
    virtual int getSom() const = 0;
    virtual int getVolume() const = 0;
    // One note number per string.
    virtual std::vector<int> getAfinacao() const = 0;
};
