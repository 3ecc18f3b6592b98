/*
 * Joins one of three fixed folders with a name inside it, giving test fixtures, the built program
 * folder or the source tree.
 */
#include "TestPaths.h"

namespace {
std::string join(const std::string& dir, const std::string& name) {
    // An empty name, the default, returns the folder alone, with no trailing slash.
    return name.empty() ? dir : dir + "/" + name;
}
} // namespace

namespace TestPaths {

std::string dados(const std::string& name) { return join(FRETWYN_TEST_DATA_DIR, name); }
std::string programa(const std::string& name) { return join(FRETWYN_TEST_PROGRAM_DIR, name); }
std::string fonte(const std::string& name) { return join(FRETWYN_TEST_SOURCE_DIR, name); }

} // namespace TestPaths
