// The "/cr" tool: compiles a resource description script into byte code.
#pragma once

#include <string>

namespace KW::HGENS {

// Writes what went wrong to standard output and returns false when the script cannot be compiled or written.
bool CompileResourceScript(const std::string& sourcePath, const std::string& destinationPath);

} // namespace KW::HGENS
