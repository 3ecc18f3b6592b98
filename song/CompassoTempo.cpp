/*
 * Converts slot positions to bar and beat numbers, and a bar and beat back to a position, all
 * counted from 1.
 */
#include "song/CompassoTempo.h"

#include "foundation/Util.h"

namespace CompassoTempo {

int compasso(Instante instante, int acordesCompasso) {
    int i = instante.getValor();
    if (i == 0 || acordesCompasso <= 0) {
        return 0;
    }
    // Slots are 1-based: with 4 slots per bar, slot 5 gives (5-1)/4+1 = bar 2.
    return (i - 1) / acordesCompasso + 1;
}

double tempo(Instante instante, int batidasCompasso, int acordesCompasso) {
    int i = instante.getValor();
    if (i == 0 || acordesCompasso <= 0) {
        return 0.0;
    }
    int slot = i % acordesCompasso;
    if (slot == 0) {
        slot = acordesCompasso;
    }
    // With 4 beats and 8 slots per bar, slot 3 gives (3-1)*0.5+1 = beat 2.0.
    return (slot - 1) * (static_cast<double>(batidasCompasso) / acordesCompasso) + 1.0;
}

int instante(int compasso, int tempo, int batidasCompasso) { return tempo + batidasCompasso * (compasso - 1); }

namespace {
std::string doisDigitos(int valor) { return (valor < 10 ? "0" : "") + Util::intToStr(valor); }
} // namespace

std::string formatar(Instante instante, int batidasCompasso, int acordesCompasso) {
    int bar = compasso(instante, acordesCompasso);
    // Truncated, so beat 2.5 shows as 02.
    int beat = static_cast<int>(tempo(instante, batidasCompasso, acordesCompasso));
    return doisDigitos(bar) + ":" + doisDigitos(beat);
}

} // namespace CompassoTempo
