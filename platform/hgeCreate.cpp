// The one installed engine, and the formatting half of the log.
#include "platform/HGE.h"
#include "platform/hgeFormat.h"

namespace {
HGE* installed = nullptr;
}

void hgeInstall(HGE* engine) { installed = engine; }

HGE* hgeCreate(int version) {
  if (version != HGE_VERSION || !installed) return nullptr;
  installed->AddRef();
  return installed;
}

void HGE::System_Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string line = hgeFormatV(format, args);
  va_end(args);
  System_LogLine(line.c_str());
}
