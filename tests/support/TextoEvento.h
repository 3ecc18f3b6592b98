#pragma once

#include <string>
#include <vector>

class Evento;

// Playback events as short texts for test expectations, each ending in "@tick":
// "acorde C@0", "visual G@96", "andamento 100@0", "dedo+5@0" / "dedo-5@40" (pattern row),
// "soloOn 3/2@10" / "soloOff 3/2@20" (fret/string), "silaba 7@48" (start column),
// "noteOn 0:60@0" / "noteOff 0:60@9" (channel:note), "volume 0:90@0", "generico 0:176@0", "?@0".
namespace TextoEvento {

std::string descrever(const Evento& evento);
std::vector<std::string> descrever(const std::vector<Evento*>& eventos);

} // namespace TextoEvento
