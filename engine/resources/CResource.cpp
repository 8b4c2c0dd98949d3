// The resource store's lookups, with one log line for every miss, and its loading and unloading.
#include "engine/resources/CResource.h"

#include "engine/pictures/CImage.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/resources/CResourceReader.h"
#include "engine/resources/CSnd.h"
#include "engine/text/CFont.h"
#include "engine/text/CTextTable.h"
#include "platform/hgeHandle.h"

#include <cstdio>

namespace KW::HGENS {

namespace {

// Keeps one process-wide store whose tables are filled once by the description reader and then
// answer lookups by index or name. LoadResources must run before lookups can find anything. An id
// is an entry's position in its table, so names are resolved by a linear search and then go
// through the id version. Fonts are loaded on first request and kept, while images and sounds are
// made anew on each call. Unload empties the caches and lets the process-wide holder go, after
// which GetInstance would start an empty store.
THolder<CResource> instance;

// Without an engine the line is dropped, so lookups also work where no engine exists.
void LogLine(const char* format, const std::string& value) {
  hgeHandle hge;
  if (hge) hge->System_Log(format, value.c_str());
}

void LogId(const char* format, int value) {
  hgeHandle hge;
  if (hge) hge->System_Log(format, value);
}

} // namespace

THolder<CResource> CResource::GetInstance() {
  if (!instance) {
    instance = MakeHolder<CResource>();
    // The source is a raw pointer that holds no reference, which is why both the destructor and
    // Unload take it back.
    SetAnimationDataSource(instance.Get());
  }
  return instance;
}

CResource::~CResource() {
  // The comparison protects a source that someone else has set in the meantime.
  if (GetAnimationDataSource() == this) SetAnimationDataSource(nullptr);
}

bool CResource::LoadResources() {
  bool ok;
  {
    THolder<CResourceReader> reader = MakeHolder<CResourceReader>(this);
    // FillResource runs only after LoadScript has succeeded, because it needs the module that
    // LoadScript leaves in the reader.
    ok = reader->LoadScript() && reader->FillResource();
    reader->Close();
  }
  if (!ok) {
    hgeHandle hge;
    if (hge) hge->System_Log("Can't load the resource description Animation\\effects: the game cannot start");
  }
  // The text table is read even after a failed script; the result still reports only the script.
  CTextTable::Instance().Load();
  return ok;
}

void CResource::Unload() {
  // Resetting the holder below could otherwise destroy this object while its own method is still
  // running.
  THolder<CResource> keep(this); // the process-wide holder may be the last one
  // Fonts and sprite descriptions go before the texture cache is released. The modules and the
  // name tables are not cleared here and live until the store is destroyed.
  fonts.clear();
  spriteInfos.clear();
  hgeHandle hge;
  if (hge) hge->System_Log("-------------------------------Texture--------------------------");
  CResourceCache::GetInstance()->ReleaseAll();
  if (GetAnimationDataSource() == this) SetAnimationDataSource(nullptr);
  if (instance.Get() == this) instance.Reset();
}

THolder<IAnimationData> CResource::FindAnimationData(const std::string& module, const std::string& name) const {
  // A named module is searched alone: a miss there does not fall back to the other modules.
  if (!module.empty()) {
    const auto found = modules.find(module);
    if (found == modules.end()) return {};
    const auto data = found->second->find(name);
    return data != found->second->end() ? data->second : THolder<IAnimationData>();
  }
  // The map has no defined order, so when two modules share the name, either may answer.
  for (const auto& [moduleName, content] : modules) {
    const auto data = content->find(name);
    if (data != content->end()) return data->second;
  }
  return {};
}

THolder<IAnimationData> CResource::GetAnimationData(const std::string& module, const std::string& name) {
  if (THolder<IAnimationData> data = FindAnimationData(module, name)) return data;
  // The failed lookup does not say what was missing, so the module is checked again to choose the
  // message.
  if (!module.empty() && modules.find(module) == modules.end())
    LogLine("Module \"%s\" not found", module);
  else
    LogLine("AnimatioData \"%s\" not found", name);
  return {};
}

THolder<IAnimationData> CResource::GetAnimationData(const std::string& qualifiedName) {
  // "a.b.c" gives module "a" and name "b.c"; ".b" gives an empty module and so searches all of
  // them.
  const auto point = qualifiedName.find('.');
  if (point == std::string::npos) return GetAnimationData(std::string(), qualifiedName);
  return GetAnimationData(qualifiedName.substr(0, point), qualifiedName.substr(point + 1));
}

THolder<IFont> CResource::GetFont(int id) {
  // Only declared fonts: an id from a text layout can be anything.
  if (id < 0) return {};
  if (id >= GetFontCount()) {
    LogId("Can't find font %d", id);
    return {};
  }
  // Brings the cache to the size of the name table, so the index checked above is valid here too.
  fonts.resize(fontNames.size());
  THolder<IFont>& font = fonts[static_cast<std::size_t>(id)];
  if (!font) {
    THolder<IFont> loaded = MakeHolder<CFont>();
    // The slot is filled only after a successful load, so a failed font is tried and logged again
    // at the next request.
    if (!loaded->Load(id)) {
      LogId("Can't find font %d", id);
      return {};
    }
    font = loaded;
  }
  return font;
}

THolder<IFont> CResource::GetFont(const std::string& name) {
  // With duplicate names the first declared font wins.
  for (const auto& font : fontNames)
    if (font.name == name) return GetFont(font.id);
  LogLine("Can't find font %s", name);
  return {};
}

const CHGESpriteInfo* CResource::GetSpriteInfo(int id) const {
  // The pointer belongs to the store and must not be kept beyond Unload, which clears the table.
  return id >= 0 && id < GetSpriteCount() ? spriteInfos[static_cast<std::size_t>(id)].Get() : nullptr;
}

THolder<IImage> CResource::GetSprite(int id) {
  const CHGESpriteInfo* info = GetSpriteInfo(id);
  if (!info) {
    // A negative id gives an empty image without a log line; only an id past the table counts as a
    // miss.
    if (id >= 0) LogId("Sprite %d not found", id);
    return {};
  }
  const HTEXTURE texture = CResourceCache::GetInstance()->GetTexture(info->textureId);
  THolder<IImage> image = MakeHolder<CImage>();
  // The new sprite is a rectangle of a texture obtained from the cache by the texture id in the
  // description.
  image->SetSprite(MakeHolder<CHGESprite>(texture, info->x, info->y, info->w, info->h));
  return image;
}

THolder<IImage> CResource::GetSprite(const std::string& name) {
  for (int id = 0; id < GetSpriteCount(); ++id)
    if (spriteInfos[static_cast<std::size_t>(id)]->name == name) return GetSprite(id);
  LogLine("Sprite \"%s\" not found", name);
  return {};
}

THolder<ISnd> CResource::GetSound(int id) {
  char file[32];
  std::snprintf(file, sizeof file, "Sound\\%d", id);
  // A negative id gives a silent sound and no log line.
  if (id < 0) return THolder<ISnd>(new CSnd(0));
  // An id beyond the declared sounds is not looked for.
  THolder<ISnd> sound = id < GetSoundCount() ? CSnd::Open(file) : THolder<ISnd>(new CSnd(0));
  if (!sound->GetHandle()) LogLine("[W] SOUND %s NOT FOUND", file);
  return sound;
}

THolder<ISnd> CResource::GetSound(const std::string& name) {
  const std::string file = "Sound\\" + name + ".ogg";
  // A file with the sound's own name comes first. If "Sound\click.ogg" has no stream and "click"
  // is the third declared name, GetSound(2) looks for "Sound\2".
  THolder<ISnd> sound = CSnd::Open(file.c_str());
  if (sound->GetHandle()) return sound;
  for (int id = 0; id < GetSoundCount(); ++id)
    if (soundNames[static_cast<std::size_t>(id)] == name) return GetSound(id);
  // Unknown names play nothing (never the sound that happens to follow the declared ones).
  LogLine("[W] SOUND %s NOT FOUND", file);
  return sound;
}

const wchar_t* CResource::GetText(const std::string& key) { return CTextTable::Instance().Find(key); }

THolder<ITextDescrition> CResource::GetTextDescription(int id) {
  if (id < 0 || id >= GetTextDescriptionCount()) return {};
  return textDescriptions[static_cast<std::size_t>(id)];
}

int CResource::AddFont(const std::string& name) {
  // The id is the count before the push, so it equals the index: the first font gets 0. GetFont
  // relies on this.
  fontNames.push_back({GetFontCount(), name});
  return GetFontCount() - 1;
}

int CResource::AddSpriteInfo(const THolder<CHGESpriteInfo>& info) {
  spriteInfos.push_back(info);
  return GetSpriteCount() - 1;
}

int CResource::AddTextDescription(const THolder<ITextDescrition>& description) {
  textDescriptions.push_back(description);
  return GetTextDescriptionCount() - 1;
}

int CResource::AddSoundName(const std::string& name) {
  soundNames.push_back(name);
  return GetSoundCount() - 1;
}

CModule& CResource::OpenModule(const std::string& name) {
  // The lookup inserts an empty holder for a new name, which the next line fills. An existing
  // module is returned with its content.
  THolder<CModule>& module = modules[name];
  if (!module) module = MakeHolder<CModule>();
  return *module;
}

} // namespace KW::HGENS
