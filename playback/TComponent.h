#pragma once

#include <vector>

enum TOperation { opInsert, opRemove };

// The smallest part of a component that the sound-input classes need: components that hold a
// pointer to another ask to be told when it goes, so that no pointer outlives its object.
// The link is both ways: whichever of the two is destroyed first tells the other.
class TComponent {
public:
    TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    virtual ~TComponent();

    // From now on `outro` is told (Notification with opRemove) when this component is destroyed,
    // and this one when `outro` is.
    void FreeNotification(TComponent* outro);
    // Undoes FreeNotification in both directions.
    void RemoveFreeNotification(TComponent* outro);

protected:
    virtual void Notification(TComponent* component, TOperation operation);

private:
    void adicionar(TComponent* outro);
    void retirar(TComponent* outro);

    std::vector<TComponent*> avisar_;
};
