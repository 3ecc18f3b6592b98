#pragma once

#include <functional>

// Which wave input device to record from; -1 is the system's default device.
class TWaveInDeviceID {
public:
    int getId() const { return id_; }
    // Storing a different value fires OnChange.
    void setId(int id);
    void Assign(const TWaveInDeviceID& outro);

    std::function<void()> OnChange;

private:
    int id_ = -1;
};
