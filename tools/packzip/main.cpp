// packzip: writes a zip resource pack from a manifest whose lines are "PACK_NAME<TAB>FILE_PATH".
// A FILE_PATH that is a folder adds every file below it, named PACK_NAME followed by the relative path.
// The pack is written beside the target and renamed over it only when complete.
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string name;
  fs::path file;
};

bool ReadManifest(const char* path, std::vector<Entry>& entries) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "packzip: can't open manifest " << path << "\n";
    return false;
  }
  std::set<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) {
      std::cerr << "packzip: bad manifest line: " << line << "\n";
      return false;
    }
    std::string name = line.substr(0, tab);
    for (char& c : name)
      if (c == '\\') c = '/';
    const fs::path file = line.substr(tab + 1);
    std::vector<Entry> found;
    if (fs::is_directory(file)) {
      for (const auto& f : fs::recursive_directory_iterator(file))
        if (f.is_regular_file()) found.push_back({name + fs::relative(f.path(), file).generic_string(), f.path()});
    } else if (fs::is_regular_file(file)) {
      found.push_back({name, file});
    } else {
      std::cerr << "packzip: missing file " << file << " for " << name << "\n";
      return false;
    }
    for (auto& e : found) {
      if (!seen.insert(e.name).second) {
        std::cerr << "packzip: " << e.name << " is added twice\n";
        return false;
      }
      entries.push_back(std::move(e));
    }
  }
  return true;
}

bool WritePack(const fs::path& out, const std::vector<Entry>& entries) {
  if (entries.empty()) {
    // libzip writes no file for an empty archive: an empty pack is the end-of-directory record alone.
    static const char empty[22] = {'P', 'K', 5, 6};
    std::ofstream f(out, std::ios::binary);
    f.write(empty, sizeof empty);
    return bool(f.flush());
  }
  int error = 0;
  zip_t* zip = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) {
    std::cerr << "packzip: can't create " << out << "\n";
    return false;
  }
  for (const auto& e : entries) {
    zip_source_t* src = zip_source_file(zip, e.file.c_str(), 0, -1);
    if (!src || zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
      std::cerr << "packzip: can't add " << e.file << ": " << zip_strerror(zip) << "\n";
      if (src) zip_source_free(src);
      zip_discard(zip);
      return false;
    }
  }
  if (zip_close(zip) != 0) {
    std::cerr << "packzip: can't write " << out << ": " << zip_strerror(zip) << "\n";
    zip_discard(zip);
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: packzip PACK MANIFEST\n";
    return 2;
  }
  std::vector<Entry> entries;
  if (!ReadManifest(argv[2], entries)) return 1;
  const fs::path target = argv[1];
  const fs::path temp = target.string() + ".tmp";
  std::error_code ec;
  fs::remove(temp, ec);
  if (!WritePack(temp, entries)) {
    fs::remove(temp, ec);
    return 1;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::cerr << "packzip: can't replace " << target << ": " << ec.message() << "\n";
    return 1;
  }
  return 0;
}
