// A zip archive attached as a resource pack: entries found by name with '\' or '/' and in any case.
#pragma once

#include "platform/hgeTypes.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct zip;

class CZipPack {
public:
  // Null when the file is missing or not a zip; `error` then says why.
  static std::unique_ptr<CZipPack> Open(const std::string& path, const char* password, std::string* error);
  ~CZipPack();
  CZipPack(const CZipPack&) = delete;
  CZipPack& operator=(const CZipPack&) = delete;

  // The form names are compared in: '/' separators, ASCII lower case, no leading "./" or '/'.
  static std::string NormalName(std::string_view name);

  const std::string& Path() const { return path; }
  bool Contains(std::string_view name) const;
  // The whole entry in a buffer from std::malloc (one zero byte past the end), or null when the entry is
  // missing or cannot be read whole; `error` is set in the second case only.
  void* Read(std::string_view name, DWORD* size, std::string* error) const;

private:
  CZipPack(zip* archive, std::string path);

  zip* archive;
  std::string path;
  std::unordered_map<std::string, unsigned long long> entries; // normal name -> index
};
