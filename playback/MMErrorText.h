#pragma once

#include <string>

// The text of a wave input error number (MMResult); "MMERR_???" for a number without one.
std::string MMErrorText(int code);
