/*
 * Holds the recording format and reports each real change to it through OnChange.
 */
#include "playback/TAudioLineParameters.h"

void TAudioLineParameters::setChannels(int valor) {
    gravar(formato_.channels, valor);
}

void TAudioLineParameters::setFrequency(int valor) {
    gravar(formato_.frequency, valor);
}

void TAudioLineParameters::setBitsPerSample(int valor) {
    gravar(formato_.bitsPerSample, valor);
}

void TAudioLineParameters::Assign(const TAudioLineParameters& outro) {
    // Fires OnChange once for each of the three values that differs, so from 0 to 3 times.
    setChannels(outro.getChannels());
    setFrequency(outro.getFrequency());
    setBitsPerSample(outro.getBitsPerSample());
}

void TAudioLineParameters::gravar(int& campo, int valor) {
    if (campo == valor) {
        return;
    }
    campo = valor;
    if (OnChange) {
        OnChange();
    }
}
