// Sound streams and channels on SDL_mixer: each stream is decoded once into a chunk and shared by name.
#pragma once

#include "platform/hgeTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

class CSdlAudio {
public:
  using LogFunc = std::function<void(const std::string&)>;

  explicit CSdlAudio(LogFunc log);
  ~CSdlAudio();
  CSdlAudio(const CSdlAudio&) = delete;
  CSdlAudio& operator=(const CSdlAudio&) = delete;

  // Opens the audio device; false (and a log line) when there is none, after which streams do not load.
  bool Open();
  void Close();
  bool IsOpen() const { return open; }

  // The stream already decoded under this name, with one more reference; 0 when there is none.
  HSTREAM Find(const std::string& key);
  // Decodes encoded sound bytes into a stream held under `key` (empty: not shared); 0 when they do not decode.
  HSTREAM Decode(const std::string& key, const void* data, DWORD size);
  void Free(HSTREAM stream);

  HCHANNEL Play(HSTREAM stream, bool loop, int volume);
  void SetVolume(HCHANNEL channel, int volume);
  void Pause(HCHANNEL channel);
  void Resume(HCHANNEL channel);
  void Stop(HCHANNEL channel);
  void PauseAll();
  void ResumeAll();
  void StopAll();
  bool IsPlaying(HCHANNEL channel) const;

private:
  struct Stream {
    Mix_Chunk* chunk = nullptr;
    std::string key;
    int refs = 1;
  };
  struct Channel {
    unsigned serial = 0; // the play this slot now belongs to; older handles are stale
    bool paused = false; // paused by its own Pause, as opposed to PauseAll
  };

  Stream* StreamOf(HSTREAM stream) const;
  int ChannelOf(HCHANNEL channel) const; // -1 for a stale or foreign handle
  int FreeSlot(); // a channel that plays nothing, -1 when none can be had

  LogFunc log;
  bool open = false;
  bool allPaused = false;
  std::vector<std::unique_ptr<Stream>> streams;
  std::unordered_map<std::string, Stream*> byKey;
  std::vector<Channel> channels;
};
