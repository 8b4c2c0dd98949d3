// The SDL engine with one difference: a frame of the screen is drawn only when asked for. Everything else (the
// window, input, textures, render targets, sound, files, the frame loop) is the SDL engine's own, so a long run
// plays exactly as the game does and skips only rasterising the thousands of frames no one looks at.
#pragma once

#include "platform/sdl/CSdlEngine.h"

#include <algorithm>

// Wraps a CSdlEngine behind the HGE interface and stands as a gate in front of its drawing calls.
// Gfx_BeginScene decides, scene by scene, whether drawing goes through, and leaves the answer in a
// flag that the other Gfx methods consult until Gfx_EndScene clears it. DrawFrames fills the
// allowance which that decision spends. Calls outside the Gfx group are handed on unchanged,
// whatever the flag says. The gate works for callers that draw through this object; calls made
// directly on the wrapped engine bypass it.
class DrawOnRequestEngine final : public HGE {
public:
  // Keeps a reference and takes no ownership, so the engine passed in must outlive this object.
  explicit DrawOnRequestEngine(CSdlEngine& engine) : sdl(engine) {}

  // The next `count` frames of the screen are rasterised; System_Snapshot after one of them shows it. What a
  // screen leaves undrawn shows the frames before it, as on the player's screen, once enough frames were drawn.
  void DrawFrames(int count) { toDraw = std::max(toDraw, count); }
  // Screen frames rasterised so far.
  int FramesDrawn() const { return framesDrawn; }

  // Reference counting goes to the wrapped engine. This object has no count of its own, so Release
  // never deletes the wrapper, and its lifetime is up to whoever created it.
  void AddRef() override { sdl.AddRef(); }
  void Release() override { sdl.Release(); }

  bool System_Initiate() override { return sdl.System_Initiate(); }
  void System_Shutdown() override { sdl.System_Shutdown(); }
  bool System_Start() override { return sdl.System_Start(); }
  std::string System_GetErrorMessage() override { return sdl.System_GetErrorMessage(); }
  void System_LogLine(const char* line) override { sdl.System_LogLine(line); }
  // Leaves toDraw alone, so taking a picture does not itself cause a frame to be drawn. DrawFrames
  // has to be called before the scene that the picture should show.
  bool System_Snapshot(const char* filename) override { return sdl.System_Snapshot(filename); }

  void System_SetStateBool(hgeBoolState state, bool value) override { sdl.System_SetStateBool(state, value); }
  void System_SetStateFunc(hgeFuncState state, hgeCallback value) override { sdl.System_SetStateFunc(state, value); }
  void System_SetStateHwnd(hgeHwndState state, void* value) override { sdl.System_SetStateHwnd(state, value); }
  void System_SetStateInt(hgeIntState state, int value) override { sdl.System_SetStateInt(state, value); }
  void System_SetStateString(hgeStringState state, const char* value) override {
    sdl.System_SetStateString(state, value);
  }
  void System_SetCharFunc(hgeCharCallback value) override { sdl.System_SetCharFunc(value); }
  bool System_GetStateBool(hgeBoolState state) override { return sdl.System_GetStateBool(state); }
  hgeCallback System_GetStateFunc(hgeFuncState state) override { return sdl.System_GetStateFunc(state); }
  void* System_GetStateHwnd(hgeHwndState state) override { return sdl.System_GetStateHwnd(state); }
  int System_GetStateInt(hgeIntState state) override { return sdl.System_GetStateInt(state); }
  std::string System_GetStateString(hgeStringState state) override { return sdl.System_GetStateString(state); }

  // Default arguments are chosen by the static type of the caller's pointer, not by the override
  // that runs. Here and in the methods below they must stay equal to those in HGE, or the same
  // call would mean different things through the two types.
  void* Resource_Load(const char* filename, DWORD* size = nullptr) override { return sdl.Resource_Load(filename, size); }
  void Resource_Free(void* res) override { sdl.Resource_Free(res); }
  bool Resource_AttachPack(const char* filename, const char* password = nullptr) override {
    return sdl.Resource_AttachPack(filename, password);
  }
  std::string Resource_MakePath(const char* filename) override { return sdl.Resource_MakePath(filename); }

  int Ini_GetInt(const char* section, const char* name, int def_val) override {
    return sdl.Ini_GetInt(section, name, def_val);
  }
  float Ini_GetFloat(const char* section, const char* name, float def_val) override {
    return sdl.Ini_GetFloat(section, name, def_val);
  }
  std::string Ini_GetString(const char* section, const char* name, const char* def_val) override {
    return sdl.Ini_GetString(section, name, def_val);
  }

  // This class takes no random numbers itself, so the gate does not shift the sequence the game
  // sees.
  void Random_Seed(int seed = 0) override { sdl.Random_Seed(seed); }
  int Random_Int(int min, int max) override { return sdl.Random_Int(min, max); }
  float Random_Float(float min, float max) override { return sdl.Random_Float(min, max); }
  float Timer_GetTime() override { return sdl.Timer_GetTime(); }
  float Timer_GetDelta() override { return sdl.Timer_GetDelta(); }
  int Timer_GetFPS() override { return sdl.Timer_GetFPS(); }

  HSTREAM Stream_Load(const char* filename, DWORD size = 0) override { return sdl.Stream_Load(filename, size); }
  void Stream_Free(HSTREAM stream) override { sdl.Stream_Free(stream); }
  HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) override {
    return sdl.Stream_Play(stream, loop, volume);
  }
  void Channel_SetVolume(HCHANNEL chn, int volume) override { sdl.Channel_SetVolume(chn, volume); }
  void Channel_Pause(HCHANNEL chn) override { sdl.Channel_Pause(chn); }
  void Channel_Resume(HCHANNEL chn) override { sdl.Channel_Resume(chn); }
  void Channel_Stop(HCHANNEL chn) override { sdl.Channel_Stop(chn); }
  void Channel_PauseAll() override { sdl.Channel_PauseAll(); }
  void Channel_ResumeAll() override { sdl.Channel_ResumeAll(); }
  void Channel_StopAll() override { sdl.Channel_StopAll(); }
  bool Channel_IsPlaying(HCHANNEL chn) override { return sdl.Channel_IsPlaying(chn); }

  bool Input_GetMousePos(float* x, float* y) override { return sdl.Input_GetMousePos(x, y); }
  void Input_SetMousePos(float x, float y) override { sdl.Input_SetMousePos(x, y); }
  bool Input_GetKeyState(int key) override { return sdl.Input_GetKeyState(key); }
  int Input_GetKey() override { return sdl.Input_GetKey(); }
  bool Input_GetEvent(hgeInputEvent* event) override { return sdl.Input_GetEvent(event); }

  // A scene on the screen is skipped whole unless a drawn frame was asked for; scenes on render targets (a
  // transition's picture of the old screen, the final crawl's text) are always drawn, as later frames use them.
  bool Gfx_BeginScene(HTARGET target = 0) override {
    // Target 0 is the screen. With toDraw at 2, a screen scene is drawn and leaves 1, a render
    // target scene is drawn and still leaves 1, the next screen scene leaves 0, and the one after
    // it is skipped. There is one flag for both kinds of scene, so a scene must be ended before
    // another begins.
    skipping = target == 0 && toDraw == 0;
    // Reports success although nothing was begun, so a caller that checks the result carries on
    // with its frame as usual.
    if (skipping) return true;
    // Scenes on render targets neither use up the allowance nor count as screen frames.
    if (target == 0) {
      --toDraw;
      ++framesDrawn;
    }
    return sdl.Gfx_BeginScene(target);
  }
  void Gfx_EndScene() override {
    // The wrapped engine saw no begin for a skipped scene, so it must not see an end either.
    if (!skipping) sdl.Gfx_EndScene();
    // Reset after the test above, so that Gfx calls made between scenes reach the wrapped engine.
    skipping = false;
  }
  void Gfx_Clear(DWORD color) override {
    if (!skipping) sdl.Gfx_Clear(color);
  }
  void Gfx_RenderQuad(const hgeQuad* quad) override {
    if (!skipping) sdl.Gfx_RenderQuad(quad);
  }
  // Clipping set inside a skipped scene is dropped, not remembered: the wrapped engine keeps what
  // it had before. A drawn scene therefore has to set the clipping it needs itself.
  void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override {
    if (!skipping) sdl.Gfx_SetClipping(x, y, w, h);
  }
  // Dropped in a skipped scene in the same way as clipping, so no transform carries over from
  // there into a later drawn scene.
  void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0,
                        float vscale = 0) override {
    if (!skipping) sdl.Gfx_SetTransform(x, y, dx, dy, rot, hscale, vscale);
  }

  // Handles are the wrapped engine's own and pass through untranslated, which lets Gfx_BeginScene
  // hand its target straight on.
  HTARGET Target_Create(int width, int height, bool zbuffer) override { return sdl.Target_Create(width, height, zbuffer); }
  void Target_Free(HTARGET target) override { sdl.Target_Free(target); }
  HTEXTURE Target_GetTexture(HTARGET target) override { return sdl.Target_GetTexture(target); }

  // Texture work is not gated: textures are created, loaded and locked during skipped scenes too,
  // so later drawn frames find them ready.
  HTEXTURE Texture_Create(int width, int height) override { return sdl.Texture_Create(width, height); }
  HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false) override {
    return sdl.Texture_Load(filename, size, mipmap);
  }
  HTEXTURE Texture_LoadFromMemory(const void* data, DWORD size) override {
    return sdl.Texture_LoadFromMemory(data, size);
  }
  void Texture_Free(HTEXTURE tex) override { sdl.Texture_Free(tex); }
  int Texture_GetWidth(HTEXTURE tex, bool original = false) override { return sdl.Texture_GetWidth(tex, original); }
  int Texture_GetHeight(HTEXTURE tex, bool original = false) override { return sdl.Texture_GetHeight(tex, original); }
  DWORD* Texture_Lock(HTEXTURE tex, bool readonly = true, int left = 0, int top = 0, int width = 0,
                      int height = 0) override {
    return sdl.Texture_Lock(tex, readonly, left, top, width, height);
  }
  void Texture_Unlock(HTEXTURE tex) override { sdl.Texture_Unlock(tex); }

private:
  CSdlEngine& sdl;
  // Screen scenes still to be drawn. It never goes below zero, as DrawFrames only raises it and
  // Gfx_BeginScene lowers it only when it is not 0. Requests do not add up: asking for 3 and then
  // 2 leaves 3, not 5.
  int toDraw = 0;
  // True only between the begin and end of a skipped screen scene.
  bool skipping = false;
  int framesDrawn = 0;
};
