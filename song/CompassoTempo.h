#pragma once

#include <concepts>
#include <string>

#include "song/Instante.h"

// Bars and beats of a position, for display and entry. They read a song's beats per bar and
// chord slots per bar; any type with those two getters will do.
template <typename M>
concept ComCompasso = requires(const M& m) {
    { m.getBatidasCompasso() } -> std::convertible_to<int>;
    { m.getAcordesCompasso() } -> std::convertible_to<int>;
};

namespace CompassoTempo {
int compasso(Instante instante, int acordesCompasso);
double tempo(Instante instante, int batidasCompasso, int acordesCompasso);
int instante(int compasso, int tempo, int batidasCompasso);
std::string formatar(Instante instante, int batidasCompasso, int acordesCompasso);
} // namespace CompassoTempo

template <ComCompasso M>
int getCompasso(Instante instante, const M& musica) {
    return CompassoTempo::compasso(instante, musica.getAcordesCompasso());
}

template <ComCompasso M>
double getTempo(Instante instante, const M& musica) {
    return CompassoTempo::tempo(instante, musica.getBatidasCompasso(), musica.getAcordesCompasso());
}

// Uses the beats per bar, not the chord slots per bar: its callers count in beats.
template <ComCompasso M>
int calcularInstante(Instante& resultado, int compasso, int tempo, const M& musica) {
    resultado = Instante(CompassoTempo::instante(compasso, tempo, musica.getBatidasCompasso()));
    return resultado.getValor();
}

template <ComCompasso M>
std::string formatarCompassoTempo(Instante instante, const M& musica) {
    return CompassoTempo::formatar(instante, musica.getBatidasCompasso(), musica.getAcordesCompasso());
}
