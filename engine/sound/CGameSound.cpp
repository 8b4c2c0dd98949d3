// The game-sound player's queue.
#include "engine/sound/CGameSound.h"

#include "core/input/CGameProperties.h"
#include "engine/resources/CSnd.h"
#include "engine/sound/SoundVolume.h"
#include "platform/hgeHandle.h"

#include <algorithm>

namespace KW::HGENS {
namespace {
// Plays sounds from one queue per name. Play only adds an entry; Update then counts its time up
// from minus the delay, starts it once that time is positive, and erases it when its plays are
// used up and its channel is silent. Nothing is heard unless Update keeps being called, and the
// pause flag freezes the whole queue. The single shared player lives in a function-local static.
THolder<CGameSound>& Instance() {
  static THolder<CGameSound> instance;
  return instance;
}
} // namespace

THolder<CGameSound> CGameSound::GetInstance() {
  THolder<CGameSound>& instance = Instance();
  if (!instance) instance = THolder<CGameSound>(new CGameSound);
  return instance;
}

void CGameSound::ReleaseInstance() { Instance().Reset(); }

CGameSound* CGameSound::Peek() { return Instance().Get(); }

CGameSound::~CGameSound() { StopAll(); }

void CGameSound::Play(const std::string& name, int count, int delay, int interval) {
  delay = std::max(delay, 0);
  interval = std::max(interval, 0);
  const auto found = sounds.find(name);
  if (found != sounds.end()) {
    // The limit keeps `interval` ms between two starts, counting the new entry's own delay. With
    // delay 200 and interval 500 it is 300: an entry at time 300 blocks the request, one at 301
    // lets it in, to start about 501 ms after the first became due.
    const float limit = static_cast<float>(interval - delay);
    for (const SoundData& entry : found->second)
      if (entry.time <= limit) return; // asked for too recently, or still waiting
  }
  sounds[name].push_back(SoundData{LoadSound(name), count, -static_cast<float>(delay), 0});
}

void CGameSound::Update(float dt) {
  if (paused) return;
  hgeHandle hge;
  if (!hge) return;
  const int volume = ReadVolume("SoundVolume");
  for (auto& [name, list] : sounds) {
    for (auto it = list.begin(); it != list.end();) {
      SoundData& entry = *it;
      entry.time += dt;
      if (entry.time > 0.f && !hge->Channel_IsPlaying(entry.channel)) {
        // Checked only when the channel is silent, so the last play ends before its entry goes.
        // Count 2 becomes 1 at the first start and 0 at the second; the next silence erases it.
        if (entry.count == 0) {
          it = list.erase(it);
          continue;
        }
        if (entry.count > 0) --entry.count;
        entry.channel = hge->Stream_Play(entry.sound->GetHandle(), entry.count < 0, volume);
      }
      ++it;
    }
  }
}

void CGameSound::PauseAll() {
  // Set before the engine check, so Update holds still even if no channel could be paused.
  paused = true;
  hgeHandle hge;
  if (!hge) return;
  for (auto& [name, list] : sounds)
    for (SoundData& entry : list) hge->Channel_Pause(entry.channel);
}

void CGameSound::ResumeAll() {
  paused = false;
  hgeHandle hge;
  if (!hge) return;
  for (auto& [name, list] : sounds)
    for (SoundData& entry : list) hge->Channel_Resume(entry.channel);
}

void CGameSound::StopList(std::list<SoundData>& list) {
  hgeHandle hge;
  if (hge)
    for (SoundData& entry : list) hge->Channel_Stop(entry.channel);
  list.clear();
}

void CGameSound::StopByName(const std::string& name) {
  const auto found = sounds.find(name);
  if (found != sounds.end()) StopList(found->second);
}

void CGameSound::StopAll() {
  // StopList empties the lists but removes no name, so the map can be walked here.
  for (auto& [name, list] : sounds) StopList(list);
}

} // namespace KW::HGENS
