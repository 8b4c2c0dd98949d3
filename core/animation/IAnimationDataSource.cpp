// The process-wide animation data source.
#include "core/animation/IAnimationDataSource.h"

namespace KW {

namespace {
IAnimationDataSource* current = nullptr;
}

void SetAnimationDataSource(IAnimationDataSource* source) { current = source; }
IAnimationDataSource* GetAnimationDataSource() { return current; }

} // namespace KW
