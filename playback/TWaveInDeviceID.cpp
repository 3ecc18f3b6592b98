/*
 * Assign copies through setId, so OnChange fires only on a real change.
 */
#include "playback/TWaveInDeviceID.h"

void TWaveInDeviceID::setId(int id) {
    if (id == id_) {
        return;
    }
    id_ = id;
    if (OnChange) {
        OnChange();
    }
}

void TWaveInDeviceID::Assign(const TWaveInDeviceID& outro) {
    setId(outro.id_);
}
