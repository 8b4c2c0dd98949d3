// Sound streams and channels on SDL_mixer.
#include "platform/sdl/CSdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {
// Plays decoded sounds, counted by reference, on numbered mixer channels. Decode makes a stream
// and Find hands out a further reference to one with the same key; Play picks a free slot and
// returns a handle made of the slot and a serial, so a handle from an earlier play stops working
// once its slot is reused. Open must succeed before anything is decoded or played, and Close drops
// all streams and channels.
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 512;
constexpr int kChannelBits = 16; // a channel handle is (serial << 16) | (slot + 1)

// Maps 0 to 100 onto the mixer's range, rounded to the nearest step: with a maximum of 128, 50
// gives 64.
int MixerVolume(int volume) { return (std::clamp(volume, 0, 100) * MIX_MAX_VOLUME + 50) / 100; }
} // namespace

CSdlAudio::CSdlAudio(LogFunc logFunc) : log(std::move(logFunc)) {}

CSdlAudio::~CSdlAudio() { Close(); }

bool CSdlAudio::Open() {
  if (open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(std::string("Can't start audio: ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    log(std::string("Can't open audio device: ") + Mix_GetError());
    // Undoes the steps already taken, so a later Open starts afresh.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sized by what the mixer really allocated, so an index here is its channel number.
  channels.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), Channel{});
  open = true;
  allPaused = false;
  return true;
}

void CSdlAudio::Close() {
  if (!open) return;
  Mix_HaltChannel(-1);
  // The chunks go before Mix_CloseAudio, while the mixer is still up.
  for (auto& stream : streams) Mix_FreeChunk(stream->chunk);
  streams.clear();
  byKey.clear();
  channels.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open = false;
}

// Compares the handle with the addresses of live streams and does not dereference it, so 0 or an
// unknown handle gives null.
CSdlAudio::Stream* CSdlAudio::StreamOf(HSTREAM stream) const {
  for (const auto& s : streams)
    if (reinterpret_cast<HSTREAM>(s.get()) == stream) return s.get();
  return nullptr;
}

HSTREAM CSdlAudio::Find(const std::string& key) {
  const auto it = byKey.find(key);
  if (it == byKey.end()) return 0;
  // Each hit adds a reference that the caller gives back with Free.
  ++it->second->refs;
  return reinterpret_cast<HSTREAM>(it->second);
}

HSTREAM CSdlAudio::Decode(const std::string& key, const void* data, DWORD size) {
  if (!open || !data || size == 0) return 0;
  // The 1 lets the mixer close the RWops itself. The chunk has its own samples, so data may go
  // after the call.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  if (!chunk) {
    log("Can't decode sound " + key + ": " + Mix_GetError());
    return 0;
  }
  auto stream = std::make_unique<Stream>();
  stream->chunk = chunk;
  stream->key = key;
  Stream* raw = stream.get();
  streams.push_back(std::move(stream));
  if (!key.empty()) byKey[key] = raw;
  return reinterpret_cast<HSTREAM>(raw);
}

void CSdlAudio::Free(HSTREAM handle) {
  Stream* stream = StreamOf(handle);
  if (!stream || --stream->refs > 0) return;
  // Mix_FreeChunk halts the channels still playing it.
  Mix_FreeChunk(stream->chunk);
  // The key lives in the stream, so the map entry must go first.
  if (!stream->key.empty()) byKey.erase(stream->key);
  std::erase_if(streams, [stream](const auto& s) { return s.get() == stream; });
}

int CSdlAudio::FreeSlot() {
  // Mix_Playing also counts a paused channel, so its slot is not taken.
  for (size_t i = 0; i < channels.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  if (static_cast<int>(channels.size()) >= kMaxChannels) return -1;
  // Every channel is busy: open more rather than drop the sound.
  const size_t first = channels.size();
  // Doubles from 32 up to 512; past that, Play returns 0 and the sounds already running go on.
  const int more = std::min(kMaxChannels, static_cast<int>(channels.size()) * 2);
  // Existing slots keep their serials, so handles given out earlier stay valid.
  channels.resize(static_cast<size_t>(Mix_AllocateChannels(more)), Channel{});
  return channels.size() > first ? static_cast<int>(first) : -1;
}

HCHANNEL CSdlAudio::Play(HSTREAM handle, bool loop, int volume) {
  Stream* stream = StreamOf(handle);
  if (!open || !stream) return 0;
  const int slot = FreeSlot();
  if (slot < 0) return 0;
  // The volume is set before the play starts so no sample goes out loud.
  Mix_Volume(slot, MixerVolume(volume));
  if (Mix_PlayChannel(slot, stream->chunk, loop ? -1 : 0) < 0) {
    log(std::string("Can't play sound: ") + Mix_GetError());
    return 0;
  }
  Channel& channel = channels[static_cast<size_t>(slot)];
  // Kept to 24 bits, with 0 skipped on wrapping. Serial 3 in slot 4 gives (3 << 16) | 5, which is
  // 196613; the slot plus one keeps a handle from being 0.
  channel.serial = (channel.serial + 1) & 0xFFFFFF;
  if (channel.serial == 0) channel.serial = 1;
  channel.paused = false;
  // The slot's own mark stays false, so ResumeAll starts this sound.
  if (allPaused) Mix_Pause(slot);
  return (static_cast<HCHANNEL>(channel.serial) << kChannelBits) | static_cast<HCHANNEL>(slot + 1);
}

int CSdlAudio::ChannelOf(HCHANNEL handle) const {
  // Signed, so handle 0 gives slot -1 and is refused below.
  const auto slot = static_cast<long long>(handle & ((1u << kChannelBits) - 1)) - 1;
  const auto serial = static_cast<unsigned>(handle >> kChannelBits);
  if (!open || slot < 0 || slot >= static_cast<long long>(channels.size())) return -1;
  // A finished sound's handle still matches until the slot is played again.
  return channels[static_cast<size_t>(slot)].serial == serial ? static_cast<int>(slot) : -1;
}

void CSdlAudio::SetVolume(HCHANNEL handle, int volume) {
  const int slot = ChannelOf(handle);
  if (slot >= 0) Mix_Volume(slot, MixerVolume(volume));
}

void CSdlAudio::Pause(HCHANNEL handle) {
  const int slot = ChannelOf(handle);
  if (slot < 0) return;
  channels[static_cast<size_t>(slot)].paused = true;
  Mix_Pause(slot);
}

void CSdlAudio::Resume(HCHANNEL handle) {
  const int slot = ChannelOf(handle);
  if (slot < 0) return;
  channels[static_cast<size_t>(slot)].paused = false;
  // While everything is paused only the mark is cleared; ResumeAll then lets the channel run.
  if (!allPaused) Mix_Resume(slot);
}

void CSdlAudio::Stop(HCHANNEL handle) {
  const int slot = ChannelOf(handle);
  if (slot < 0) return;
  Mix_HaltChannel(slot);
  channels[static_cast<size_t>(slot)].paused = false;
}

void CSdlAudio::PauseAll() {
  if (!open) return;
  allPaused = true;
  Mix_Pause(-1);
}

void CSdlAudio::ResumeAll() {
  if (!open) return;
  allPaused = false;
  // A channel paused on its own stays paused.
  for (size_t i = 0; i < channels.size(); ++i)
    if (!channels[i].paused) Mix_Resume(static_cast<int>(i));
}

void CSdlAudio::StopAll() {
  if (!open) return;
  // allPaused is left as it is, so after PauseAll a new sound still waits for ResumeAll.
  Mix_HaltChannel(-1);
  for (auto& channel : channels) channel.paused = false;
}

bool CSdlAudio::IsPlaying(HCHANNEL handle) const {
  const int slot = ChannelOf(handle);
  // A paused sound counts as not playing, although its slot stays taken.
  return slot >= 0 && Mix_Playing(slot) && !Mix_Paused(slot);
}
