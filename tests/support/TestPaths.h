#pragma once

#include <string>

// Where the tests find their fixtures and the built program folder.
namespace TestPaths {

// tests/data of the source tree; name is a path inside it.
std::string dados(const std::string& name = "");
// The folder of the built program with its shipped data files.
std::string programa(const std::string& name = "");
// The root of the source tree.
std::string fonte(const std::string& name = "");

} // namespace TestPaths
