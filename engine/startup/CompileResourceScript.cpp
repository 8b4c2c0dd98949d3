// The "/cr" tool: a reader without a store compiles the source into byte code.
#include "engine/startup/CompileResourceScript.h"

#include "engine/resources/CResourceReader.h"

namespace KW::HGENS {

bool CompileResourceScript(const std::string& sourcePath, const std::string& destinationPath) {
  THolder<CResourceReader> reader = MakeHolder<CResourceReader>(nullptr);
  const bool ok = reader->CompileFile(sourcePath, destinationPath);
  reader->Close();
  return ok;
}

} // namespace KW::HGENS
