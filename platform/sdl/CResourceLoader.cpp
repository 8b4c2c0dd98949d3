// Whole files from packs and disk.
#include "platform/sdl/CResourceLoader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Turns a file name into a malloc buffer. Load asks the packs in the order they were attached, and
// only when none contains the name does FindOnDisk try the game's folder and then the current
// directory. Disk lookups turn backslashes into slashes and match letters in any case where the
// exact spelling is absent.
std::string SlashName(const char* filename) {
  std::string name = filename ? filename : "";
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

// Folds A to Z only, so other bytes, such as those of accented letters in UTF-8, must match
// exactly.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// The file the path names, matching each part that does not exist as written in any case.
fs::path FindIgnoringCase(const fs::path& path) {
  if (IsFile(path)) return path;
  fs::path found = path.root_path();
  // With gfx/hero.png in /game, the path /game/Gfx/Hero.png takes /game as written, then looks up
  // Gfx and Hero.png by listing the folder found so far.
  for (const fs::path& part : path.relative_path()) {
    std::error_code ec;
    const fs::path exact = found / part;
    // A part that exists as written is final: a sibling folder differing only in case is not tried
    // later.
    if (fs::exists(exact, ec)) {
      found = exact;
      continue;
    }
    bool matched = false;
    // A relative path begins with nothing found, and an empty path cannot be listed.
    const fs::path folder = found.empty() ? fs::path(".") : found;
    // A listing error ends the loop through ec instead of throwing, and the part counts as not
    // matched.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameIgnoringCase(it->path().filename().string(), part.string())) {
        found /= it->path().filename();
        matched = true;
        break;
      }
    }
    if (!matched) return {};
  }
  return IsFile(found) ? found : fs::path();
}

void* ReadDiskFile(const std::string& path, DWORD* size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  void* data = nullptr;
  long length = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
  if (length >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
    // The extra byte holds the closing zero and gives an empty file a buffer of its own.
    auto* bytes = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (bytes && std::fread(bytes, 1, static_cast<size_t>(length), file) == static_cast<size_t>(length)) {
      bytes[length] = 0;
      if (size) *size = static_cast<DWORD>(length);
      data = bytes;
    } else {
      // Covers a short read and a failed allocation alike, since free accepts null.
      std::free(bytes);
    }
  }
  std::fclose(file);
  return data;
}

} // namespace

CResourceLoader::CResourceLoader(std::string folder, LogFunc logFunc)
    : baseFolder(std::move(folder)), log(std::move(logFunc)) {}

bool CResourceLoader::AttachPack(const char* filename, const char* password) {
  const std::string path = FindOnDisk(filename);
  // A pack attached before counts as success and keeps its place in the search order.
  for (const auto& pack : packs)
    if (!path.empty() && pack->Path() == path) return true;
  std::string error = "no such file";
  std::unique_ptr<CZipPack> pack = path.empty() ? nullptr : CZipPack::Open(path, password, &error);
  if (!pack) {
    log("Can't attach pack " + SlashName(filename) + ": " + error);
    return false;
  }
  packs.push_back(std::move(pack));
  return true;
}

void* CResourceLoader::Load(const char* filename, DWORD* size) const {
  if (size) *size = 0;
  if (!filename || !*filename) return nullptr;
  for (const auto& pack : packs) {
    if (!pack->Contains(filename)) continue;
    std::string error;
    if (void* data = pack->Read(filename, size, &error)) return data;
    log("Can't read " + SlashName(filename) + " from " + pack->Path() + ": " + error);
    // A pack that lists the file but cannot deliver it ends the search: no later pack or disk copy
    // takes its place.
    return nullptr;
  }
  const std::string path = FindOnDisk(filename);
  return path.empty() ? nullptr : ReadDiskFile(path, size);
}

void CResourceLoader::Free(void* data) { std::free(data); }

std::string CResourceLoader::MakePath(const char* filename) const {
  const std::string name = SlashName(filename);
  if (!name.empty() && name[0] == '/') return name;
  return baseFolder + name;
}

std::string CResourceLoader::FindOnDisk(const char* filename) const {
  const std::string name = SlashName(filename);
  if (name.empty()) return {};
  std::vector<fs::path> candidates;
  if (name[0] == '/') {
    candidates.emplace_back(name);
  } else {
    candidates.emplace_back(baseFolder + name);
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (!ec) candidates.push_back(cwd / name);
  }
  for (const fs::path& candidate : candidates) {
    // Normalising first folds "a/../b" to "b", so the dropped folder need not exist.
    const fs::path found = FindIgnoringCase(candidate.lexically_normal());
    if (!found.empty()) return found.string();
  }
  return {};
}
