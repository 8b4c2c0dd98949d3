// The "/cr" tool while the game has no script compiler: it says so and fails.
#include "engine/CompileResourceScript.h"

#include <cstdio>

namespace KW::HGENS {

bool CompileResourceScript(const std::string& sourcePath, const std::string&) {
  std::printf("ERROR this build has no script compiler; %s not compiled\n", sourcePath.c_str());
  return false;
}

} // namespace KW::HGENS
