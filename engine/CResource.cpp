// The resource store: there is no description script to read yet, so it holds nothing.
#include "engine/CResource.h"

namespace KW::HGENS {

namespace {
THolder<CResource> instance;
} // namespace

THolder<CResource> CResource::GetInstance() {
  if (!instance) instance = THolder<CResource>(new CResource);
  return instance;
}

bool CResource::LoadResources() { return true; }

void CResource::Unload() { instance.Reset(); }

} // namespace KW::HGENS
