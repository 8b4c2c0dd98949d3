// An animation a drawable shows inside itself, named by module and animation data name.
#pragma once

#include "core/animation/ISubstAnimationDescription.h"

namespace KW::HGENS {

class CSubstAnimationDescription : public ISubstAnimationDescription {
public:
  CSubstAnimationDescription(std::string module, std::string name) : module(std::move(module)), name(std::move(name)) {}

  const std::string& GetModule() override { return module; }
  const std::string& GetName() override { return name; }

private:
  std::string module;
  std::string name;
};

} // namespace KW::HGENS
