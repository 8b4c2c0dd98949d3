// The engine on SDL2: states, window, frame loop and focus.
#include "platform/sdl/CSdlEngine.h"

#include "platform/hgePngImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <optional>

namespace {

// SDL returns a string that the caller must free, or null on failure, in which case the current
// folder stands in. Both forms end in a separator, so a name can be appended directly.
std::string BaseFolder() {
  char* path = SDL_GetBasePath();
  std::string folder = path ? path : "./";
  SDL_free(path);
  return folder;
}

// The user's data folder for this game, made when missing (each time it is asked for, so a folder removed while
// the game runs comes back before the next save); empty when there is none to be had.
std::string DataFolder() {
  // The two strings select the folder, so changing either makes the game look in a new place and
  // leaves earlier files behind.
  char* path = SDL_GetPrefPath("Kestrel Works", "Tarnovia");
  std::string folder = path ? path : "";
  SDL_free(path);
  return folder;
}

// Building a std::string from a null pointer is undefined, so null becomes empty text here.
std::string Text(const char* s) { return s ? s : ""; }

} // namespace

// The constructor is private, which std::make_unique could not reach, hence the plain new.
std::unique_ptr<CSdlEngine> CSdlEngine::Create() { return std::unique_ptr<CSdlEngine>(new CSdlEngine()); }

// Prepares only folders, log and random numbers. Window, sound device and clock start wait for
// System_Initiate, so states set in between are picked up there.
CSdlEngine::CSdlEngine()
    : basePath(BaseFolder()), dataPath(DataFolder()), files(basePath, [this](const std::string& m) { Note(m); }),
      ini([this](const std::string& m) { Note(m); }), audio([this](const std::string& m) { Note(m); }) {
  log.SetFile(DataFile(logName.c_str()));
  // Never a folder of our choosing instead: the log stays on standard error and nothing is saved.
  if (dataPath.empty())
    System_Log("No data folder for the player (%s): the game runs without saving", SDL_GetError());
  Random_Seed(0);
}

CSdlEngine::~CSdlEngine() { System_Shutdown(); }

// An absolute name passes through unchanged; any other is appended to the data folder, and without
// that folder the result is empty, which callers must treat as nowhere to write. An empty or null
// name yields the folder itself, so the log state checks for an empty name before calling.
std::string CSdlEngine::DataFile(const char* name) const {
  const std::string file = Text(name);
  if (!file.empty() && file[0] == '/') return file;
  return dataPath.empty() ? std::string() : dataPath + file;
}

// Keeps the text for System_GetErrorMessage as well as logging it. A later failure replaces it,
// and success does not clear it, so the message means something only after a call has failed.
void CSdlEngine::Fail(const std::string& message) {
  error = message;
  Note(message);
}

// Guards calls that return a handle or a result: without a renderer they record an error under the
// operation's name, while the simple drawing calls in the header just do nothing.
bool CSdlEngine::NeedRenderer(const char* operation) {
  if (renderer) return true;
  Fail(std::string(operation) + ": System_Initiate has not run");
  return false;
}

// Builds SDL, window, renderer, then the parts that depend on them. States set earlier were only
// stored, so this is where they are applied. A second call while running changes nothing and
// returns true.
bool CSdlEngine::System_Initiate() {
  if (initiated) return true;
  // Chosen before SDL starts: the OpenGL probe runs in a child process that must not share our display.
  const char* video = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool headless = video && (SDL_strcmp(video, "offscreen") == 0 || SDL_strcmp(video, "dummy") == 0);
  // Left empty for a headless driver, which has no display to hold. Being local, the hold lasts
  // until this function returns, past the probe and the window's creation.
  std::optional<CRendererChoice::DisplayHold> hold;
  if (!headless) hold.emplace();
  const CRendererChoice choice = CRendererChoice::Choose(SDL_getenv("TARNOVIA_RENDERER"),
                                                         SDL_GetHint(SDL_HINT_RENDER_DRIVER), headless,
                                                         &CRendererChoice::ProbeOpenGl);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    Fail(std::string("Can't start SDL: ") + SDL_GetError());
    return false;
  }
  // Set before anything else can fail, because System_Shutdown does nothing without it and a
  // failed window would leave SDL running.
  sdlStarted = true;
  IMG_Init(IMG_INIT_PNG);
  const Uint32 flags = SDL_WINDOW_SHOWN | (windowed ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth, screenHeight,
                            flags);
  if (window)
    renderer = CSdlRenderer::Create(window, screenWidth, screenHeight, choice.kind == CRendererChoice::Kind::Software,
                                    [this](const std::string& m) { Note(m); });
  // The error text is copied before System_Shutdown, whose own SDL calls could replace it.
  // Shutdown copes with a missing window or renderer, so both failures share this path.
  if (!window || !renderer) {
    Fail(std::string("Can't create the window: ") + SDL_GetError());
    System_Shutdown();
    return false;
  }
  // Needs the renderer and the window, since it sets vsync on one and asks for the display of the
  // other.
  ApplyFrameRate();
  ApplyIcon();
  SDL_ShowCursor(hideMouse ? SDL_DISABLE : SDL_ENABLE);
  if (useSound) audio.Open();
  // Makes SDL send the SDL_TEXTINPUT events from which the input part feeds the character
  // callback.
  SDL_StartTextInput();
  clock.Start();
  focused = true;
  // Set last: from here on the screen size is fixed, and changes to sound or cursor act at once
  // instead of being stored.
  initiated = true;
  System_Log("Engine started: %s video, %s renderer (%s), %dx%d, vsync %s", SDL_GetCurrentVideoDriver(),
             renderer->Name().c_str(), choice.reason.c_str(), screenWidth, screenHeight, vsyncPaces ? "on" : "off");
  return true;
}

// Runs in reverse order of dependence: the renderer goes before the window it draws to, and both
// before SDL_Quit. The flag check makes a repeated call harmless, including the one from the
// destructor, and clearing both flags lets System_Initiate run again.
void CSdlEngine::System_Shutdown() {
  if (!sdlStarted) return;
  audio.Close();
  renderer.reset();
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
  IMG_Quit();
  SDL_Quit();
  sdlStarted = false;
  initiated = false;
}

// Acts on changes only, so each callback runs once per loss or gain. On a loss the keys are
// released first, so the callback already finds them up; on a gain the clock is resynchronised
// before the game is told.
void CSdlEngine::SetFocus(bool on) {
  if (on == focused) return;
  focused = on;
  if (!on) {
    input.ReleaseAll();
    if (focusLostFunc) focusLostFunc();
  } else {
    clock.Resync();
    if (focusGainFunc) focusGainFunc();
  }
}

// A close request does not stop the loop, so the rest of the queue is still handled. Keyboard and
// mouse events that arrive without the focus are taken and discarded.
bool CSdlEngine::PumpEvents() {
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      open = false;
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
      // The new display may have another refresh rate, on which the frame cap depends.
      if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ApplyFrameRate();
    } else if (focused) {
      input.HandleEvent(event);
    }
  }
  return open;
}

// Runs until the window closes or the frame function returns true; both count as success. False
// means only that the engine was not ready to start.
bool CSdlEngine::System_Start() {
  if (!initiated) {
    Fail("System_Start: System_Initiate has not run");
    return false;
  }
  if (!frameFunc) {
    Fail("System_Start: no frame function");
    return false;
  }
  clock.Resync();
  while (PumpEvents()) {
    // With a null event SDL leaves what it finds in the queue, so PumpEvents still receives it.
    // The wait ends after 100 ms at the latest.
    if (!focused) {
      // No frames run without the focus; wake up for the next event.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    clock.BeginFrame(CFrameClock::PacedLimit(fpsLimit, vsyncPaces, refreshRate));
    CheckVSync();
    const bool done = frameFunc();
    // Must follow the frame function: it empties the events that PumpEvents gathered for this
    // frame. It also runs before the exit test, so the last frame is cleared too.
    input.EndFrame();
    if (done) break;
  }
  return true;
}

bool CSdlEngine::System_Snapshot(const char* filename) {
  if (!NeedRenderer("System_Snapshot")) return false;
  std::vector<DWORD> pixels;
  int w = 0, h = 0;
  if (!renderer->ReadScreen(pixels, &w, &h)) return false;
  // The surface borrows the vector's memory, so pixels must outlive it. Each pixel takes 4 bytes,
  // so a row of 800 pixels is 3200 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  const std::string path = DataFile(filename);
  const bool ok = surface && !path.empty() && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok)
    Fail("Can't write snapshot " + (path.empty() ? Text(filename) + ": no data folder" : path + ": " + SDL_GetError()));
  SDL_FreeSurface(surface);
  return ok;
}

// Called when the icon state changes and again from System_Initiate, because before that there is
// no window to carry it. A failure is only logged and does not set the engine's error message.
void CSdlEngine::ApplyIcon() {
  if (!window || icon.empty()) return;
  DWORD size = 0;
  void* data = files.Load(icon.c_str(), &size);
  hgePngImage image;
  const bool decoded = data && image.Decode(data, size);
  CResourceLoader::Free(data);
  // Borrows the pixels of image, which therefore has to stay alive until the surface is freed. The
  // const_cast is there because SDL takes a non-const pointer.
  SDL_Surface* surface =
      decoded ? SDL_CreateRGBSurfaceWithFormatFrom(const_cast<DWORD*>(image.GetPixels().data()), image.GetWidth(),
                                                   image.GetHeight(), 32, image.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888)
              : nullptr;
  if (!surface) {
    Note("Can't load window icon " + icon + (data ? ": " + image.GetError() : ""));
    return;
  }
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void CSdlEngine::ApplyWindowed() {
  if (!window) return;
  SDL_SetWindowFullscreen(window, windowed ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
  // Without a window manager nothing gives the window its own size back.
  if (windowed) SDL_SetWindowSize(window, screenWidth, screenHeight);
  ApplyFrameRate();
}

// Any nonzero limit asks for vsync, and zero turns it off. The renderer is asked afterwards
// whether vsync is really on, so the order of the last two steps matters. Once CheckVSync has
// found vsync ineffective, vsyncPaces stays false here even if the renderer reports it on.
void CSdlEngine::ApplyFrameRate() {
  if (!renderer) return;
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  refreshRate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
  renderer->SetVSync(fpsLimit != 0);
  vsyncPaces = fpsLimit != 0 && renderer->VSync() && !vsyncIgnored;
}

void CSdlEngine::CheckVSync() {
  // A display can accept vsync and still let every present through at once: then the limiter caps the frames
  // at its refresh rate. The first second holds the start-up and is not judged.
  if (!vsyncPaces || clock.CountedSeconds() < 2) return;
  const int display = refreshRate > 0 ? refreshRate : CFrameClock::kDefaultRefresh;
  // Allows a quarter above the refresh rate for measuring noise: at 60 Hz the bound is 60 + 15 =
  // 75, so 75 frames pass and 76 end the reliance on vsync.
  if (clock.Fps() <= display + display / 4) return;
  vsyncPaces = false;
  vsyncIgnored = true;
  System_Log("Vsync does not pace the frames (%d a second): capped at %d a second", clock.Fps(), display);
}

void CSdlEngine::System_SetStateBool(hgeBoolState state, bool value) {
  switch (state) {
  case HGE_WINDOWED:
    // An unchanged value returns early, which avoids a needless mode switch.
    if (value == windowed) return;
    windowed = value;
    ApplyWindowed();
    return;
  case HGE_USESOUND:
    useSound = value;
    // Before System_Initiate the wish is only stored, and the device is opened there.
    if (initiated && value) audio.Open();
    if (initiated && !value) audio.Close();
    return;
  case HGE_HIDEMOUSE:
    hideMouse = value;
    if (initiated) SDL_ShowCursor(value ? SDL_DISABLE : SDL_ENABLE);
    return;
  }
}

void CSdlEngine::System_SetStateFunc(hgeFuncState state, hgeCallback value) {
  switch (state) {
  case HGE_FRAMEFUNC: frameFunc = value; return;
  case HGE_FOCUSLOSTFUNC: focusLostFunc = value; return;
  case HGE_FOCUSGAINFUNC: focusGainFunc = value; return;
  }
}

void CSdlEngine::System_SetStateInt(hgeIntState state, int value) {
  switch (state) {
  case HGE_SCREENWIDTH:
  // Zero and negative sizes are ignored too, leaving the previous value in place.
  case HGE_SCREENHEIGHT:
    // The logical screen is fixed once the window exists.
    if (initiated || value <= 0) return;
    (state == HGE_SCREENWIDTH ? screenWidth : screenHeight) = value;
    return;
  // Stored and handed back only; a channel's volume comes from Stream_Play or Channel_SetVolume.
  case HGE_FXVOLUME: fxVolume = value; return;
  case HGE_MUSVOLUME: musVolume = value; return;
  case HGE_FPS:
    fpsLimit = value;
    ApplyFrameRate();
    return;
  }
}

void CSdlEngine::System_SetStateString(hgeStringState state, const char* value) {
  switch (state) {
  case HGE_TITLE:
    title = Text(value);
    if (window) SDL_SetWindowTitle(window, title.c_str());
    return;
  case HGE_ICON:
    icon = Text(value);
    ApplyIcon();
    return;
  case HGE_INIFILE:
    iniName = Text(value);
    // The INI path is resolved by the resource loader, unlike the log file, which goes to the data
    // folder.
    ini.SetPath(iniName.empty() ? std::string() : files.MakePath(iniName.c_str()));
    return;
  case HGE_LOGFILE:
    logName = Text(value);
    log.SetFile(logName.empty() ? std::string() : DataFile(logName.c_str()));
    return;
  case HGE_BASEPATH:
  case HGE_DATAPATH: return; // read only
  }
}

bool CSdlEngine::System_GetStateBool(hgeBoolState state) {
  switch (state) {
  case HGE_WINDOWED: return windowed;
  case HGE_USESOUND: return useSound;
  case HGE_HIDEMOUSE: return hideMouse;
  }
  return false;
}

hgeCallback CSdlEngine::System_GetStateFunc(hgeFuncState state) {
  switch (state) {
  case HGE_FRAMEFUNC: return frameFunc;
  case HGE_FOCUSLOSTFUNC: return focusLostFunc;
  case HGE_FOCUSGAINFUNC: return focusGainFunc;
  }
  return nullptr;
}

// This is the SDL_Window pointer, not a native window handle, and it is null while no window
// exists.
void* CSdlEngine::System_GetStateHwnd(hgeHwndState state) { return state == HGE_HWND ? window : nullptr; }

int CSdlEngine::System_GetStateInt(hgeIntState state) {
  switch (state) {
  case HGE_SCREENWIDTH: return screenWidth;
  case HGE_SCREENHEIGHT: return screenHeight;
  case HGE_FXVOLUME: return fxVolume;
  case HGE_MUSVOLUME: return musVolume;
  case HGE_FPS: return fpsLimit;
  }
  return 0;
}

std::string CSdlEngine::System_GetStateString(hgeStringState state) {
  switch (state) {
  case HGE_ICON: return icon;
  case HGE_TITLE: return title;
  case HGE_INIFILE: return iniName;
  case HGE_LOGFILE: return logName;
  case HGE_BASEPATH: return basePath;
  case HGE_DATAPATH:
    // Asking again recreates a removed folder, and storing the answer keeps DataFile in step with
    // what the caller was told.
    dataPath = DataFolder();
    return dataPath;
  }
  return {};
}

// Zero takes the seed from the clock and so differs between runs; any other value gives a
// repeatable sequence.
void CSdlEngine::Random_Seed(int seed) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  random.seed(seed ? static_cast<std::mt19937::result_type>(seed) : static_cast<std::mt19937::result_type>(now));
}

int CSdlEngine::Random_Int(int min, int max) {
  // The distribution requires min <= max. Both ends can be drawn: (6, 1) gives 1 to 6.
  if (min > max) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(random);
}

// Scaling a unit value needs no ordered bounds: with min 2, max 10 and unit 0.25 the result is 4,
// and swapped bounds simply run downwards.
float CSdlEngine::Random_Float(float min, float max) {
  const float unit = std::uniform_real_distribution<float>(0.f, 1.f)(random);
  return min + (max - min) * unit;
}

// With a size, filename points to the sound bytes themselves, which are decoded under an empty key
// and not shared. Otherwise the normalised name is the key, and a stream already held gains a
// reference without the file being read again.
HSTREAM CSdlEngine::Stream_Load(const char* filename, DWORD size) {
  if (!filename || !audio.IsOpen()) return 0;
  if (size) return audio.Decode({}, filename, size);
  const std::string key = CZipPack::NormalName(filename);
  if (HSTREAM stream = audio.Find(key)) return stream;
  DWORD length = 0;
  void* data = files.Load(filename, &length);
  if (!data) return 0;
  const HSTREAM stream = audio.Decode(key, data, length);
  CResourceLoader::Free(data);
  return stream;
}

bool CSdlEngine::Input_GetMousePos(float* x, float* y) {
  if (!x || !y) return false;
  input.GetMousePos(x, y);
  return true;
}

// The input part learns the position first, so it holds even without a window. The coordinates are
// on the logical screen and must be converted, because the window may have another size.
void CSdlEngine::Input_SetMousePos(float x, float y) {
  input.SetMousePos(x, y);
  if (!renderer) return;
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(renderer->Renderer(), x, y, &wx, &wy);
  SDL_WarpMouseInWindow(window, wx, wy);
}

HTARGET CSdlEngine::Target_Create(int width, int height, bool) {
  return NeedRenderer("Target_Create") ? renderer->CreateTarget(width, height) : 0;
}

HTEXTURE CSdlEngine::Texture_Create(int width, int height) {
  return NeedRenderer("Texture_Create") ? renderer->CreateTexture(width, height) : 0;
}

HTEXTURE CSdlEngine::Texture_Load(const char* filename, DWORD size, bool) {
  if (!filename || !NeedRenderer("Texture_Load")) return 0;
  // With a size the name is the image itself, in memory.
  if (size) return LoadPicture(filename, size, "(memory)");
  // Decoded as the name says, never by a guess at the bytes. The engine itself reads PNG only; a picture of
  // another kind is the caller's to decode.
  const std::string name = filename;
  if (!hgeIsPngName(name)) return 0;
  DWORD length = 0;
  void* data = files.Load(filename, &length);
  if (!data) return 0; // a missing file is the caller's to report
  const HTEXTURE tex = LoadPicture(data, length, name);
  CResourceLoader::Free(data);
  return tex;
}

// The caller must have checked the renderer, which is used here without a test. The name labels
// the log line and is also the NoteOnce key, so pictures loaded from memory share one line per
// run.
HTEXTURE CSdlEngine::LoadPicture(const void* data, DWORD size, const std::string& name) {
  hgePngImage image;
  if (!image.Decode(data, size)) {
    NoteOnce(name, "Can't load texture " + name + ": " + image.GetError());
    return 0;
  }
  if (!image.GetWarning().empty()) NoteOnce(name, "Texture " + name + ": " + image.GetWarning());
  return renderer->CreateTexture(image.GetWidth(), image.GetHeight(), image.GetPixels().data());
}

void CSdlEngine::NoteOnce(const std::string& file, const std::string& message) {
  // The insert reports true only for a name not yet in the set, so test and record are one step.
  if (reportedFiles.insert(file).second) Note(message);
}

HTEXTURE CSdlEngine::Texture_LoadFromMemory(const void* data, DWORD size) {
  // Null or empty data returns 0 before the renderer check and records no error.
  return data && size && NeedRenderer("Texture_LoadFromMemory") ? LoadPicture(data, size, "(memory)") : 0;
}
