// The recording fake engine over the built game: files and textures come from its "resource.dat" (textures keep
// only their size, nothing is decoded or drawn), the INI values from its "setting.cfg", and every sound exists.
#pragma once

#include "platform/sdl/CIniFile.h"
#include "platform/sdl/CZipPack.h"
#include "tests/support/FakeHGE.h"

#include <memory>
#include <set>
#include <string>

class PackFakeHGE : public FakeHGE {
public:
  // `gameDir` is the folder of the built game (build/game): "resource.dat" and "setting.cfg".
  explicit PackFakeHGE(const std::string& gameDir);
  ~PackFakeHGE() override;

  // False when the pack could not be opened; `PackError` says why.
  bool HasPack() const { return pack != nullptr; }
  const std::string& PackError() const { return packError; }
  bool PackContains(const std::string& name) const { return pack && pack->Contains(name); }

  void* Resource_Load(const char* filename, DWORD* size = nullptr) override;
  void Resource_Free(void* res) override;
  HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false) override;
  int Ini_GetInt(const char* section, const char* name, int def_val) override;
  float Ini_GetFloat(const char* section, const char* name, float def_val) override;
  std::string Ini_GetString(const char* section, const char* name, const char* def_val) override;

  // Also ends a sound that does not loop a second after it began, as a sound effect does, and forgets ended
  // channels: the game's sound keeps each sound until its channel ends, and would otherwise grow without bound.
  void ForgetRecords() override;

private:
  static constexpr float kSoundSeconds = 1.f;
  std::unique_ptr<CZipPack> pack;
  std::string packError;
  CIniFile ini;
  std::set<void*> packBuffers; // handed out from the pack, not yet given back
};
