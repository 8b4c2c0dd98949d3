// The game-variable store: values kept as wide text, integers as their decimal digits.
#include "core/input/CGameProperties.h"

#include <climits>
#include <cwchar>
#include <cwctype>

namespace KW {

CGameProperties* CGameProperties::GetInstance() {
  static THolder<CGameProperties> instance(new CGameProperties);
  return instance.Get();
}

int CGameProperties::GetInt(const std::string& name) const {
  const auto it = values.find(name);
  if (it == values.end()) return 0;
  // Like the C library's wide-text conversion, but an out-of-range number saturates instead of wrapping.
  const long long value = std::wcstoll(it->second.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::wstring CGameProperties::GetString(const std::string& name) const {
  const auto it = values.find(name);
  return it == values.end() ? std::wstring() : it->second;
}

void CGameProperties::SetInt(const std::string& name, int value) { values[name] = std::to_wstring(value); }

std::wstring& CGameProperties::operator[](const std::string& name) { return values[name]; }

THolder<CGameProperties> GetGameProperties() { return THolder<CGameProperties>(CGameProperties::GetInstance()); }

} // namespace KW
