// Values of an INI file by section and key (keys and sections in any case).
#pragma once

#include <functional>
#include <string>

class CIniFile {
public:
  using LogFunc = std::function<void(const std::string&)>;

  explicit CIniFile(LogFunc log = {}) : log(std::move(log)) {}
  void SetPath(std::string path) { this->path = std::move(path); }
  const std::string& Path() const { return path; }

  // The file is read at each call, so a file written meanwhile is seen; a missing file or key gives `def`.
  // A line that is no section, key or comment is logged once per file; the lines after it are still read.
  int GetInt(const char* section, const char* name, int def) const;
  float GetFloat(const char* section, const char* name, float def) const;
  std::string GetString(const char* section, const char* name, const char* def) const;

private:
  template <class F> auto Read(F&& get) const;

  std::string path;
  LogFunc log;
  mutable std::string reported; // the file whose bad line was logged
};
