// The game-sound player: fire-and-forget sounds by name with a play count, a start delay and a minimum interval.
#pragma once

#include "core/drawables/ISnd.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

#include <list>
#include <string>
#include <unordered_map>

namespace KW::HGENS {

class CGameSound : public CRefCount {
public:
  // One queued sound.
  struct SoundData {
    THolder<ISnd> sound;
    int count;           // plays still to start; negative: one looped play that never ends by itself
    float time;          // ms since the entry became due; starts at minus the delay
    HCHANNEL channel = 0; // the channel of the last play
  };

  // The process-wide player, created on first use.
  static THolder<CGameSound> GetInstance();
  // Drops the process-wide player (the screen manager's shutdown); a later GetInstance makes a new one.
  static void ReleaseInstance();
  // The process-wide player without creating one (null before the first use and after ReleaseInstance).
  static CGameSound* Peek();

  ~CGameSound() override;

  // count 1 plays once, -1 loops, n plays n times in a row. A request is dropped while an entry of the same
  // name is still waiting or began less than `interval` ms ago.
  void Play(const std::string& name, int count = 1, int delay = 0, int interval = 0);
  // Advances the queue by `dt` ms and starts what is due, at the "SoundVolume" volume.
  void Update(float dt);
  // Focus changes. While paused, Update starts and drops nothing, so no looped sound gets a second copy.
  void PauseAll();
  void ResumeAll();
  void StopByName(const std::string& name);
  void StopAll();

private:
  void StopList(std::list<SoundData>& list);

  std::unordered_map<std::string, std::list<SoundData>> sounds; // names stay once used; only their lists empty
  bool paused = false;
};

} // namespace KW::HGENS
