/*
 * Keeps, for each component, the list of others linked to it. Links are added and removed on both
 * sides at once. On destruction every partner is unlinked before any is told.
 */
#include "playback/TComponent.h"

#include <algorithm>

TComponent::~TComponent() {
    // Each one told forgets this component first, so that it cannot call back into it.
    const std::vector<TComponent*> avisar = std::move(avisar_);
    // A moved-from vector is valid but not certainly empty; clearing it makes any call back into
    // this component find no links.
    avisar_.clear();
    for (TComponent* outro : avisar) {
        outro->retirar(this);
    }
    for (TComponent* outro : avisar) {
        outro->Notification(this, opRemove);
    }
}

void TComponent::FreeNotification(TComponent* outro) {
    if (outro == nullptr || outro == this) {
        return;
    }
    adicionar(outro);
    outro->adicionar(this);
}

void TComponent::RemoveFreeNotification(TComponent* outro) {
    if (outro == nullptr) {
        return;
    }
    retirar(outro);
    outro->retirar(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::adicionar(TComponent* outro) {
    if (std::find(avisar_.begin(), avisar_.end(), outro) == avisar_.end()) {
        avisar_.push_back(outro);
    }
}

void TComponent::retirar(TComponent* outro) {
    avisar_.erase(std::remove(avisar_.begin(), avisar_.end(), outro), avisar_.end());
}
