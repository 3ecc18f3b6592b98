#pragma once

// Something that happens at a time of a converted song, in ticks of 48 to a quarter note.
class IEvento {
public:
    virtual ~IEvento() = default;
    virtual int getInstante() const = 0;
};
