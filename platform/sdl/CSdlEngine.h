// The engine on SDL2: states, window, frame loop, focus, timer and log, with the renderer, input, sound,
// resource and INI parts behind it.
#pragma once

#include "platform/HGE.h"
#include "platform/sdl/CFrameClock.h"
#include "platform/sdl/CIniFile.h"
#include "platform/sdl/CRendererChoice.h"
#include "platform/sdl/CResourceLoader.h"
#include "platform/sdl/CSdlAudio.h"
#include "platform/sdl/CSdlInput.h"
#include "platform/sdl/CSdlLog.h"
#include "platform/sdl/CSdlRenderer.h"

#include <memory>
#include <random>
#include <string>
#include <unordered_set>

// Implements the HGE interface by holding one object per concern and forwarding most calls to it,
// while the engine itself keeps the states and runs the loop. States may be set first;
// System_Initiate then creates window and renderer, and System_Start pumps events, runs the frame
// function and clears the frame's input until it ends. Graphics calls made without a renderer do
// nothing or return zero, false or null. Problems from the parts come back through a callback into
// the shared log.
struct SDL_Window;

class CSdlEngine final : public HGE {
public:
  // The engine, not yet initiated; the caller owns it and installs it with hgeInstall.
  static std::unique_ptr<CSdlEngine> Create();
  // Shuts the engine down first, while the members it uses still exist.
  ~CSdlEngine() override;
  CSdlEngine(const CSdlEngine&) = delete;
  CSdlEngine& operator=(const CSdlEngine&) = delete;

  // These only count and never delete: the engine's lifetime belongs to the unique_ptr from
  // Create.
  void AddRef() override { ++refs; }
  void Release() override { --refs; }

  bool System_Initiate() override;
  void System_Shutdown() override;
  bool System_Start() override;
  std::string System_GetErrorMessage() override { return error; }
  // A null line is logged as an empty one.
  void System_LogLine(const char* line) override { log.Line(line ? line : ""); }
  bool System_Snapshot(const char* filename) override;

  void System_SetStateBool(hgeBoolState state, bool value) override;
  void System_SetStateFunc(hgeFuncState state, hgeCallback value) override;
  // Ignored, because the engine always creates its own window.
  void System_SetStateHwnd(hgeHwndState, void*) override {}
  void System_SetStateInt(hgeIntState state, int value) override;
  void System_SetStateString(hgeStringState state, const char* value) override;
  // Goes straight to the input part, so it can be set before System_Initiate.
  void System_SetCharFunc(hgeCharCallback value) override { input.SetCharFunc(value); }
  bool System_GetStateBool(hgeBoolState state) override;
  hgeCallback System_GetStateFunc(hgeFuncState state) override;
  void* System_GetStateHwnd(hgeHwndState state) override;
  int System_GetStateInt(hgeIntState state) override;
  std::string System_GetStateString(hgeStringState state) override;

  // The caller owns the returned memory and gives it back through Resource_Free.
  void* Resource_Load(const char* filename, DWORD* size = nullptr) override { return files.Load(filename, size); }
  void Resource_Free(void* res) override { CResourceLoader::Free(res); }
  bool Resource_AttachPack(const char* filename, const char* password = nullptr) override {
    return files.AttachPack(filename, password);
  }
  std::string Resource_MakePath(const char* filename) override { return files.MakePath(filename); }

  int Ini_GetInt(const char* section, const char* name, int def_val) override {
    return ini.GetInt(section, name, def_val);
  }
  float Ini_GetFloat(const char* section, const char* name, float def_val) override {
    return ini.GetFloat(section, name, def_val);
  }
  std::string Ini_GetString(const char* section, const char* name, const char* def_val) override {
    return ini.GetString(section, name, def_val);
  }

  // The constructor already seeds from the clock, so a call is needed only for a repeatable
  // sequence or a fresh start.
  void Random_Seed(int seed = 0) override;
  int Random_Int(int min, int max) override;
  float Random_Float(float min, float max) override;
  float Timer_GetTime() override { return clock.Time(); }
  float Timer_GetDelta() override { return clock.Delta(); }
  int Timer_GetFPS() override { return clock.Fps(); }

  HSTREAM Stream_Load(const char* filename, DWORD size = 0) override;
  // Stream_Load may hand out one shared stream several times, each with its own reference, so
  // every successful load needs its own free.
  void Stream_Free(HSTREAM stream) override { audio.Free(stream); }
  HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) override {
    return audio.Play(stream, loop, volume);
  }
  void Channel_SetVolume(HCHANNEL chn, int volume) override { audio.SetVolume(chn, volume); }
  void Channel_Pause(HCHANNEL chn) override { audio.Pause(chn); }
  void Channel_Resume(HCHANNEL chn) override { audio.Resume(chn); }
  void Channel_Stop(HCHANNEL chn) override { audio.Stop(chn); }
  void Channel_PauseAll() override { audio.PauseAll(); }
  void Channel_ResumeAll() override { audio.ResumeAll(); }
  void Channel_StopAll() override { audio.StopAll(); }
  bool Channel_IsPlaying(HCHANNEL chn) override { return audio.IsPlaying(chn); }

  bool Input_GetMousePos(float* x, float* y) override;
  void Input_SetMousePos(float x, float y) override;
  bool Input_GetKeyState(int key) override { return input.GetKeyState(key); }
  int Input_GetKey() override { return input.GetKey(); }
  // Takes the oldest event off the queue. What the frame function leaves unread is dropped when
  // the frame ends.
  bool Input_GetEvent(hgeInputEvent* event) override { return input.GetEvent(event); }

  // False also means that there is no renderer yet.
  bool Gfx_BeginScene(HTARGET target = 0) override { return renderer && renderer->BeginScene(target); }
  void Gfx_EndScene() override {
    if (renderer) renderer->EndScene();
  }
  void Gfx_Clear(DWORD color) override {
    if (renderer) renderer->Clear(color);
  }
  // A null quad is skipped, since it is dereferenced for the renderer.
  void Gfx_RenderQuad(const hgeQuad* quad) override {
    if (renderer && quad) renderer->RenderQuad(*quad);
  }
  void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override {
    if (renderer) renderer->SetClipping(x, y, w, h);
  }
  void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0,
                        float vscale = 0) override {
    if (renderer) renderer->SetTransform(x, y, dx, dy, rot, hscale, vscale);
  }

  // The renderer behind the graphics calls (null before System_Initiate), for tools that measure it.
  CSdlRenderer* Renderer() const { return renderer.get(); }

  // The zbuffer argument has no effect here.
  HTARGET Target_Create(int width, int height, bool zbuffer) override;
  void Target_Free(HTARGET target) override {
    if (renderer) renderer->FreeTarget(target);
  }
  HTEXTURE Target_GetTexture(HTARGET target) override { return renderer ? renderer->TargetTexture(target) : 0; }

  HTEXTURE Texture_Create(int width, int height) override;
  // A nonzero size means that filename points to the picture's bytes instead of its name. The
  // mipmap argument is ignored.
  HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false) override;
  HTEXTURE Texture_LoadFromMemory(const void* data, DWORD size) override;
  void Texture_Free(HTEXTURE tex) override {
    if (renderer) renderer->FreeTexture(tex);
  }
  int Texture_GetWidth(HTEXTURE tex, bool = false) override { return renderer ? renderer->TextureWidth(tex) : 0; }
  int Texture_GetHeight(HTEXTURE tex, bool = false) override { return renderer ? renderer->TextureHeight(tex) : 0; }
  // Null without a renderer, so check the result before writing. The default is a read-only lock;
  // pass false to change pixels.
  DWORD* Texture_Lock(HTEXTURE tex, bool readonly = true, int left = 0, int top = 0, int width = 0,
                      int height = 0) override {
    return renderer ? renderer->LockTexture(tex, readonly, left, top, width, height) : nullptr;
  }
  void Texture_Unlock(HTEXTURE tex) override {
    if (renderer) renderer->UnlockTexture(tex);
  }

private:
  CSdlEngine();

  // Sets the error message and logs it, whereas Note only logs.
  void Fail(const std::string& message);
  void Note(const std::string& message) { log.Line(message.c_str()); }
  // At most one line about each picture file for the whole run, however often it is asked for.
  void NoteOnce(const std::string& file, const std::string& message);
  // Decodes a PNG from memory into a texture, or returns 0 and logs why. Requires a renderer.
  HTEXTURE LoadPicture(const void* data, DWORD size, const std::string& name);
  // Takes every waiting SDL event; false when the window was closed.
  bool PumpEvents();
  // Does nothing when the state is unchanged.
  void SetFocus(bool focused);
  void ApplyWindowed();
  // Vsync and the display's refresh rate for the frame-rate limit, after it or the display changed.
  void ApplyFrameRate();
  // Called once per frame; compares the measured frame rate with the display's and gives up on
  // vsync if frames run well ahead.
  void CheckVSync();
  // The icon state names an image file, read through the resource loader.
  void ApplyIcon();
  bool NeedRenderer(const char* operation);
  // Full path for a file the engine writes; empty when there is no data folder.
  std::string DataFile(const char* name) const;

  int refs = 0;
  std::string error;
  // Members are built in the order declared here. The constructor passes basePath to files, so it
  // has to stay above it.
  std::string basePath;
  std::string dataPath;
  // Must stay above files, ini and audio, whose callbacks write to it: this way it is built before
  // them and destroyed after them.
  CSdlLog log;
  // Names already logged by NoteOnce; nothing removes them while the engine lives.
  std::unordered_set<std::string> reportedFiles;
  CResourceLoader files;
  CIniFile ini;
  CSdlAudio audio;
  CSdlInput input;
  CFrameClock clock;
  std::mt19937 random;

  // Owned by hand and destroyed in System_Shutdown, after the renderer that draws to it.
  SDL_Window* window = nullptr;
  std::unique_ptr<CSdlRenderer> renderer;
  bool sdlStarted = false; // SDL_Init succeeded: System_Shutdown has SDL to quit
  // System_Initiate ran to its end. During start-up sdlStarted can be true while this is still
  // false.
  bool initiated = false;
  // While false, System_Start runs no frames and input events are discarded.
  bool focused = true;

  // Only frameFunc is required; the focus callbacks may stay null.
  hgeCallback frameFunc = nullptr, focusLostFunc = nullptr, focusGainFunc = nullptr;
  // The constructor reads logName to open the log, so the default is in use before a state can
  // change it.
  std::string title = "Tarnovia", icon, iniName, logName = "tarnovia.log";
  // Width and height are the logical screen in pixels. An fpsLimit of 0 also switches vsync off.
  int screenWidth = 800, screenHeight = 600, fxVolume = 100, musVolume = 100, fpsLimit = 0;
  bool windowed = true, useSound = true, hideMouse = false;
  int refreshRate = 0;       // of the window's display; 0 when it reports none
  bool vsyncPaces = false;   // the renderer presents in step with the display
  bool vsyncIgnored = false; // measured: it does not, whatever it says
};
