// Test helpers: a description script served to the fake engine and loaded into a fresh store.
#pragma once

#include "engine/pictures/CResourceCache.h"
#include "engine/resources/CResource.h"
#include "tests/support/FakeHGE.h"

#include <string>

namespace ResourceScript {

// A store and cache that are emptied when the fixture goes, as at shutdown.
struct Store {
  Store() : store(KW::HGENS::CResource::GetInstance()) {}
  ~Store() { store->Unload(); }
  KW::THolder<KW::HGENS::CResource> store;
  KW::HGENS::CResource* operator->() const { return store.Get(); }
};

// Serves "Animation\effects.as" with FillResource calling `body` (statements on the reader r).
inline void ServeSource(FakeHGE& hge, const std::string& body, const std::string& extra = "") {
  hge.AddFile("Animation\\effects.as", extra + "\nvoid FillResource(CResourceReader@ r) {\n" + body + "\n}\n");
}

} // namespace ResourceScript
