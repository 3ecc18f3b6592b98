/*
 * Builds the error text: addTrace appends one "Class::method" entry per call, and getFullMessage
 * joins the message with the entries in the order they were added.
 */
#include "foundation/DException.h"

DException::DException(std::string message) : message_(std::move(message)) {}

DException::DException(std::string message, const std::string& classe, const std::string& metodo)
    : message_(std::move(message)) {
    addTrace(classe, metodo);
}

void DException::addTrace(const std::string& classe, const std::string& metodo) {
    // Entries are never merged, so a pair added twice shows twice.
    trace_.push_back(classe + "::" + metodo);
}

std::string DException::getFullMessage() const {
    std::string full = message_;
    for (const auto& entry : trace_) {
        full += "\n\r";
        full += entry;
    }
    return full;
}
