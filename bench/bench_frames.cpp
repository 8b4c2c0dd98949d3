// The game's real screens in a real window, paced as the player gets them: the idle main menu, the in-game board
// during cascades (swaps played as soon as the board waits, the level started again once won) and a won level's statistic screen. Runs the real
// frame loop for a fixed number of frames and prints what each frame cost: the process's CPU time (all threads),
// wall time, draw calls and vertices, and the peak memory. With --record it writes every measured frame's draw
// calls and their textures for bench/raw/raw_quads, which draws the same quads with raw SDL.
//
//   bench_frames menu|cascade|statistic [--frames N] [--warmup N] [--record FILE] [--every N] [--fullscreen 1] [--sound 0]
//
// --every N also prints each N frames' figures, to show a long play staying flat. bench/frames.sh runs it under
// Xvfb on each renderer and puts the figures in a table.
#include "bench/ProcessClock.h"
#include "core/input/CGameProperties.h"
#include "engine/pictures/CResourceCache.h"
#include "engine/screens/CGameManager.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/CApplication.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/players/CPlayerProfile.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "platform/sdl/CSdlEngine.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/WonLevel.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

using KW::THolder;

namespace {

// The draw calls of the measured frames and the pictures they use, in the file raw_quads reads:
// "TQF1", then records: 'F' a frame begins; 'D' a draw call (texture id u64, silhouette u8, blend u32, clip
// x y w h i32, vertex count i32, SDL_Vertex[count]); 'T' a texture (id u64, width i32, height i32, pixels
// u32[w*h] as 0xAARRGGBB).
class Recorder {
public:
  explicit Recorder(const std::string& path) : out(path, std::ios::binary) { out.write("TQF1", 4); }
  bool Good() const { return static_cast<bool>(out); }
  void BeginFrame() { out.put('F'); }
  void Call(const CSdlRenderer::DrawCall& call) {
    out.put('D');
    const Uint64 id = call.tex;
    Put(id);
    out.put(call.silhouette ? 1 : 0);
    Put(static_cast<Uint32>(call.blend));
    const Sint32 clip[4] = {call.clip.x, call.clip.y, call.clip.w, call.clip.h};
    out.write(reinterpret_cast<const char*>(clip), sizeof clip);
    Put(static_cast<Sint32>(call.count));
    out.write(reinterpret_cast<const char*>(call.vertices), static_cast<std::streamsize>(sizeof(SDL_Vertex)) * call.count);
    if (call.tex) textures.emplace(call.tex, true);
  }
  // The pictures, read back once the run is over (a texture freed by then is written as opaque white).
  void WriteTextures(HGE& hge) {
    for (const auto& entry : textures) {
      const HTEXTURE tex = entry.first;
      const int w = std::max(1, hge.Texture_GetWidth(tex)), h = std::max(1, hge.Texture_GetHeight(tex));
      std::vector<DWORD> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFFFFu);
      if (const DWORD* read = hge.Texture_Lock(tex, true)) {
        std::copy_n(read, pixels.size(), pixels.begin());
        hge.Texture_Unlock(tex);
      }
      out.put('T');
      Put(static_cast<Uint64>(tex));
      Put(static_cast<Sint32>(w));
      Put(static_cast<Sint32>(h));
      out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size() * 4));
    }
  }

private:
  template <typename T> void Put(T value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); }
  std::ofstream out;
  std::map<HTEXTURE, bool> textures;
};

struct Options {
  std::string screen;
  int frames = 600;
  int warmup = 120;
  int every = 0;
  std::string record;
  bool fullScreen = false;
  bool sound = true;
};

struct Totals {
  int frames = 0;
  double cpu = 0, wall = 0;
  long drawCalls = 0, vertices = 0;
  void Add(double c, double w, const CSdlRenderer::FrameStats& stats) {
    ++frames;
    cpu += c;
    wall += w;
    drawCalls += stats.drawCalls;
    vertices += stats.vertices;
  }
  void Print(const char* label) const {
    if (!frames) return;
    std::printf("%s frames %d wall_s %.2f fps %.1f cpu_pct %.1f cpu_ms_per_frame %.3f draw_calls %.1f vertices %.0f\n",
                label, frames, wall, frames / wall, 100.0 * cpu / wall, 1000.0 * cpu / frames,
                static_cast<double>(drawCalls) / frames, static_cast<double>(vertices) / frames);
  }
};

struct Run {
  Options options;
  CSdlEngine* engine = nullptr;
  THolder<KW::HGENS::CGameManager> manager;
  std::unique_ptr<Recorder> recorder;
  std::function<bool()> measures; // whether this frame counts (the board busy, for the cascade)
  std::function<void()> script;   // what the player does before the frame
  int frame = 0;
  int lastMeasuredFrame = 0;
  int levelsPlayed = 0;
  bool wasMeasured = false;
  double lastCpu = 0, lastWall = 0;
  Totals total, window;
};
Run* run = nullptr;

bool BenchFrame() {
  const double cpu = CpuSeconds(), wall = WallSeconds();
  // The frame before this one ended with its present: its cost is the time since it began.
  if (run->wasMeasured) {
    const CSdlRenderer::FrameStats& stats = run->engine->Renderer()->LastFrame();
    run->total.Add(cpu - run->lastCpu, wall - run->lastWall, stats);
    run->window.Add(cpu - run->lastCpu, wall - run->lastWall, stats);
    if (run->options.every && run->window.frames == run->options.every) {
      run->window.Print("window");
      run->window = {};
    }
  }
  run->lastCpu = cpu;
  run->lastWall = wall;
  if (run->total.frames >= run->options.frames) return true;
  if (run->script) run->script();
  ++run->frame;
  run->wasMeasured = run->frame > run->options.warmup && run->measures();
  if (run->wasMeasured) run->lastMeasuredFrame = run->frame;
  // A screen that stopped giving frames worth measuring ends the run.
  if (run->frame > run->options.warmup + 1800 && run->frame - run->lastMeasuredFrame > 1800) return true;
  if (run->wasMeasured && run->recorder) run->recorder->BeginFrame();
  return KW::HGENS::FrameFunc();
}

CGameProcessScreen* GameScreen() {
  THolder<KW::IScreen> top = run->manager->GetTopScreen();
  return top ? dynamic_cast<CGameProcessScreen*>(top.Get()) : nullptr;
}

void OpenLevel() {
  CPlayerManager::Instance().GetCurrentProfile().counters[PROFILE_LEVEL] = 1;
  run->manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", {}, "");
  run->manager->GetTopScreen()->Activate();
}

// Level 1 for a player who has seen every hint: the board flies in, Enter sends the stage card away, and each
// time the board waits the first move it found is played with the mouse.
void StartCascades() {
  CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  profile.tutorialHints.assign(CPlayerProfile::kTutorialHintCount, false);
  std::fill(std::begin(profile.bonusHints), std::end(profile.bonusHints), false);
  profile.comboHint = profile.whirlwindHint = false;
  std::srand(3);
  OpenLevel();
  static std::vector<std::function<void()>> clicks;
  run->script = [] {
    if (!clicks.empty()) {
      clicks.front()();
      clicks.erase(clicks.begin());
      return;
    }
    THolder<KW::IScreen> top = run->manager->GetTopScreen();
    // The level is won: the player starts it again.
    if (!top || (top->GetName() != kGameProcessScreen && top->GetName() != "stage_screen")) {
      run->manager->DestroyAllScreens();
      OpenLevel();
      ++run->levelsPlayed;
      return;
    }
    if (top && top->GetName() == "stage_screen" && run->frame % 30 == 0) {
      PushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
      clicks.push_back([] { PushKey(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN); });
      return;
    }
    CGameProcessScreen* screen = GameScreen();
    if (!screen || !screen->GetField().GetState() || screen->GetField().GetState()->GetId() != STATE_IDLE) return;
    auto* idle = dynamic_cast<CIdleGameFieldState*>(screen->GetField().GetState().Get());
    if (!idle || idle->GetPossibleMove().size() != 2) return;
    for (const CellPoint& cell : idle->GetPossibleMove()) {
      const KW::TPoint<float> at = CFieldGeometry::Instance().CellToPoint(cell);
      const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
      clicks.push_back([=] { PushMouse(SDL_MOUSEMOTION, x, y); });
      clicks.push_back([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y); });
      clicks.push_back([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
    }
  };
  // Only frames in which the board is busy count: the swap, the explosions and the falls.
  run->measures = [] {
    CGameProcessScreen* screen = GameScreen();
    return screen && screen->GetField().GetState() && screen->GetField().GetState()->GetId() != STATE_IDLE &&
           screen->GetField().GetState()->GetId() != STATE_FILL;
  };
}

void StartStatistic() {
  static WonLevel won;
  run->manager->CreateScreen("statistic_screen", "statistic.screen_statistic_1", {}, "");
  run->manager->GetTopScreen()->Activate();
}

bool ParseOptions(int argc, char** argv, Options& options) {
  if (argc < 2) return false;
  options.screen = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--frames") options.frames = std::atoi(argv[i + 1]);
    else if (name == "--warmup") options.warmup = std::atoi(argv[i + 1]);
    else if (name == "--every") options.every = std::atoi(argv[i + 1]);
    else if (name == "--record") options.record = argv[i + 1];
    else if (name == "--fullscreen") options.fullScreen = std::atoi(argv[i + 1]) != 0;
    else if (name == "--sound") options.sound = std::atoi(argv[i + 1]) != 0;
    else return false;
  }
  return options.screen == "menu" || options.screen == "cascade" || options.screen == "statistic";
}

} // namespace

int main(int argc, char** argv) {
  Run state;
  if (!ParseOptions(argc, argv, state.options)) {
    std::fprintf(stderr, "usage: bench_frames menu|cascade|statistic [--frames N] [--warmup N] [--record FILE] "
                         "[--every N] [--fullscreen 1] [--sound 0]\n");
    return 2;
  }
  run = &state;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::unique_ptr<CSdlEngine> engine = CSdlEngine::Create();
  hgeInstall(engine.get());
  state.engine = engine.get();
  // As the shell starts the game: its frame-rate limit, its window, its callbacks.
  engine->System_SetState(HGE_FRAMEFUNC, BenchFrame);
  engine->System_SetState(HGE_TITLE, "Tarnovia");
  engine->System_SetState(HGE_WINDOWED, true);
  engine->System_SetState(HGE_FOCUSGAINFUNC, KW::HGENS::FocusGainFunc);
  engine->System_SetState(HGE_FOCUSLOSTFUNC, KW::HGENS::FocusLostFunc);
  engine->System_SetState(HGE_USESOUND, state.options.sound);
  engine->System_SetState(HGE_SCREENWIDTH, 800);
  engine->System_SetState(HGE_SCREENHEIGHT, 600);
  engine->System_SetState(HGE_FPS, 200);
  KW::GetGameProperties()->width = 800;
  KW::GetGameProperties()->height = 600;
  if (!engine->System_Initiate()) {
    std::fprintf(stderr, "can't start the engine: %s\n", engine->System_GetErrorMessage().c_str());
    return 1;
  }
  const long startedKb = StatusKb("VmRSS");
  KW::HGENS::FocusGainFunc();
  KW::HGENS::BuildKeyMap();
  if (!engine->Resource_AttachPack(TARNOVIA_GAME_DIR "/resource.dat")) {
    std::fprintf(stderr, "no pack in " TARNOVIA_GAME_DIR "\n");
    return 1;
  }
  KW::HGENS::CApplication* application = CApplication::Create(engine.get());
  KW::HGENS::SetApplication(application);
  if (!application->Init()) return 1;
  state.manager = KW::HGENS::CGameManager::GetInstance();
  state.manager->DestroyAllScreens();
  // A new player's settings ask for the full screen; the window is the game's own 800x600 unless asked for.
  engine->System_SetState(HGE_WINDOWED, !state.options.fullScreen);
  // What the loading screen has loaded by the time a player sees these screens.
  THolder<KW::HGENS::CResourceCache> cache = KW::HGENS::CResourceCache::GetInstance();
  cache->RequestAllModules();
  cache->CommitRequests();
  for (int left = cache->GetWorkingSetSize(); cache->GetProgress() < 1.f && left >= 0; --left) cache->LoadNext();
  const long loadedKb = StatusKb("VmRSS");
  CPlayerManager& players = CPlayerManager::Instance();
  players.AddPlayer(L"Ann");
  players.currentPlayer = L"Ann";
  players.GetCurrentProfile().counters[PROFILE_STAGES] = 2;

  state.measures = [] { return true; };
  if (state.options.screen == "menu") {
    state.manager->CreateScreen(kMainScreen, "main_menu.main_menu", {}, "");
    state.manager->GetTopScreen()->Activate();
  } else if (state.options.screen == "cascade") {
    StartCascades();
  } else {
    StartStatistic();
  }
  if (!state.options.record.empty()) {
    state.recorder = std::make_unique<Recorder>(state.options.record);
    if (!state.recorder->Good()) return 1;
    engine->Renderer()->SetDrawListener([](const CSdlRenderer::DrawCall& call) {
      if (run->wasMeasured) run->recorder->Call(call);
    });
  }
  engine->System_Start();
  engine->Renderer()->SetDrawListener({});
  if (state.recorder) state.recorder->WriteTextures(*engine);

  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(engine->Renderer()->Renderer(), &outW, &outH);
  std::printf("screen %s renderer %s window %dx%d\n", state.options.screen.c_str(),
              engine->Renderer()->Name().c_str(), outW, outH);
  state.total.Print("total");
  std::printf("memory started_kb %ld loaded_kb %ld end_kb %ld peak_kb %ld\n", startedKb, loadedKb,
              StatusKb("VmRSS"), StatusKb("VmHWM"));
  const CSdlRenderer::TextureStats pixels = engine->Renderer()->Textures();
  std::printf("pixels textures %d %lld_kb silhouettes %d %lld_kb targets %d %lld_kb\n", pixels.textures,
              pixels.textureBytes / 1024, pixels.silhouettes, pixels.silhouetteBytes / 1024, pixels.targets,
              pixels.targetBytes / 1024);
  const bool complete = state.total.frames >= state.options.frames;
  if (!complete) std::printf("incomplete: the screen ended after %d measured frames\n", state.total.frames);
  if (state.options.screen == "cascade") std::printf("levels won and started again %d\n", state.levelsPlayed);
  application->Shutdown();
  KW::HGENS::SetApplication(nullptr);
  state.manager.Reset();
  engine->System_Shutdown();
  hgeInstall(nullptr);
  return complete ? 0 : 1;
}
