// The custom mouse cursor.
#include "engine/CCustomCursor.h"

namespace KW::HGENS {

THolder<CCustomCursor> CCustomCursor::GetInstance() {
  // Built on the first call; this static holder keeps its own reference, so callers dropping
  // theirs never destroy the cursor.
  static THolder<CCustomCursor> instance(new CCustomCursor);
  return instance;
}

void CCustomCursor::Set(const std::string&) {}
void CCustomCursor::Reset() {}
bool CCustomCursor::IsSet() const { return false; }
void CCustomCursor::Update(float) {}
void CCustomCursor::Render() {}

} // namespace KW::HGENS
