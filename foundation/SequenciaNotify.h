#pragma once

#include "foundation/Sequencia.h"
#include "foundation/SequenciaNotificadora.h"

// The observable form of Sequencia.
template <class T, class I> class SequenciaNotify : public SequenciaNotificadora<Sequencia<T, I>> {};
