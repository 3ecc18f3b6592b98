#pragma once

// What the right-hand fingering needs of a note: its string and a finger it can replace.
class Nota {
public:
    virtual int getCorda() const = 0;
    virtual void setDedo(int dedo) = 0;
    virtual int getDedo() const = 0;

protected:
    // Never deleted through this interface.
    ~Nota() = default;
    Nota() = default;
    Nota(const Nota&) = default;
    Nota& operator=(const Nota&) = default;
};
