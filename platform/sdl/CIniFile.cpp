// INI values through inih.
#include "platform/sdl/CIniFile.h"

#include <INIReader.h>

#include <climits>

namespace {
// Each getter parses the file afresh through Read, which hands the reader to a small callback;
// with no path set the default comes back without touching the disk.
std::string Text(const char* s) { return s ? s : ""; }
}

template <class F> auto CIniFile::Read(F&& get) const {
  const INIReader reader(path);
  const int line = reader.ParseError();
  // ParseError gives the first bad line, or a negative number when the file cannot be opened, so a
  // missing file is not logged.
  if (line > 0 && reported != path) {
    reported = path;
    if (log) log("INI file " + path + ": line " + std::to_string(line) + " is no section, key or comment");
  }
  return get(reader);
}

int CIniFile::GetInt(const char* section, const char* name, int def) const {
  if (path.empty()) return def;
  const long value = Read([&](const INIReader& r) { return r.GetInteger(Text(section), Text(name), def); });
  // A long can exceed an int: 3000000000 gives def, not a wrapped number.
  return value < INT_MIN || value > INT_MAX ? def : static_cast<int>(value);
}

float CIniFile::GetFloat(const char* section, const char* name, float def) const {
  if (path.empty()) return def;
  return static_cast<float>(Read([&](const INIReader& r) { return r.GetReal(Text(section), Text(name), def); }));
}

std::string CIniFile::GetString(const char* section, const char* name, const char* def) const {
  if (path.empty()) return Text(def);
  return Read([&](const INIReader& r) { return r.Get(Text(section), Text(name), Text(def)); });
}
