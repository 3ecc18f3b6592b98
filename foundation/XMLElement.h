#pragma once

#include <string>

// A named node of a stored document: a leaf with a text (XMLValue) or an element holding further
// elements (XMLTree).
class XMLElement {
public:
    explicit XMLElement(std::string nome) : nome_(std::move(nome)) {}
    virtual ~XMLElement() = default;
    XMLElement(const XMLElement&) = delete;
    XMLElement& operator=(const XMLElement&) = delete;

    std::string getNome() const { return nome_; }

private:
    std::string nome_;
};
