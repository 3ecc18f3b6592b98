#pragma once

#include <memory>
#include <string>

#include "converter/MusicConverterGP.h"

// The choice of a Guitar Pro converter by a file's extension.
namespace ConversoresGP {

// The extension of a path: from the last "." of its file name on, or "" when it has none.
std::string getExtensao(const std::string& caminho);
// A new converter for ".gp4" or ".gp3", null for any other extension. With ignorarCaixa the
// comparison ignores the case of letters (".GP4" too); without it only the lower-case forms count.
std::unique_ptr<MusicConverterGP> criar(const std::string& extensao, bool ignorarCaixa);

} // namespace ConversoresGP
