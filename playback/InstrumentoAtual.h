#pragma once

#include <functional>

class InstrumentoCordas;

// Where playback reads the current instrument, asked each time it is needed: the program's
// instrument manager by default, a fixed instrument in tests.
using InstrumentoAtual = std::function<const InstrumentoCordas&()>;

namespace InstrumentoExecucao {

// fonte itself, or the instrument manager's current instrument when fonte is empty.
const InstrumentoCordas& obter(const InstrumentoAtual& fonte);

} // namespace InstrumentoExecucao
