#pragma once

#include <string>

// The small rhythm base of the tests (tests/data/ritmos/base-pequena.xml): rhythm 0 "Test Rock"
// (4/4, patterns "Groove" and "Ending"), rhythm 1 "Test Waltz" (3/4, pattern "Groove"). A new song
// starts with "Test Rock"/"Groove".
namespace BaseRitmosTeste {

std::string caminho();
// Points the program's rhythm manager at that base. It is the source tree's file: a test that
// changes the base copies it first (TestSupport::PastaTemporaria) and points the manager at the copy.
void usar();

} // namespace BaseRitmosTeste
