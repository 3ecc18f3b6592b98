#pragma once

#include <string>

// The language texts of the playback errors, section "exception". Every lookup of this folder goes
// through here, so that a fixed English text stands in while no language is loaded.
namespace TextosPlayback {

// The text of key chave in section "exception".
std::string excecao(const std::string& chave);

} // namespace TextosPlayback
