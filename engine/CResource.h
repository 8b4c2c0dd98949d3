// The resource store, as far as the application drives it: load everything at start, unload at shutdown.
#pragma once

#include "core/CRefCount.h"
#include "core/THolder.h"

#include <string>

namespace KW::HGENS {

class CResource : public CRefCount {
public:
  // The one store, created on first use; Unload lets it go.
  static THolder<CResource> GetInstance();

  // Fills the store from the description script, then reads the text table. False when the description
  // cannot be read: the game cannot start without it.
  bool LoadResources();
  // The text of a key of the text table; an unknown key gives an empty text.
  const wchar_t* GetText(const std::string&) { return L""; }
  // Empties the store and drops the process-wide reference.
  void Unload();
};

} // namespace KW::HGENS
