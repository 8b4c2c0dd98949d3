// Where the framework core finds animation descriptions by module and name (the engine's resource store).
#pragma once

#include "core/animation/IAnimationData.h"

namespace KW {

class IAnimationDataSource {
public:
  // Empty (after the store's own log line) when there is none.
  virtual THolder<IAnimationData> GetAnimationData(const std::string& module, const std::string& name) = 0;

protected:
  virtual ~IAnimationDataSource() = default;
};

// The source in use (not owned); null until the engine layer sets one.
void SetAnimationDataSource(IAnimationDataSource* source);
IAnimationDataSource* GetAnimationDataSource();

} // namespace KW
