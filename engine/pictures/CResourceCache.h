// The texture cache: owns the textures, knows which each module uses, and loads them in bulk with a progress
// value, or one at a time on demand.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"
#include "engine/pictures/CTexture.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace KW::HGENS {

class CResourceCache : public CRefCount {
public:
  // The one cache, created on first use; ReleaseAll lets it go.
  static THolder<CResourceCache> GetInstance();

  // Declares a texture "Texture\<id>"; returns its id. Nothing is loaded.
  int AddTexture(const std::string& name);
  // Declares a texture of another file path (without extension); returns its id.
  int AddTexture(const std::string& name, const std::string& path);
  int GetTextureCount() const { return static_cast<int>(textures.size()); }
  CTexture* GetTextureObject(int id) const;
  // Notes that a module uses a texture (ids outside the table are refused with a log line).
  void AddModuleTexture(const std::string& module, int textureId);

  void RequestModule(const std::string& module);
  void RequestAllModules();
  void CommitRequests();
  // Loads at most one texture of the working set.
  void LoadNext();
  // Loaded (or tried) textures of the working set over its size; 1.0 when it is empty. Callers wait for >= 1.0.
  float GetProgress();
  // The engine texture, loaded on demand; 0 when the id is unknown or the texture cannot be loaded.
  HTEXTURE GetTexture(int id);
  void ReleaseAll();

  const std::unordered_set<int>* GetModuleTextures(const std::string& module) const;
  int GetWorkingSetSize() const { return static_cast<int>(working.size()); }

private:
  // Adds an id to the working set; true when it was new.
  bool JoinWorkingSet(int id);
  // Counts an id of the working set once as loaded or tried.
  void Count(int id);
  // Logs once per texture, however often a failed texture is asked for again.
  void ReportNotLoaded(int id, const CTexture& texture);

  std::vector<THolder<CTexture>> textures;
  std::unordered_map<std::string, std::unordered_set<int>> moduleTextures;
  // The working set in the order it was filled, walked by index: ids that join while it is being walked
  // (on-demand loads) go to the end and leave the cursor valid.
  std::vector<int> working;
  std::unordered_set<int> inWorking;
  std::size_t cursor = 0;
  std::unordered_set<int> pending;
  std::unordered_set<int> counted; // working-set ids already counted as loaded or tried
  std::unordered_set<int> reported; // ids whose failure to load was logged
  unsigned loaded = 0;
  std::mutex lock;
};

} // namespace KW::HGENS
