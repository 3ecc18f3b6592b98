#include "song/MusicaMidi.h"

void MusicaMidi::addTrilha(const Trilha* trilha) {
    trilhas_.addElement(trilha);
}

void MusicaMidi::removerTrilha(int index) {
    // By position: ids may repeat (copies and restored song files share them), so looking the
    // track up by id again could take out an earlier one.
    trilhas_.removeElementAt(index);
}

void MusicaMidi::removerTrilha(const Trilha* trilha) {
    trilhas_.removeElement(trilha);
}

MusicaMidi& MusicaMidi::operator=(const MusicaMidi& outra) {
    trilhas_ = outra.trilhas_;
    return *this;
}

void MusicaMidi::transpor(int n) {
    for (int i = 0; i < trilhas_.size(); ++i) {
        trilhas_.getElement(i)->transpor(n);
    }
}
