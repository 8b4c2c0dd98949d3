// Reading the gameplay timings: numbers in milliseconds, a value that is none or below 0 logged once per file.
#include "game/app/flow/GameProcessSettings.h"

#include "core/input/CGameProperties.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace {

const char* const kIniFile = "setting.cfg";
const char* const kSection = "GameProcess";

// A whole number as the engine's INI reader takes one (decimal, or 0x hexadecimal), spaces around allowed.
bool ParseNumber(const std::string& text, int& value) {
  const char* start = text.c_str();
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(start, &end, 0);
  if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end) return false;
  value = static_cast<int>(parsed);
  return true;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

void LoadGameProcessSettings() {
  hgeHandle hge;
  KW::THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  if (hge) hge->System_SetState(HGE_INIFILE, kIniFile);
  std::string bad;
  for (const GameProcessTiming& timing : kGameProcessTimings) {
    const std::string text = hge ? Trimmed(hge->Ini_GetString(kSection, timing.key, "")) : std::string();
    int value = timing.defaultValue;
    const bool number = text.empty() || ParseNumber(text, value);
    if (!number) value = timing.defaultValue;
    const bool negative = value < 0;
    // A time below 0 means none; what divides is at least 1 ms.
    value = std::max(value, timing.divides ? 1 : 0);
    if (!number || negative)
      bad += (bad.empty() ? "" : ", ") + std::string(timing.key) + " " + text + " (" + std::to_string(value) + " used)";
    properties->SetInt(timing.key, value);
  }
  if (!bad.empty() && hge)
    hge->System_Log("%s: section %s holds times below 0 or not numbers: %s", kIniFile, kSection, bad.c_str());
}
