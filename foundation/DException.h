#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// The root of the program's own errors: a message and a trace of "Class::method" entries.
// Thrown by value and caught by const reference; a catch site that passes an error on may
// extend it (setMessage, addTrace) on a non-const reference and rethrow it.
class DException : public std::exception {
public:
    DException() = default;
    explicit DException(std::string message);
    DException(std::string message, const std::string& classe, const std::string& metodo);
    ~DException() override = default;

    void addTrace(const std::string& classe, const std::string& metodo);
    std::string getMessage() const { return message_; }
    void setMessage(const std::string& message) { message_ = message; }
    const std::vector<std::string>& getTrace() const { return trace_; }

    const char* what() const noexcept override { return message_.c_str(); }
    // The message, then each trace entry preceded by LF CR (in that order).
    virtual std::string getFullMessage() const;

private:
    std::string message_;
    std::vector<std::string> trace_;
};

// An index or position outside a collection, sequence, table or device list.
class OutOfBoundsException : public DException {
public:
    OutOfBoundsException(std::string message, int32_t indice, const std::string& classe,
                         const std::string& metodo)
        : DException(std::move(message), classe, metodo), indice_(indice) {}
    int32_t getIndice() const { return indice_; }

private:
    int32_t indice_ = 0;
};

// A null element or listener, or a value outside its allowed range.
class IllegalArgumentException : public DException {
public:
    IllegalArgumentException(std::string message, std::string argumento, const std::string& classe,
                             const std::string& metodo)
        : DException(std::move(message), classe, metodo), argumento_(std::move(argumento)) {}
    const std::string& getArgumento() const { return argumento_; }

private:
    std::string argumento_;
};

// Something a collection or manager was asked to find or remove and does not hold.
class NotFoundException : public DException {
public:
    NotFoundException() = default;
    explicit NotFoundException(std::string message) : DException(std::move(message)) {}
    NotFoundException(std::string message, std::string item, const std::string& classe,
                      const std::string& metodo)
        : DException(std::move(message), classe, metodo), item_(std::move(item)) {}
    const std::string& getItem() const { return item_; }

private:
    std::string item_;
};

// A data file or song file that must exist and does not; the item is its path.
class FileNotFoundException : public NotFoundException {
public:
    FileNotFoundException(std::string message, std::string caminho, const std::string& classe,
                          const std::string& metodo)
        : NotFoundException(std::move(message), std::move(caminho), classe, metodo) {}
};

// A chord symbol that the chord grammar rejects.
class DataFormatException : public DException {
public:
    explicit DataFormatException(std::string message) : DException(std::move(message)) {}
};

// Stored data that cannot be inflated.
class InvalidFormatException : public DException {
public:
    InvalidFormatException(std::string message, const std::string& classe, const std::string& metodo)
        : DException(std::move(message), classe, metodo) {}
};

// A file that cannot be opened or written.
class PermissionDeniedException : public DException {
public:
    PermissionDeniedException(std::string message, const std::string& classe, const std::string& metodo)
        : DException(std::move(message), classe, metodo) {}
};

// A MIDI output or tick clock component that cannot be created.
class FatalException : public DException {
public:
    FatalException(std::string message, const std::string& classe, const std::string& metodo)
        : DException(std::move(message), classe, metodo) {}
};

// A file that holds no readable MIDI file. The message form says what was wrong with it.
class InvalidFileException : public DException {
public:
    InvalidFileException() = default;
    explicit InvalidFileException(std::string message) : DException(std::move(message)) {}
};

// XML text that a reader cannot follow; names the element being read.
class XMLParseException : public DException {
public:
    XMLParseException(std::string message, std::string elemento, const std::string& classe,
                      const std::string& metodo)
        : DException(std::move(message), classe, metodo), elemento_(std::move(elemento)) {}
    const std::string& getElemento() const { return elemento_; }
    // The bare message: the reader's callers show it without the trace.
    std::string getFullMessage() const override { return getMessage(); }

private:
    std::string elemento_;
};
