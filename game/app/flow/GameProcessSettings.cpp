// Reading the gameplay timings.
#include "game/app/flow/GameProcessSettings.h"

#include "core/input/CGameProperties.h"
#include "platform/hgeHandle.h"

#include <algorithm>

void LoadGameProcessSettings() {
  hgeHandle hge;
  KW::THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  if (hge) hge->System_SetState(HGE_INIFILE, "setting.cfg");
  for (const GameProcessTiming& timing : kGameProcessTimings) {
    int value = hge ? hge->Ini_GetInt("GameProcess", timing.key, timing.defaultValue) : timing.defaultValue;
    if (timing.divides) value = std::max(value, 1);
    properties->SetInt(timing.key, value);
  }
}
