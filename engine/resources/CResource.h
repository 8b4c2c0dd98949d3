// The resource store: every lookup by name or index of what the description script declared (animation data by
// module, fonts, sprites, sounds, texts and text layouts).
#pragma once

#include "core/animation/IAnimationData.h"
#include "core/animation/IAnimationDataSource.h"
#include "core/drawables/ISnd.h"
#include "core/object/CContainerRef.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"
#include "engine/pictures/CHGESpriteInfo.h"
#include "engine/pictures/IImage.h"
#include "engine/text/IFont.h"
#include "engine/text/ITextDescrition.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace KW::HGENS {

// A module: animation data by name.
using CModule = CContainerRef<std::unordered_map<std::string, THolder<IAnimationData>>>;

class CResource : public CRefCount, public IAnimationDataSource {
public:
  // The one store, created on first use (and made the core's animation data source); Unload lets it go.
  static THolder<CResource> GetInstance();
  ~CResource() override;

  // Fills the store from the description script, then reads the text table. False when the script could not be
  // loaded or run: the game cannot start without it.
  bool LoadResources();
  // Releases fonts, sprites and the texture cache and drops the process-wide store.
  void Unload();

  THolder<IAnimationData> GetAnimationData(const std::string& module, const std::string& name) override;
  // "module.name" (split at the first point); a name without a point is searched in every module.
  THolder<IAnimationData> GetAnimationData(const std::string& qualifiedName);
  // The lookup of GetAnimationData without its log lines: empty when there is no such data.
  THolder<IAnimationData> FindAnimationData(const std::string& module, const std::string& name) const;
  THolder<IFont> GetFont(const std::string& name);
  THolder<IFont> GetFont(int id);
  THolder<IImage> GetSprite(const std::string& name);
  THolder<IImage> GetSprite(int id);
  // Always a sound; it has no stream when the sound is not found.
  THolder<ISnd> GetSound(const std::string& name);
  THolder<ISnd> GetSound(int id);
  const wchar_t* GetText(const std::string& key);
  THolder<ITextDescrition> GetTextDescription(int id);

  // Filled by the description script; each returns the new entry's id.
  int AddFont(const std::string& name);
  int AddSpriteInfo(const THolder<CHGESpriteInfo>& info);
  int AddTextDescription(const THolder<ITextDescrition>& description);
  int AddSoundName(const std::string& name);
  // The module of that name, created when missing.
  CModule& OpenModule(const std::string& name);

  const CHGESpriteInfo* GetSpriteInfo(int id) const;
  int GetSpriteCount() const { return static_cast<int>(spriteInfos.size()); }
  int GetFontCount() const { return static_cast<int>(fontNames.size()); }
  int GetTextDescriptionCount() const { return static_cast<int>(textDescriptions.size()); }
  int GetSoundCount() const { return static_cast<int>(soundNames.size()); }
  const std::unordered_map<std::string, THolder<CModule>>& GetModules() const { return modules; }

private:
  struct FontName {
    int id;
    std::string name;
  };

  std::vector<THolder<CHGESpriteInfo>> spriteInfos;
  std::vector<FontName> fontNames;
  std::vector<THolder<ITextDescrition>> textDescriptions;
  std::vector<std::string> soundNames;
  std::unordered_map<std::string, THolder<CModule>> modules;
  std::vector<THolder<IFont>> fonts; // by font id, as many as font names; empty until first asked for
};

} // namespace KW::HGENS
