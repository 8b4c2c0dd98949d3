// The game-variable store: named wide-string values that one part of the game leaves for another.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <string>
#include <unordered_map>

namespace KW {

class CGameProperties : public CRefCount {
public:
  // The process-wide store, created on first use and kept until exit.
  static CGameProperties* GetInstance();

  // The value read as a decimal integer (leading blanks and a sign allowed, stops at the first non-digit);
  // 0 when absent or not a number. Never inserts.
  int GetInt(const std::string& name) const;
  // A copy of the value; empty when absent. Never inserts.
  std::wstring GetString(const std::string& name) const;
  // Stores the value as its decimal text.
  void SetInt(const std::string& name, int value);
  // The value to assign to, inserted empty when absent.
  std::wstring& operator[](const std::string& name);
  bool Has(const std::string& name) const { return values.count(name) != 0; }

  // The logical screen size; the entry point sets it to the size it gives the engine.
  int width = 640;
  int height = 480;

private:
  std::unordered_map<std::string, std::wstring> values;
};

THolder<CGameProperties> GetGameProperties();

} // namespace KW
