#pragma once

// The receiver of change reports: a one-byte change kind whose meaning the notifying part fixes.
class AlteracaoListener {
public:
    virtual ~AlteracaoListener() = default;
    virtual void alteracao(unsigned char tipo) = 0;
};
