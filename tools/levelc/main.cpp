// levelc: compiles a level source into the game's level file, or dumps a level file as source.
#include "tools/levelc/LevelSource.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

// Binary mode keeps the bytes exact, which a level file needs. False only if the file can't be
// opened.
bool ReadWhole(const char* path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The flush pushes buffered data out before the state is tested. A failed open also ends in false,
// since the stream then stays failed.
bool WriteWhole(const char* path, const void* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out.flush());
}

// Returns exit status 2, kept apart from 1 for files that can't be read, compiled or written.
int Usage() {
  std::cerr << "usage: levelc compile SOURCE LEVEL\n       levelc dump LEVEL [SOURCE]\n";
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  std::string input;
  // The input is read before the mode is examined, so an unknown mode reaches Usage only if the
  // file is readable.
  if (!ReadWhole(argv[2], input)) {
    std::cerr << argv[2] << ": cannot read\n";
    return 1;
  }
  CLevelDescription level;
  if (mode == "compile" && argc == 4) {
    std::string error;
    if (!CompileLevelSource(input, level, error)) {
      std::cerr << argv[2] << ": " << error << "\n";
      return 1;
    }
    // Serializes the level as the game's reader took it, since CompileLevelSource fills it through
    // Parse.
    const std::vector<std::uint8_t> bytes = level.Serialize();
    if (!WriteWhole(argv[3], bytes.data(), bytes.size())) {
      std::cerr << argv[3] << ": cannot write\n";
      return 1;
    }
    return 0;
  }
  if (mode == "dump" && (argc == 3 || argc == 4)) {
    std::string problem;
    if (!level.Parse(input.data(), input.size(), &problem)) {
      std::cerr << argv[2] << ": not a level file the game can load: " << problem << "\n";
      return 1;
    }
    const std::string text = DumpLevelSource(level);
    if (argc == 3) {
      std::cout << text;
      // Checked so that a full disk or a closed pipe behind standard output gives a failing
      // status.
      return std::cout.flush() ? 0 : 1;
    }
    if (!WriteWhole(argv[3], text.data(), text.size())) {
      std::cerr << argv[3] << ": cannot write\n";
      return 1;
    }
    return 0;
  }
  return Usage();
}
