// The engine interface: window and frame loop, textured quads, input, timing, sound, resource pack and INI.
//
// Game code reaches the engine only through this abstract class. The SDL backend in platform/sdl and the
// recording fake in tests/support are its two implementations; whichever is installed with hgeInstall is
// what hgeCreate hands out.
#pragma once

#include "platform/hgeTypes.h"

#include <string>

inline constexpr int HGE_VERSION = 0x154;

using hgeCallback = bool (*)();
using hgeCharCallback = void (*)(wchar_t); // one UTF-16 code unit of typed text

// States, by the numbers the game uses for them.
enum hgeFuncState { HGE_FRAMEFUNC = 1, HGE_FOCUSLOSTFUNC = 2, HGE_FOCUSGAINFUNC = 3 };
enum hgeStringState {
  HGE_ICON = 6,
  HGE_TITLE = 7,
  HGE_INIFILE = 15,
  HGE_LOGFILE = 16,
  HGE_BASEPATH = 100, // read only: the folder of the executable, ending in '/'
  HGE_DATAPATH = 101, // read only: the user's data folder for this game, ending in '/', created when missing
};
enum hgeIntState { HGE_SCREENWIDTH = 8, HGE_SCREENHEIGHT = 9, HGE_FXVOLUME = 20, HGE_MUSVOLUME = 21, HGE_FPS = 23 };
enum hgeBoolState { HGE_WINDOWED = 11, HGE_USESOUND = 18, HGE_HIDEMOUSE = 25 };
enum hgeHwndState { HGE_HWND = 26 };

// Blend mode bits of a quad.
enum : int {
  BLEND_COLORMUL = 0,   // vertex colour multiplies the texel
  BLEND_COLORADD = 1,   // vertex colour is added to the texel
  BLEND_ALPHAADD = 0,   // the result is added to the target
  BLEND_ALPHABLEND = 2, // the result is blended over the target by its alpha
  BLEND_NOZWRITE = 0,
  BLEND_ZWRITE = 4,
  BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};

// Input event types.
enum : int {
  INPUT_KEYDOWN = 1,
  INPUT_KEYUP = 2,
  INPUT_MBUTTONDOWN = 3,
  INPUT_MBUTTONUP = 4,
  INPUT_MOUSEMOVE = 5,
  INPUT_MOUSEWHEEL = 6,
};

// Input event flags.
enum : int {
  HGEINP_SHIFT = 1,
  HGEINP_CTRL = 2,
  HGEINP_ALT = 4,
  HGEINP_REPEAT = 128, // an automatic repeat of a key already held
};

// Key codes: the Windows virtual-key codes.
enum : int {
  HGEK_LBUTTON = 1,
  HGEK_RBUTTON = 2,
  HGEK_MBUTTON = 4,
  HGEK_BACKSPACE = 8,
  HGEK_TAB = 9,
  HGEK_ENTER = 13,
  HGEK_SHIFT = 16,
  HGEK_CTRL = 17,
  HGEK_ALT = 18,
  HGEK_PAUSE = 19,
  HGEK_ESCAPE = 27,
  HGEK_SPACE = 32,
  HGEK_PGUP = 33,
  HGEK_PGDN = 34,
  HGEK_END = 35,
  HGEK_HOME = 36,
  HGEK_LEFT = 37,
  HGEK_UP = 38,
  HGEK_RIGHT = 39,
  HGEK_DOWN = 40,
  HGEK_INSERT = 45,
  HGEK_DELETE = 46,
  HGEK_0 = 48, // digits 48-57
  HGEK_A = 65, // letters 65-90
  HGEK_F1 = 112, // F1-F12 112-123
};

struct hgeInputEvent {
  int type = 0;   // INPUT_*
  int key = 0;    // key code
  int flags = 0;  // HGEINP_*
  int chr = 0;    // unused: typed text arrives through the character callback
  int wheel = 0;  // wheel steps
  float x = 0.f;  // cursor position in logical pixels
  float y = 0.f;
};

struct hgeVertex {
  float x = 0.f, y = 0.f; // logical pixels
  float z = 0.5f;
  DWORD col = 0xFFFFFFFF;
  float tx = 0.f, ty = 0.f; // texture coordinates 0-1
};

struct hgeQuad {
  hgeVertex v[4]; // clockwise from the top left
  HTEXTURE tex = 0;
  int blend = BLEND_DEFAULT;
};

class HGE {
public:
  // hgeCreate takes a reference and every user gives it back with Release. The installer owns the engine:
  // the count tells it whether anyone still holds it, but reaching 0 does not destroy it.
  virtual void AddRef() = 0;
  virtual void Release() = 0;

  // System.
  virtual bool System_Initiate() = 0;
  virtual void System_Shutdown() = 0;
  virtual bool System_Start() = 0;
  virtual std::string System_GetErrorMessage() = 0;
  // Writes one finished line to the log.
  virtual void System_LogLine(const char* line) = 0;
  // printf-style; formats and hands the line to System_LogLine.
  void System_Log(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Writes what the screen shows now into a PNG file.
  virtual bool System_Snapshot(const char* filename) = 0;

  virtual void System_SetStateBool(hgeBoolState state, bool value) = 0;
  virtual void System_SetStateFunc(hgeFuncState state, hgeCallback value) = 0;
  virtual void System_SetStateHwnd(hgeHwndState state, void* value) = 0;
  virtual void System_SetStateInt(hgeIntState state, int value) = 0;
  virtual void System_SetStateString(hgeStringState state, const char* value) = 0;
  // Typed text: each UTF-16 code unit, Backspace (8), Enter (13) and Escape (27) included.
  virtual void System_SetCharFunc(hgeCharCallback value) = 0;
  virtual bool System_GetStateBool(hgeBoolState state) = 0;
  virtual hgeCallback System_GetStateFunc(hgeFuncState state) = 0;
  virtual void* System_GetStateHwnd(hgeHwndState state) = 0;
  virtual int System_GetStateInt(hgeIntState state) = 0;
  virtual std::string System_GetStateString(hgeStringState state) = 0;

  void System_SetState(hgeBoolState s, bool v) { System_SetStateBool(s, v); }
  void System_SetState(hgeFuncState s, hgeCallback v) { System_SetStateFunc(s, v); }
  void System_SetState(hgeHwndState s, void* v) { System_SetStateHwnd(s, v); }
  void System_SetState(hgeIntState s, int v) { System_SetStateInt(s, v); }
  void System_SetState(hgeStringState s, const char* v) { System_SetStateString(s, v); }
  bool System_GetState(hgeBoolState s) { return System_GetStateBool(s); }
  hgeCallback System_GetState(hgeFuncState s) { return System_GetStateFunc(s); }
  void* System_GetState(hgeHwndState s) { return System_GetStateHwnd(s); }
  int System_GetState(hgeIntState s) { return System_GetStateInt(s); }
  std::string System_GetState(hgeStringState s) { return System_GetStateString(s); }

  // Resources: names match with '\' or '/' and ignoring case; the attached pack first, then the disk.
  // Load returns a buffer to give back with Resource_Free, or null when the file is missing.
  virtual void* Resource_Load(const char* filename, DWORD* size = nullptr) = 0;
  virtual void Resource_Free(void* res) = 0;
  virtual bool Resource_AttachPack(const char* filename, const char* password = nullptr) = 0;
  // The absolute disk path of a name relative to the game's folder.
  virtual std::string Resource_MakePath(const char* filename) = 0;

  // INI, on the file named by HGE_INIFILE.
  virtual int Ini_GetInt(const char* section, const char* name, int def_val) = 0;
  virtual float Ini_GetFloat(const char* section, const char* name, float def_val) = 0;
  virtual std::string Ini_GetString(const char* section, const char* name, const char* def_val) = 0;

  // Random numbers and time.
  virtual void Random_Seed(int seed = 0) = 0;
  virtual int Random_Int(int min, int max) = 0;
  virtual float Random_Float(float min, float max) = 0;
  virtual float Timer_GetTime() = 0;  // seconds since System_Initiate
  virtual float Timer_GetDelta() = 0; // seconds of the last frame
  virtual int Timer_GetFPS() = 0;

  // Sound.
  virtual HSTREAM Stream_Load(const char* filename, DWORD size = 0) = 0;
  virtual void Stream_Free(HSTREAM stream) = 0;
  virtual HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) = 0;
  virtual void Channel_SetVolume(HCHANNEL chn, int volume) = 0; // 0-100, clamped
  virtual void Channel_Pause(HCHANNEL chn) = 0;
  virtual void Channel_Resume(HCHANNEL chn) = 0;
  virtual void Channel_Stop(HCHANNEL chn) = 0;
  virtual void Channel_PauseAll() = 0;
  virtual void Channel_ResumeAll() = 0;
  virtual void Channel_StopAll() = 0;
  virtual bool Channel_IsPlaying(HCHANNEL chn) = 0; // a paused channel is not playing

  // Input.
  // The cursor in logical pixels; false when it cannot be read.
  virtual bool Input_GetMousePos(float* x, float* y) = 0;
  virtual void Input_SetMousePos(float x, float y) = 0;
  virtual bool Input_GetKeyState(int key) = 0;
  virtual int Input_GetKey() = 0; // the key pressed in this frame, 0 for none
  virtual bool Input_GetEvent(hgeInputEvent* event) = 0;

  // Graphics.
  virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
  virtual void Gfx_EndScene() = 0;
  virtual void Gfx_Clear(DWORD color) = 0;
  virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;
  // All 0 switches clipping off.
  virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;
  // Moves, rotates and scales everything drawn after it around (x, y), then shifts by (dx, dy); all 0 is none.
  virtual void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0,
                                float hscale = 0, float vscale = 0) = 0;

  virtual HTARGET Target_Create(int width, int height, bool zbuffer) = 0;
  virtual void Target_Free(HTARGET target) = 0;
  virtual HTEXTURE Target_GetTexture(HTARGET target) = 0;

  virtual HTEXTURE Texture_Create(int width, int height) = 0;
  // From a file through the resource loader; 0 when missing or not an image.
  virtual HTEXTURE Texture_Load(const char* filename, DWORD size = 0, bool mipmap = false) = 0;
  // From an encoded image (PNG) in memory.
  virtual HTEXTURE Texture_LoadFromMemory(const void* data, DWORD size) = 0;
  virtual void Texture_Free(HTEXTURE tex) = 0;
  virtual int Texture_GetWidth(HTEXTURE tex, bool original = false) = 0;
  virtual int Texture_GetHeight(HTEXTURE tex, bool original = false) = 0;
  // Pixels as 0xAARRGGBB, rows of `width` pixels (a target's texture can be locked read only).
  // width and height 0 lock the whole texture.
  virtual DWORD* Texture_Lock(HTEXTURE tex, bool readonly = true, int left = 0, int top = 0, int width = 0,
                              int height = 0) = 0;
  virtual void Texture_Unlock(HTEXTURE tex) = 0;

protected:
  virtual ~HGE() = default;
};

// The installed engine with one more reference (null when none is installed or the version is not ours).
HGE* hgeCreate(int version);
// Installs the engine that hgeCreate hands out (null uninstalls it). The caller keeps its own reference.
void hgeInstall(HGE* engine);
