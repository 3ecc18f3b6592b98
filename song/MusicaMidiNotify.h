#pragma once

#include "foundation/AlteracaoListener.h"
#include "foundation/NotificadorProprio.h"
#include "song/MusicaMidi.h"

// The observable track list of a song: adding and removing a track report change kind 2.
// The tracks it stores are TrilhaNotify objects without listeners, so a change made to a
// stored track reaches nobody through this list.
class MusicaMidiNotify : public MusicaMidi, public NotificadorProprio, public AlteracaoListener {
public:
    static constexpr unsigned char ALTERACAO_CONTEUDO = 2;

    MusicaMidiNotify() = default;
    MusicaMidiNotify(const MusicaMidiNotify& outra) = default;
    explicit MusicaMidiNotify(const MusicaMidi& outra) : MusicaMidi(outra) {}
    MusicaMidiNotify& operator=(const MusicaMidiNotify& outra) = default;
    using MusicaMidi::operator=;

    using MusicaMidi::addTrilha;
    // Stores an observable copy of *trilha; the caller keeps the track it passed.
    void addTrilha(const Trilha* trilha) override;
    void removerTrilha(int index) override;
    void removerTrilha(const Trilha* trilha) override;

    void alteracao(unsigned char tipo) override { notificar(tipo); }
};
