#pragma once

#include <array>
#include <cstddef>

#include "playback/TComponent.h"

// What a sound-input listener is told: new data, the device closed, the device opened (or, for
// an analysis, its tables built).
enum TSourceEventKind { seNewData = 0, seClosed = 1, seOpened = 2 };

// A listener method: the object it runs on and the code to run. Two methods are the same when
// both parts are; a slot whose code is null is free.
struct TListenerMethod {
    using Code = void (*)(TComponent* data, TComponent* sender, int what);

    Code code = nullptr;
    TComponent* data = nullptr;

    // The method `Metodo` of `objeto`, e.g. TListenerMethod::of<&TFFT::SourceEvent>(fft).
    template <auto Metodo, class T> static TListenerMethod of(T* objeto) {
        return {[](TComponent* data, TComponent* sender, int what) {
                    (static_cast<T*>(data)->*Metodo)(sender, what);
                },
                objeto};
    }

    bool operator==(const TListenerMethod&) const = default;
};

// A component with a fixed number of listener slots, filled from the highest-numbered free one
// down and called in slot order. A listener's object is watched: when it is destroyed its slots
// are cleared.
template <std::size_t N> class TListenedComponent : public TComponent {
public:
    // Nothing is stored when every slot is used.
    virtual void AddListener(const TListenerMethod& metodo) {
        for (std::size_t i = N; i-- > 0;) {
            if (slots_[i].code == nullptr) {
                slots_[i] = metodo;
                break;
            }
        }
        if (metodo.data != nullptr) {
            FreeNotification(metodo.data);
        }
    }

    // Clears every slot that holds this method.
    virtual void RemoveListener(const TListenerMethod& metodo) {
        for (auto& slot : slots_) {
            if (slot == metodo) {
                slot = {};
            }
        }
    }

    const TListenerMethod& getListener(std::size_t i) const { return slots_.at(i); }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation != opRemove) {
            return;
        }
        for (auto& slot : slots_) {
            if (slot.code != nullptr && slot.data == component) {
                slot = {};
            }
        }
    }

    void notifyListeners(int what) {
        for (std::size_t i = 0; i < N; ++i) {
            // Read the slot afresh: a listener may remove itself or others while it is called.
            const TListenerMethod metodo = slots_[i];
            if (metodo.code != nullptr) {
                metodo.code(metodo.data, this, what);
            }
        }
    }

private:
    std::array<TListenerMethod, N> slots_{};
};
