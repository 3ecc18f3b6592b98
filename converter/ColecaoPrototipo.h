#pragma once

#include "converter/SubSequencia.h"
#include "foundation/ColecaoPtr.h"

// The runs that the detection keeps: the repeated ones.
class ColecaoPrototipo : public ColecaoPtr<SubSequencia> {};
