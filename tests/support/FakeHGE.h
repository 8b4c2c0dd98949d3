// The recording fake engine: an HGE that draws, plays and reads nothing, but records every call and takes scripts.
//
// Usage in a test:
//
//   FakeHGE hge;                           // installed with hgeInstall while it lives; KW::Log goes to it too
//   hge.AddFile("Font\\1.fnt", bytes);     // served by Resource_Load ('\' or '/', any case)
//   hge.SetDelta(0.02f);                   // Timer_GetDelta
//   hge.PushEvent(INPUT_KEYDOWN, HGEK_SPACE);
//   ...code under test...
//   EXPECT_TRUE(hge.HasLog("Can't find font"));
//   EXPECT_EQ(hge.drawCalls.size(), 3u);
//   EXPECT_EQ(hge.OutstandingLoads(), 0);  // every Resource_Load was given back
//
// Only one fake lives at a time. Everything recorded is a public field, readable and clearable by the test.
// What the fake does not model: pixels are never drawn (quads are only recorded), images are not decoded (a PNG's
// size is read from its header, its pixels stay 0), sound has no length (a channel plays until it is stopped or
// the test calls FinishChannel), and the INI values do not come from the file named by HGE_INIFILE.
#pragma once

#include "platform/HGE.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

class FakeHGE : public HGE {
public:
  FakeHGE();
  ~FakeHGE() override;
  FakeHGE(const FakeHGE&) = delete;
  FakeHGE& operator=(const FakeHGE&) = delete;

  // The fake that lives now, or null.
  static FakeHGE* Current();

  // ---- Log ---------------------------------------------------------------------------------------------------
  // Every System_Log / System_LogLine / KW::Log line, in order, without a line end.
  std::vector<std::string> logLines;
  bool echoLog = false; // also print each line to standard error (for debugging a test)
  bool HasLog(const std::string& substring) const;
  int CountLog(const std::string& substring) const;

  // ---- References ----------------------------------------------------------------------------------------------
  // hgeCreate references not yet given back with Release (catches leaked engine handles).
  int refCount = 0;

  // ---- States ------------------------------------------------------------------------------------------------
  enum class StateKind { Bool, Func, Hwnd, Int, String, CharFunc };
  struct StateSet {
    StateKind kind = StateKind::Bool;
    int state = 0; // the state number (0 for CharFunc)
    long long intValue = 0; // Bool and Int
    std::string stringValue; // String
    hgeCallback func = nullptr; // Func
    void* hwnd = nullptr; // Hwnd
  };
  // Every System_SetState* call in order (System_SetCharFunc too, as CharFunc).
  std::vector<StateSet> stateSets;
  // The current values, starting from the SDL engine's defaults: windowed, sound on, system cursor shown,
  // 800x600, frame-rate limit 0 (none), volumes 100, title "Tarnovia", log file "tarnovia.log", no functions,
  // no window handle.
  std::map<int, bool> boolStates;
  std::map<int, int> intStates;
  std::map<int, std::string> stringStates;
  std::map<int, hgeCallback> funcStates;
  std::map<int, void*> hwndStates;
  hgeCharCallback charFunc = nullptr;

  // Calls the stored callbacks as the real engine does on a focus change (false when none is set).
  bool LoseFocus();
  bool GainFocus();
  // Delivers one typed UTF-16 unit to the character callback, if any.
  void TypeChar(wchar_t c);

  // ---- System ------------------------------------------------------------------------------------------------
  bool failInitiate = false; // System_Initiate returns false
  int initiateCalls = 0;
  int shutdownCalls = 0;
  int startCalls = 0;
  // System_Start calls the frame function (state 1) up to startFrames times, or until it returns true.
  // Before each frame it calls onFrame(frameIndex) when set, so a test can script input frame by frame; after each
  // frame the time advances by the delta and Input_GetKey's key is cleared.
  int startFrames = 1000;
  std::function<void(int)> onFrame;
  int framesRun = 0; // frames run by System_Start so far
  std::vector<std::string> snapshots; // System_Snapshot file names
  // Temporary folder made for this fake and removed with it: HGE_DATAPATH and HGE_BASEPATH (ending in '/').
  std::string dataPath;
  std::string basePath;

  // ---- Resources ---------------------------------------------------------------------------------------------
  // Serves a file to Resource_Load (and Stream_Load, Texture_Load). Names match with '\' or '/' and any case.
  void AddFile(const std::string& name, const std::string& bytes);
  void AddFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
  void RemoveFile(const std::string& name);
  bool HasFile(const std::string& name) const;
  // When true, a name not served from memory is read from disk (absolute, or relative to basePath).
  bool diskFallback = false;
  std::vector<std::string> loadRequests; // every Resource_Load name, found or not
  std::vector<std::string> attachedPacks; // Resource_AttachPack names
  bool failAttachPack = false;
  // Resource_Load buffers not yet given back with Resource_Free.
  int OutstandingLoads() const { return static_cast<int>(outstanding.size()); }

  // ---- INI -----------------------------------------------------------------------------------------------------
  void SetIni(const std::string& section, const std::string& key, const std::string& value);

  // ---- Random and time -----------------------------------------------------------------------------------------
  // Random_Float and Random_Int are deterministic: seeded with 1 at construction; Random_Seed(0) seeds 1 too.
  float delta = 0.f; // seconds, Timer_GetDelta
  float time = 0.f; // seconds, Timer_GetTime
  void SetDelta(float seconds) { delta = seconds; }

  // ---- Input -------------------------------------------------------------------------------------------------
  // Queues an event for Input_GetEvent (x, y default to the current mouse position). Key states are separate:
  // set them with SetKeyState.
  void PushEvent(const hgeInputEvent& event);
  void PushEvent(int type, int key, int flags = 0);
  void SetKeyState(int key, bool held);
  void SetKey(int key) { frameKey = key; } // Input_GetKey's answer until cleared (System_Start clears per frame)
  void SetMousePos(float x, float y);
  bool mouseUnreadable = false; // Input_GetMousePos returns false and leaves its outputs alone
  float mouseX = 0.f, mouseY = 0.f;
  std::vector<hgeInputEvent> events; // still queued
  std::map<int, bool> keyStates;
  int frameKey = 0;

  // ---- Graphics ----------------------------------------------------------------------------------------------
  struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0; // all 0: clipping off
    bool operator==(const ClipRect&) const = default;
  };
  struct Transform {
    float x = 0, y = 0, dx = 0, dy = 0, rot = 0, hscale = 0, vscale = 0; // all 0: none
    bool operator==(const Transform&) const = default;
  };
  struct DrawCall {
    hgeQuad quad;
    HTEXTURE tex;
    DWORD col[4];
    int blend;
    ClipRect clip;
    HTARGET target; // 0 the screen
    Transform transform;
  };
  enum class GfxKind { BeginScene, EndScene, Clear, SetClipping, SetTransform };
  struct GfxCall {
    GfxKind kind;
    HTARGET target = 0; // BeginScene
    DWORD color = 0; // Clear
  };
  std::vector<DrawCall> drawCalls; // every Gfx_RenderQuad
  std::vector<GfxCall> gfxCalls; // scene, clear, clip and transform calls in order
  ClipRect clip;
  Transform transform;
  HTARGET currentTarget = 0;
  int CountGfx(GfxKind kind) const;

  // ---- Textures and targets ----------------------------------------------------------------------------------
  struct Texture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels; // width * height, 0xAARRGGBB
    std::string name; // the name it was loaded by; empty when created
    bool locked = false;
    int lockCount = 0;
    bool readonlyLock = false;
  };
  struct Target {
    int width = 0, height = 0;
    bool zbuffer = false;
    HTEXTURE texture = 0;
  };
  // Makes a named texture that Texture_Load finds (a served PNG file works too).
  void AddTexture(const std::string& name, int width, int height);
  bool failTargets = false; // Target_Create returns 0
  // Texture_Create makes this many more pixels per row than asked, as a renderer that rounds sizes up does.
  int createPadding = 0;
  std::vector<std::string> textureLoads; // every Texture_Load name, found or not
  std::map<HTEXTURE, Texture> textures; // live textures (targets' included)
  std::map<HTARGET, Target> targets; // live targets
  Texture* FindTexture(HTEXTURE tex);

  // ---- Sound -------------------------------------------------------------------------------------------------
  struct Stream {
    std::string name; // "<memory>" for a stream loaded from memory
  };
  struct Channel {
    HSTREAM stream = 0;
    bool loop = false;
    int volume = 100;
    bool paused = false;
    bool stopped = false;
    float started = 0.f; // the time it was played
  };
  enum class SoundKind { Load, Free, Play, SetVolume, Pause, Resume, Stop, PauseAll, ResumeAll, StopAll };
  struct SoundCall {
    SoundKind kind = SoundKind::Load;
    std::string name; // Load, Play: the stream's name
    HSTREAM stream = 0;
    HCHANNEL channel = 0;
    bool loop = false; // Play
    int volume = 0; // Play, SetVolume (as passed, before clamping)
  };
  // Stream_Load finds a stream when its file is served (AddFile) or when allStreamsExist is true.
  bool allStreamsExist = false;
  std::vector<SoundCall> soundCalls; // in order
  std::map<HSTREAM, Stream> streams; // live streams
  std::map<HCHANNEL, Channel> channels; // every channel ever played
  // Ends a channel as a sound that reached its end.
  void FinishChannel(HCHANNEL chn);
  // Forgets what was drawn, played, set, loaded and asked for so far (the log stays), so that long runs keep a
  // steady size.
  virtual void ForgetRecords();
  int CountSound(SoundKind kind, const std::string& name = "") const;
  // The plays in order, as (stream name, loop, volume).
  std::vector<SoundCall> Plays() const;

  // ---- HGE ---------------------------------------------------------------------------------------------------
  void AddRef() override;
  void Release() override;

  bool System_Initiate() override;
  void System_Shutdown() override;
  bool System_Start() override;
  std::string System_GetErrorMessage() override;
  void System_LogLine(const char* line) override;
  bool System_Snapshot(const char* filename) override;

  void System_SetStateBool(hgeBoolState state, bool value) override;
  void System_SetStateFunc(hgeFuncState state, hgeCallback value) override;
  void System_SetStateHwnd(hgeHwndState state, void* value) override;
  void System_SetStateInt(hgeIntState state, int value) override;
  void System_SetStateString(hgeStringState state, const char* value) override;
  void System_SetCharFunc(hgeCharCallback value) override;
  bool System_GetStateBool(hgeBoolState state) override;
  hgeCallback System_GetStateFunc(hgeFuncState state) override;
  void* System_GetStateHwnd(hgeHwndState state) override;
  int System_GetStateInt(hgeIntState state) override;
  std::string System_GetStateString(hgeStringState state) override;

  void* Resource_Load(const char* filename, DWORD* size = nullptr) override;
  void Resource_Free(void* res) override;
  bool Resource_AttachPack(const char* filename, const char* password = nullptr) override;
  std::string Resource_MakePath(const char* filename) override;

  int Ini_GetInt(const char* section, const char* name, int def_val) override;
  float Ini_GetFloat(const char* section, const char* name, float def_val) override;
  std::string Ini_GetString(const char* section, const char* name, const char* def_val) override;

  void Random_Seed(int seed = 0) override;
  int Random_Int(int min, int max) override;
  float Random_Float(float min, float max) override;
  float Timer_GetTime() override;
  float Timer_GetDelta() override;
  int Timer_GetFPS() override;

  HSTREAM Stream_Load(const char* filename, DWORD size = 0) override;
  void Stream_Free(HSTREAM stream) override;
  HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) override;
  void Channel_SetVolume(HCHANNEL chn, int volume) override;
  void Channel_Pause(HCHANNEL chn) override;
  void Channel_Resume(HCHANNEL chn) override;
  void Channel_Stop(HCHANNEL chn) override;
  void Channel_PauseAll() override;
  void Channel_ResumeAll() override;
  void Channel_StopAll() override;
  bool Channel_IsPlaying(HCHANNEL chn) override;

  bool Input_GetMousePos(float* x, float* y) override;
  void Input_SetMousePos(float x, float y) override;
  bool Input_GetKeyState(int key) override;
  int Input_GetKey() override;
  bool Input_GetEvent(hgeInputEvent* event) override;

  bool Gfx_BeginScene(HTARGET target = 0) override;
  void Gfx_EndScene() override;
  void Gfx_Clear(DWORD color) override;
  void Gfx_RenderQuad(const hgeQuad* quad) override;
  void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override;
  void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0,
                        float vscale = 0) override;

  HTARGET Target_Create(int width, int height, bool zbuffer) override;
  void Target_Free(HTARGET target) override;
  HTEXTURE Target_GetTexture(HTARGET target) override;

  HTEXTURE Texture_Create(int width, int height) override;
  HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false) override;
  HTEXTURE Texture_LoadFromMemory(const void* data, DWORD size) override;
  void Texture_Free(HTEXTURE tex) override;
  int Texture_GetWidth(HTEXTURE tex, bool original = false) override;
  int Texture_GetHeight(HTEXTURE tex, bool original = false) override;
  DWORD* Texture_Lock(HTEXTURE tex, bool readonly = true, int left = 0, int top = 0, int width = 0,
                      int height = 0) override;
  void Texture_Unlock(HTEXTURE tex) override;

private:
  static std::string Key(const std::string& name); // lower case, '\' as '/'
  const std::string* FindFile(const std::string& name) const;
  bool ReadFile(const std::string& name, std::string& bytes) const; // memory, then disk when allowed
  HTEXTURE NewTexture(int width, int height, const std::string& name);
  HTEXTURE TextureFromImage(const std::string& bytes, const std::string& name);
  void RecordState(StateKind kind, int state, long long intValue = 0, const std::string& stringValue = "",
                   hgeCallback func = nullptr, void* hwnd = nullptr);
  static SoundCall Call(SoundKind kind, const std::string& name = "", HSTREAM stream = 0, HCHANNEL chn = 0);
  void SoundCallOn(SoundKind kind, HCHANNEL chn, int volume = 0);
  std::uintptr_t NextHandle() { return ++lastHandle; }

  std::map<std::string, std::string> files; // by Key
  std::map<std::string, std::pair<int, int>> namedTextures; // by Key
  std::map<std::string, std::string> ini; // "section\nkey"
  std::set<void*> outstanding;
  std::mt19937 random;
  std::uintptr_t lastHandle = 0;
};
