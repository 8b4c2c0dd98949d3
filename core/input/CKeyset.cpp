// The process-wide key set.
#include "core/input/CKeyset.h"

namespace KW {

// Hands out one shared key set and lets readers consume presses: the first to take a flag hides it
// from later readers.
CKeyset* CKeyset::GetInstance() {
  static THolder<CKeyset> instance(new CKeyset);
  return instance.Get();
}

bool CKeyset::TakeFlag(int key) {
  if (key < 0 || key >= GAMEKEY_COUNT || !flags[key]) return false;
  flags[key] = 0;
  return true;
}

THolder<CKeyset> GetKeyset() { return THolder<CKeyset>(CKeyset::GetInstance()); }

} // namespace KW
