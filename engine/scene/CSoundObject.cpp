// The sound child of an animation.
#include "engine/scene/CSoundObject.h"

#include "core/object/AnswerInterface.h"
#include "engine/resources/CResource.h"
#include "platform/hgeHandle.h"

#include <cstdint>

namespace KW::HGENS {

// Plays one sound at a time on an engine channel, steered by two key tracks read at the owner's
// time. SetObjectData attaches the keys; Update then swaps the sound if its id changed, applies a
// changed action and restarts a looping sound that has ended. The swap must come first, so that an
// action on the same key acts on the new sound.
bool CSoundObject::QueryInterface(const int& id, void** out) {
  return AnswerInterface(*this, id, out,
                         {{IID_IBase, static_cast<IBase*>(static_cast<ISound*>(this))},
                          {IID_IObjectAnimation, static_cast<IObjectAnimation*>(this)},
                          {IID_ISound, static_cast<ISound*>(this)}});
}

void CSoundObject::ResetTracks() {
  soundId.Reset();
  action.Reset();
}

void CSoundObject::SetObjectData(const THolder<IObjectData>& newData) {
  // Holds the new data in case the reference passed in is to a holder that the steps below change.
  const THolder<IObjectData> given = newData;
  ResetTracks();
  data = THolder<ISoundObjectData>(dynamic_cast<ISoundObjectData*>(given.Get()));
  // Data of another kind fails the cast and leaves both tracks reset.
  if (!data) return;
  soundId.AttachKeys(data->GetIDResourceKeys());
  action.AttachKeys(data->GetActionSoundKeys());
}

void CSoundObject::Detach() {
  owner = nullptr;
  ResetTracks();
}

bool CSoundObject::Update(const float&) {
  if (!enabled) return true;
  const TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> keep(static_cast<IObjectAnimation*>(this));
  const float t = owner ? owner->GetTime() : 0.f;
  soundId.Update(t);
  action.Update(t);
  if (soundId.IsChanged()) {
    Stop();
    THolder<ISnd> next;
    if (THolder<CResource> resource = CResource::GetInstance())
      next = resource->GetSound(static_cast<int>(static_cast<std::int16_t>(soundId.Value())));
    sound = next;
    // Forgets a pause or loop of the old sound, so Play starts the new one instead of resuming the
    // old channel.
    state = 0;
  }
  if (action.IsChanged()) {
    const int a = action.Value();
    if (a == ActionPause) Pause();
    else if (a == ActionStop) Stop();
    else if (a == ActionPlay || a == ActionLoop) Play();
    // Set after the call because Play reads the previous action: 3 followed by 1 resumes the
    // channel, while 4 followed by 1 starts the stream again.
    state = a;
  }
  if (state == ActionLoop) {
    hgeHandle hge;
    // The stream is started without looping, so a loop is made by playing it again once the
    // channel falls silent.
    if (hge && !hge->Channel_IsPlaying(channel)) Play();
  }
  return true;
}

void CSoundObject::Play() {
  if (!sound || !sound->GetHandle()) return;
  hgeHandle hge;
  if (!hge) return;
  if (state == ActionPause) hge->Channel_Resume(channel);
  else channel = hge->Stream_Play(sound->GetHandle(), false, 100);
}

void CSoundObject::Resume() {
  hgeHandle hge;
  if (hge) hge->Channel_Resume(channel);
}

void CSoundObject::Stop() {
  hgeHandle hge;
  if (hge) hge->Channel_Stop(channel);
}

void CSoundObject::Pause() {
  hgeHandle hge;
  if (hge) hge->Channel_Pause(channel);
}

} // namespace KW::HGENS
