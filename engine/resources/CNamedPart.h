// One named time span of an animation description, with the repeat count its callers may ask for.
#pragma once

#include "core/animation/INamedPart.h"

#include <string>

namespace KW::HGENS {

class CNamedPart : public INamedPart {
public:
  CNamedPart(std::string name, float start, float end, int repeats)
      : start(start), end(end), repeats(repeats), name(std::move(name)) {}

  float GetStart() override { return start; }
  float GetEnd() override { return end; }
  int GetRepeats() override { return repeats; }
  const char* GetName() override { return name.c_str(); }

private:
  float start;
  float end;
  int repeats;
  std::string name;
};

} // namespace KW::HGENS
