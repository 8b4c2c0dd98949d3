// Values of an INI file by section and key (keys and sections in any case).
#pragma once

#include <string>

class CIniFile {
public:
  void SetPath(std::string path) { this->path = std::move(path); }
  const std::string& Path() const { return path; }

  // The file is read at each call, so a file written meanwhile is seen; a missing file or key gives `def`.
  int GetInt(const char* section, const char* name, int def) const;
  float GetFloat(const char* section, const char* name, float def) const;
  std::string GetString(const char* section, const char* name, const char* def) const;

private:
  std::string path;
};
