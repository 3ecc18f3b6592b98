#pragma once

#include "foundation/SequenciaNotificadora.h"
#include "foundation/SequenciaPtr.h"

// The observable form of SequenciaPtr.
template <class T, class I> class SequenciaPtrNotify : public SequenciaNotificadora<SequenciaPtr<T, I>> {};
