#pragma once

#include "converter/IEventoSolo.h"

// The end of a solo note.
class IEventoSoloOff : public virtual IEventoSolo {};
