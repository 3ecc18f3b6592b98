/*
 * Adds and removes tracks through the base list, reporting a content change after each step that
 * returns normally.
 */
#include "song/MusicaMidiNotify.h"

#include "song/TrilhaNotify.h"

void MusicaMidiNotify::addTrilha(const Trilha* trilha) {
    if (trilha == nullptr) {
        // The base refuses it with the collection's own error.
        MusicaMidi::addTrilha(trilha);
        return;
    }
    // The base clones this TrilhaNotify, so the stored track is observable; the local copy ends
    // here.
    const TrilhaNotify observavel(*trilha);
    MusicaMidi::addTrilha(&observavel);
    notificar(ALTERACAO_CONTEUDO);
}

void MusicaMidiNotify::removerTrilha(int index) {
    MusicaMidi::removerTrilha(index);
    notificar(ALTERACAO_CONTEUDO);
}

void MusicaMidiNotify::removerTrilha(const Trilha* trilha) {
    MusicaMidi::removerTrilha(trilha);
    notificar(ALTERACAO_CONTEUDO);
}
