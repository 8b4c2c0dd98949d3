// The sound child of an animation: a sound-id track chooses the sound, an action track plays, loops, pauses or
// stops it, always at full volume.
#pragma once

#include "core/animation/CObjectAnimationAbstract.h"
#include "core/animation/TParamTrack.h"
#include "core/drawables/ISnd.h"
#include "core/drawables/ISound.h"
#include "core/drawables/ISoundObjectData.h"

namespace KW::HGENS {

class CSoundObject : public CObjectAnimationAbstract<THolder<ISoundObjectData>>, public ISound, public CRefCount {
public:
  // Actions of the ActionSound track.
  enum : int { ActionPlay = 1, ActionLoop = 2, ActionPause = 3, ActionStop = 4 };

  CSoundObject() = default;

  KW_IBASE_FORWARD_REFCOUNT
  bool QueryInterface(const int& id, void** out) override;

  // IObjectAnimation
  void SetObjectData(const THolder<IObjectData>& data) override;
  void Detach() override;
  bool Update(const float& dt) override;

  // ISound
  void Play() override;
  void Resume() override;
  void Stop() override;
  void Pause() override;

  int GetState() const { return state; }
  HCHANNEL GetChannel() const { return channel; }

private:
  void ResetTracks();

  CIDResourceTrack soundId;
  TParamTrack<TActionSoundKey> action;
  THolder<ISnd> sound;
  int state = 0; // the last action applied
  HCHANNEL channel = 0;
};

} // namespace KW::HGENS
