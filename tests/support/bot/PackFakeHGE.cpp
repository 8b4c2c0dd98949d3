// The recording fake engine reading the built pack and its INI file.
#include "tests/support/bot/PackFakeHGE.h"

#include <cstdlib>

// Serves the game's files from the pack and leaves the rest to FakeHGE. Buffers that Resource_Load
// reads from the pack are noted in `packBuffers`, so Resource_Free can tell them from the base
// engine's own, and the destructor frees those never given back. A pack that does not open leaves
// `pack` null, and loads then fall through to the base.
PackFakeHGE::PackFakeHGE(const std::string& gameDir) {
  pack = CZipPack::Open(gameDir + "/resource.dat", nullptr, &packError);
  ini.SetPath(gameDir + "/setting.cfg");
  allStreamsExist = true;
}

PackFakeHGE::~PackFakeHGE() {
  for (void* p : packBuffers) std::free(p);
}

void* PackFakeHGE::Resource_Load(const char* filename, DWORD* size) {
  // What a test serves itself comes first, as a file beside the pack would.
  if (!filename || HasFile(filename) || !pack) return FakeHGE::Resource_Load(filename, size);
  loadRequests.emplace_back(filename);
  std::string error;
  void* data = pack->Read(filename, size, &error);
  if (!data) {
    if (!error.empty()) System_LogLine(error.c_str());
    if (size) *size = 0;
    return nullptr;
  }
  packBuffers.insert(data);
  return data;
}

void PackFakeHGE::Resource_Free(void* res) {
  if (packBuffers.erase(res) != 0) {
    std::free(res);
    return;
  }
  FakeHGE::Resource_Free(res);
}

HTEXTURE PackFakeHGE::Texture_Load(const char* filename, DWORD size, bool mipmap) {
  // A non-zero size means `filename` points at image bytes in memory, not at a name, so it must be
  // tested before the pack lookup.
  if (size || !filename || !pack || !pack->Contains(filename)) return FakeHGE::Texture_Load(filename, size, mipmap);
  textureLoads.emplace_back(filename);
  DWORD length = 0;
  std::string error;
  void* data = pack->Read(filename, &length, &error);
  if (!data) return 0;
  const HTEXTURE texture = Texture_LoadFromMemory(data, length);
  std::free(data);
  return texture;
}

int PackFakeHGE::Ini_GetInt(const char* section, const char* name, int def_val) {
  return ini.GetInt(section, name, def_val);
}

float PackFakeHGE::Ini_GetFloat(const char* section, const char* name, float def_val) {
  return ini.GetFloat(section, name, def_val);
}

std::string PackFakeHGE::Ini_GetString(const char* section, const char* name, const char* def_val) {
  return ini.GetString(section, name, def_val);
}

void PackFakeHGE::ForgetRecords() {
  FakeHGE::ForgetRecords();
  for (auto it = channels.begin(); it != channels.end();) {
    Channel& channel = it->second;
    // At 0.016 s a frame, a sound that does not loop ends on the 63rd step (1.008 s). Paused ones
    // are kept however old they are.
    if (!channel.loop && !channel.paused && time - channel.started >= kSoundSeconds) channel.stopped = true;
    it = channel.stopped ? channels.erase(it) : std::next(it);
  }
}
