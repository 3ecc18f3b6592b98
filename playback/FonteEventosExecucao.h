#pragma once

#include <vector>

class Evento;

// The assembled events of the song being played, asked tick by tick by the song sequencer.
class FonteEventosExecucao {
public:
    virtual ~FonteEventosExecucao() = default;

    // The events whose instant equals tick, in list order; valid until the next call.
    virtual const std::vector<Evento*>& getEventos(int tick) = 0;
    // The assembled song's length in ticks.
    virtual int getDuracao() const = 0;
};
