#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Standard MIDI Files built byte by byte, for tests of their readers.
namespace SmfTeste {

using Bytes = std::vector<uint8_t>;

void anexar(Bytes& b, std::initializer_list<uint8_t> mais);
void anexarU32(Bytes& b, uint32_t v);
// A file with the given header fields and one MTrk chunk per track body.
Bytes smf(int formato, uint16_t divisao, const std::vector<Bytes>& trilhas);
// A variable-length number, as track times are written.
Bytes vlq(uint32_t v);
// The body with an end-of-track event appended.
Bytes comFim(Bytes corpo);
void gravar(const std::string& caminho, const Bytes& bytes);

inline const Bytes kFimTrilha = {0x00, 0xFF, 0x2F, 0x00};

} // namespace SmfTeste
