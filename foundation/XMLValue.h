#pragma once

#include <string>

#include "foundation/XMLElement.h"

// A leaf: an element whose content is a text. The text is kept exactly as given; the writer
// escapes only what a reader would otherwise take for markup (see UtilXML::escapar).
class XMLValue : public XMLElement {
public:
    XMLValue(std::string nome, std::string valor) : XMLElement(std::move(nome)), valor_(std::move(valor)) {}

    std::string getValor() const { return valor_; }

private:
    std::string valor_;
};
