// The music player as the rest of the game sees it: looped tracks by name with fades.
#pragma once

#include "core/object/CRefCount.h"

#include <string>

namespace KW {

class IMusic : public CRefCount {
public:
  // Sets every playing track to the "MusicVolume" volume.
  virtual void UpdateVolume() = 0;
  // Starts a track looped; `fade` fades it in over a second unless it is already playing.
  virtual void Play(const std::string& name, bool fade) = 0;
  // The empty name resumes every track; any other name does nothing.
  virtual void Resume(const std::string& name) = 0;
  // Stops a track, or with `fade` fades it out over a second and then forgets it.
  virtual void Stop(const std::string& name, bool fade) = 0;
  // The empty name pauses every track; any other name does nothing.
  virtual void Pause(const std::string& name) = 0;
  // Advances the fades by `dt` ms.
  virtual void Update(float dt) = 0;
};

} // namespace KW
