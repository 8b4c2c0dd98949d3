// The music player: looped music tracks by name at the "MusicVolume" volume, with one-second fades.
#pragma once

#include "core/drawables/IMusic.h"
#include "core/drawables/ISnd.h"
#include "core/object/THolder.h"

#include <list>
#include <string>
#include <unordered_map>

namespace KW::HGENS {

// One fade: a linear ramp of the volume factor over `duration` ms.
struct CChangeMusic {
  float duration = 1000.f;
  float rate = 0.f; // per ms: +1/1000 fades in, -1/1000 fades out
  float factor = 0.f;
  float start = 0.f; // 0 fades in, 1 fades out
  float elapsed = 0.f;
  HCHANNEL channel = 0;
  int volume = 0;   // "MusicVolume" when the fade began
  std::string name; // the track a fade-out forgets at its end; empty for a fade-in

  float Calc(float t) const { return rate * t + start; }
};

class CMusic : public IMusic {
public:
  // The process-wide player, created on first use.
  static THolder<CMusic> GetInstance();
  // Drops the process-wide player (the screen manager's shutdown); a later GetInstance makes a new one.
  static void ReleaseInstance();
  // The process-wide player without creating one (null before the first use and after ReleaseInstance).
  static CMusic* Peek();

  CMusic() = default;
  ~CMusic() override;
  CMusic(const CMusic&) = delete;
  CMusic& operator=(const CMusic&) = delete;

  void UpdateVolume() override;
  void Play(const std::string& name, bool fade) override;
  void Resume(const std::string& name) override;
  void Stop(const std::string& name, bool fade) override;
  void Pause(const std::string& name) override;
  void Update(float dt) override;

private:
  struct Track {
    HCHANNEL channel = 0;
    THolder<ISnd> stream;
  };

  std::unordered_map<std::string, Track> tracks;
  std::list<CChangeMusic> fades; // in order of creation
};

} // namespace KW::HGENS
