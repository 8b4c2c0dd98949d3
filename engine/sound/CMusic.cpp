// The music player's tracks and fades.
#include "engine/sound/CMusic.h"

#include "engine/sound/SoundVolume.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cmath>

namespace KW::HGENS {
namespace {
// Plays looped tracks by name, each on its own channel, and ramps their volume. Play starts a
// track silent, then sets its volume or queues a fade-in; Stop cuts the channel or queues a
// fade-out. Update advances the queued fades and drops a track when its fade-out ends, so fades
// stand still unless it is called regularly.
THolder<CMusic>& Instance() {
  static THolder<CMusic> instance;
  return instance;
}
} // namespace

THolder<CMusic> CMusic::GetInstance() {
  THolder<CMusic>& instance = Instance();
  if (!instance) instance = THolder<CMusic>(new CMusic);
  return instance;
}

void CMusic::ReleaseInstance() { Instance().Reset(); }

CMusic* CMusic::Peek() { return Instance().Get(); }

CMusic::~CMusic() {
  hgeHandle hge;
  // This stops the engine's channels as a whole, not just the music's, so sounds started by
  // CGameSound end too.
  if (hge) hge->Channel_StopAll();
}

void CMusic::UpdateVolume() {
  hgeHandle hge;
  if (!hge) return;
  const int volume = ReadVolume("MusicVolume");
  for (auto& [name, track] : tracks)
    if (hge->Channel_IsPlaying(track.channel)) hge->Channel_SetVolume(track.channel, volume);
}

void CMusic::Play(const std::string& name, bool fade) {
  hgeHandle hge;
  if (!hge) return;
  const int volume = ReadVolume("MusicVolume");
  // A fade-out of this track still running would end it under the new Play: it is called off.
  fades.remove_if([&name](const CChangeMusic& f) { return f.rate < 0.f && f.name == name; });
  auto found = tracks.find(name);
  if (found == tracks.end()) {
    Track track;
    track.stream = LoadSound(name);
    // Started at volume 0 so that nothing is heard at the wrong level before the fade or the
    // volume call below takes over.
    track.channel = hge->Stream_Play(track.stream->GetHandle(), true, 0);
    found = tracks.emplace(name, std::move(track)).first;
  } else if (hge->Channel_IsPlaying(found->second.channel)) {
    // A fade-in begins at factor 0, so it would make a track that is already audible drop to
    // silence first.
    fade = false; // already playing: only the volume changes
  } else {
    found->second.channel = hge->Stream_Play(found->second.stream->GetHandle(), true, 0);
  }
  const HCHANNEL channel = found->second.channel;
  // Without a channel there is nothing to set, but the track stays in the map with its stream for
  // a later Play.
  if (!channel) return;
  if (fade) {
    CChangeMusic in;
    // With volume 80, after 250 ms the factor is 0.25 and the channel is set to 20.
    in.rate = 1.f / 1000.f;
    in.start = 0.f;
    in.channel = channel;
    in.volume = volume;
    fades.push_back(in);
  } else {
    hge->Channel_SetVolume(channel, volume);
  }
}

void CMusic::Stop(const std::string& name, bool fade) {
  const auto found = tracks.find(name);
  if (found == tracks.end()) return;
  if (fade) {
    CChangeMusic out;
    // The ramp runs down from 1: with volume 80, after 250 ms the factor is 0.75 and the channel
    // is set to 60.
    out.rate = -1.f / 1000.f;
    out.start = 1.f;
    out.factor = 1.f;
    out.channel = found->second.channel;
    out.volume = ReadVolume("MusicVolume");
    out.name = name;
    fades.push_back(out);
    return;
  }
  hgeHandle hge;
  // Unlike the end of a fade-out, this keeps the track and its stream, so the next Play restarts
  // it without loading.
  if (hge) hge->Channel_Stop(found->second.channel);
}

void CMusic::Pause(const std::string& name) {
  hgeHandle hge;
  // Only an empty name acts, and it means all tracks; Resume follows the same rule.
  if (!name.empty() || !hge) return;
  for (auto& [trackName, track] : tracks) hge->Channel_Pause(track.channel);
}

void CMusic::Resume(const std::string& name) {
  hgeHandle hge;
  if (!name.empty() || !hge) return;
  for (auto& [trackName, track] : tracks) hge->Channel_Resume(track.channel);
}

void CMusic::Update(float dt) {
  hgeHandle hge;
  if (!hge) return;
  for (auto it = fades.begin(); it != fades.end();) {
    CChangeMusic& f = *it;
    f.elapsed += dt;
    f.factor = f.Calc(f.elapsed);
    // The last frame may overshoot the ramp a little; the clamp keeps the volume within 0-100.
    const float v = static_cast<float>(f.volume) * f.factor;
    // Clamping does not remove a NaN, and converting one to int is undefined, so a non-finite
    // value becomes 0.
    hge->Channel_SetVolume(f.channel, std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.f, 100.f)) : 0);
    if (f.elapsed < f.duration) {
      ++it;
      continue;
    }
    if (f.rate < 0.f) {
      // Looked up again by name because two fade-outs of one track may be queued; the first to end
      // erases it and the second finds nothing to stop.
      const auto track = tracks.find(f.name);
      if (track != tracks.end()) {
        hge->Channel_Stop(track->second.channel);
        tracks.erase(track); // releases the stream, which frees it
      }
    }
    it = fades.erase(it);
  }
}

} // namespace KW::HGENS
