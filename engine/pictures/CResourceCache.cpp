// The texture cache's loading: requests by module, a working set walked one texture per call, on-demand loads.
#include "engine/pictures/CResourceCache.h"

#include "platform/hgeHandle.h"

#include <cstdio>

namespace KW::HGENS {

namespace {
// Textures are declared first and get their index as id; modules then collect ids, requests gather
// them in a pending set, and CommitRequests moves that set into the working list. LoadNext walks
// the list one entry per call, while GetProgress divides the count of tried entries by the list's
// length. GetTexture may load out of turn, and then joins the same list and count so that the
// ratio stays right. ReleaseAll empties everything and drops the shared instance.
THolder<CResourceCache> instance;
} // namespace

THolder<CResourceCache> CResourceCache::GetInstance() {
  if (!instance) instance = MakeHolder<CResourceCache>();
  return instance;
}

int CResourceCache::AddTexture(const std::string& name) {
  char path[32];
  // The number is the id about to be given: with 5 textures declared the path is Texture\5 and the
  // call returns 5.
  std::snprintf(path, sizeof path, "Texture\\%d", GetTextureCount());
  return AddTexture(name, path);
}

int CResourceCache::AddTexture(const std::string& name, const std::string& path) {
  textures.push_back(MakeHolder<CTexture>(name, path));
  return GetTextureCount() - 1;
}

CTexture* CResourceCache::GetTextureObject(int id) const {
  return id >= 0 && id < GetTextureCount() ? textures[static_cast<std::size_t>(id)].Get() : nullptr;
}

void CResourceCache::AddModuleTexture(const std::string& module, int textureId) {
  if (!GetTextureObject(textureId)) {
    hgeHandle hge;
    if (hge) hge->System_Log("Texture %d not found", textureId);
    return;
  }
  moduleTextures[module].insert(textureId);
}

const std::unordered_set<int>* CResourceCache::GetModuleTextures(const std::string& module) const {
  const auto it = moduleTextures.find(module);
  return it == moduleTextures.end() ? nullptr : &it->second;
}

void CResourceCache::RequestModule(const std::string& module) {
  if (const auto* ids = GetModuleTextures(module)) pending.insert(ids->begin(), ids->end());
}

void CResourceCache::RequestAllModules() {
  for (const auto& [module, ids] : moduleTextures) pending.insert(ids.begin(), ids.end());
}

// A repeated id is refused because Count takes an id once: a list of 3, 3 would stop at 1/2 and
// never reach 1.0.
bool CResourceCache::JoinWorkingSet(int id) {
  if (!inWorking.insert(id).second) return false;
  working.push_back(id);
  return true;
}

void CResourceCache::Count(int id) {
  if (counted.insert(id).second) ++loaded;
}

void CResourceCache::CommitRequests() {
  for (int id : pending) JoinWorkingSet(id);
  pending.clear();
  // The walk starts over from the front, but ids already counted do not raise the count again: 4
  // of 4 becomes 4 of 6 after two new ids.
  cursor = 0;
}

void CResourceCache::LoadNext() {
  if (cursor >= working.size()) return;
  const int id = working[cursor++];
  CTexture* texture = GetTextureObject(id);
  if (id < 0) {
    ++loaded; // nothing to load: counted as done at every pass
  } else if (!texture) {
    Count(id);
  } else if (!texture->GetHandle()) {
    // Tried again, but counted once: a texture that failed on demand was counted when it was tried.
    if (!texture->Load()) ReportNotLoaded(id, *texture);
    Count(id);
  } else {
    Count(id); // loaded on demand before the walk reached it
  }
}

void CResourceCache::ReportNotLoaded(int id, const CTexture& texture) {
  if (reported.insert(id).second) texture.LogNotLoaded();
}

float CResourceCache::GetProgress() {
  std::lock_guard<std::mutex> guard(lock);
  return working.empty() ? 1.f : static_cast<float>(loaded) / static_cast<float>(working.size());
}

HTEXTURE CResourceCache::GetTexture(int id) {
  std::lock_guard<std::mutex> guard(lock);
  if (id < 0) return 0;
  CTexture* texture = GetTextureObject(id);
  hgeHandle hge;
  if (!texture) {
    if (hge) hge->System_Log("Texture %d not found", id);
    return 0;
  }
  if (!texture->GetHandle()) {
    if (hge) hge->System_Log("Texture %d now loading", id);
    if (!texture->Load()) ReportNotLoaded(id, *texture);
    // An id from outside the list raises both sides, 2/4 to 3/5; counting alone could take the
    // ratio past 1.0.
    JoinWorkingSet(id);
    Count(id);
  }
  return texture->GetHandle();
}

void CResourceCache::ReleaseAll() {
  pending.clear();
  working.clear();
  inWorking.clear();
  counted.clear();
  reported.clear();
  cursor = 0;
  loaded = 0;
  moduleTextures.clear();
  textures.clear();
  // This comes last: letting the holder go may destroy this object, so no member is touched
  // afterwards.
  if (instance.Get() == this) instance.Reset();
}

} // namespace KW::HGENS
