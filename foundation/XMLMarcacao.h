#pragma once

#include <string>

#include "foundation/XMLValue.h"

// A leaf whose content is itself markup: a document embedded in another one (a song file carries
// its instrument this way), written unchanged so that its elements stand nested in the file and
// a reader looking for them finds them.
class XMLMarcacao : public XMLValue {
public:
    XMLMarcacao(std::string nome, std::string marcacao) : XMLValue(std::move(nome), std::move(marcacao)) {}
};
