// One picture file of the pack as an engine texture: "<path>.png", else "<path>.jp2" with its GIF alpha mask.
#pragma once

#include "core/object/CRefCount.h"
#include "platform/hgeTypes.h"

#include <string>

namespace KW::HGENS {

class CTexture : public CRefCount {
public:
  CTexture(std::string name, std::string path) : name(std::move(name)), path(std::move(path)) {}
  ~CTexture() override;
  CTexture(const CTexture&) = delete;
  CTexture& operator=(const CTexture&) = delete;

  // Loads the file into the handle; false, with the handle 0, when neither file can be loaded.
  bool Load();
  HTEXTURE GetHandle() const { return handle; }
  const std::string& GetName() const { return name; }
  const std::string& GetPath() const { return path; }

  // The one log line for a texture that loaded from neither file; `owner` names the file that asked for it
  // (a font), or is empty for a texture of the description script.
  void LogNotLoaded(const std::string& owner = {}) const;

  // The mask of a path: "m_" before its file part, ".gif" after it (Texture\5 -> Texture\m_5.gif).
  static std::string MaskName(const std::string& path);

private:
  bool LoadJpeg2000();
  void Free();

  HTEXTURE handle = 0;
  std::string name;
  std::string path; // without extension
};

} // namespace KW::HGENS
