#pragma once

#include <vector>

#include "platform/smf/TrilhaSmf.h"

// A Standard MIDI File read into memory.
struct ArquivoSmf {
    int formato = 1;
    // Ticks per quarter note, 1 to 32767.
    int resolucao = 96;
    std::vector<TrilhaSmf> trilhas;
};
