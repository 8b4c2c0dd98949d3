// INI values through inih.
#include "platform/sdl/CIniFile.h"

#include <INIReader.h>

#include <climits>

namespace {
std::string Text(const char* s) { return s ? s : ""; }
}

int CIniFile::GetInt(const char* section, const char* name, int def) const {
  if (path.empty()) return def;
  const long value = INIReader(path).GetInteger(Text(section), Text(name), def);
  return value < INT_MIN || value > INT_MAX ? def : static_cast<int>(value);
}

float CIniFile::GetFloat(const char* section, const char* name, float def) const {
  if (path.empty()) return def;
  return static_cast<float>(INIReader(path).GetReal(Text(section), Text(name), def));
}

std::string CIniFile::GetString(const char* section, const char* name, const char* def) const {
  if (path.empty()) return Text(def);
  return INIReader(path).Get(Text(section), Text(name), Text(def));
}
