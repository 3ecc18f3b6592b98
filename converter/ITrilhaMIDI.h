#pragma once

#include <memory>
#include <string>
#include <vector>

#include "converter/IEventoMIDI.h"

// A MIDI track of a converted song.
class ITrilhaMIDI {
public:
    using Eventos = std::vector<std::unique_ptr<IEventoMIDI>>;

    virtual ~ITrilhaMIDI() = default;
    virtual std::string getNome() const = 0;
    // General MIDI program.
    virtual int getPrograma() const = 0;
    // Channel index 0 to 15.
    virtual int getCanal() const = 0;
    virtual int getQuantidadeEventos() const = 0;
    // Null outside 0 .. getQuantidadeEventos() - 1.
    virtual const IEventoMIDI* getEvento(int indice) const = 0;
    virtual int getVolume() const = 0;
    virtual const Eventos& getEventos() const = 0;
};
