#pragma once

#include <string>

#include "foundation/DException.h"

// A chord line whose text holds tokens that are not chord symbols; the message lists them.
class LinhaAcordesInvalidaException : public DException {
public:
    LinhaAcordesInvalidaException(std::string message, const std::string& classe, const std::string& metodo)
        : DException(std::move(message), classe, metodo) {}
};
