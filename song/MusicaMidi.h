#pragma once

#include <memory>

#include "foundation/ColecaoPtr.h"
#include "song/Trilha.h"

// The MIDI tracks of a song, owned, in the order they were added.
class MusicaMidi {
public:
    MusicaMidi() = default;
    // Clones of the other's tracks, each of its own dynamic type.
    MusicaMidi(const MusicaMidi& outra) = default;
    virtual ~MusicaMidi() = default;

    // Appends a copy of *trilha (of its own dynamic type); the caller keeps the track it passed.
    // A null track is an IllegalArgumentException.
    virtual void addTrilha(const Trilha* trilha);
    // Removes the track at index, whatever ids other tracks have; OutOfBoundsException for an
    // index outside 0 .. count - 1.
    virtual void removerTrilha(int index);
    // Removes the first track equal to *trilha (the same id); NotFoundException when none is.
    virtual void removerTrilha(const Trilha* trilha);
    // Drops the own tracks and holds clones of the other's.
    virtual MusicaMidi& operator=(const MusicaMidi& outra);

    // Appends a copy of a track built only to be added, then lets it go.
    void addTrilha(std::unique_ptr<Trilha> trilha) { addTrilha(trilha.get()); }
    int getNumTrilhas() const { return trilhas_.size(); }
    // The stored track, which stays the list's; OutOfBoundsException for a bad index.
    Trilha* getTrilha(int index) const { return trilhas_.getElement(index); }
    // Transposes every track by n semitones, in order.
    void transpor(int n);

private:
    ColecaoPtr<Trilha> trilhas_;
};
