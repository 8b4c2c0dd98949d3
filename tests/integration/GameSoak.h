// A soak of the whole game in process on the real SDL engine: the game's own application with the built pack,
// fixed 20 ms steps, and seeded random mouse and key input. Clicks on the board are board-aware: at rest the soak
// plays the tutorial's forced move or a move the board offers, so levels are won and every screen comes up.
// When the player leaves the game it starts again, as a player would, on the same settings file.
#pragma once

#include "engine/gui/CBaseControl.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/CScreenAbstract.h"
#include "engine/startup/ShellCallbacks.h"
#include "game/app/flow/CApplication.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/IFieldHints.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "tests/integration/SdlEvents.h"
#include "tests/integration/ShellStart.h"

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

class CGameSoak {
public:
  static constexpr float kStepMs = 20.f;

  struct RssSample {
    long frame;
    long kilobytes;
  };
  struct Figures {
    long frames = 0;
    std::map<std::string, long> screens; // frames each screen was on top
    int levelsWon = 0;                   // statistic screens opened
    int starts = 0;                      // the game started (again after its player left it)
    int boardMoves = 0;                  // moves the soak made on the board
    int refusedMoves = 0;                // moves the board offered but did not take when clicked ten times
    std::vector<RssSample> rss;
    double seconds = 0;
  };

  // The engine must be installed (hgeInstall) and not started yet; the pack is attached here.
  CGameSoak(CSdlEngine& engine, unsigned seed, std::string gameDir, std::string logFile)
      : engine(engine), seed(seed), random(seed), gameDir(std::move(gameDir)), logFile(std::move(logFile)) {}

  // Plays that many frames, sampling the resident memory every `rssEvery` frames; false when the game cannot start.
  bool Run(long frames, long rssEvery = 1000) {
    current = this;
    target = frames;
    sampleEvery = rssEvery;
    const auto start = std::chrono::steady_clock::now();
    if (!StartEngineAsTheShell(engine, logFile, &CGameSoak::Frame)) return false;
    if (!engine.Resource_AttachPack((gameDir + "/resource.dat").c_str())) return false;
    while (figures.frames < target) {
      // A new start of the game, as a new process would make it: the player store is read from the file again.
      CPlayerManager::Instance() = CPlayerManager();
      application = new SoakApplication(&engine);
      KW::HGENS::SetApplication(application);
      if (!application->Init()) return false;
      // The game seeds its board's dealing from the clock; the soak's own seed makes the run repeatable.
      std::srand(seed + static_cast<unsigned>(figures.starts));
      ++figures.starts;
      queue.clear();
      ended = false;
      engine.System_Start();
      application->Shutdown();
      KW::HGENS::SetApplication(nullptr);
      application = nullptr;
      // The loop ended without the game ending or the frames running out: the window was closed or SIGTERM came.
      if (!ended && figures.frames < target) break;
    }
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    current = nullptr;
    return true;
  }

  const Figures& Result() const { return figures; }

  static long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
      std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
  }

private:
  class SoakApplication : public CApplication {
  public:
    explicit SoakApplication(HGE* hge) : CApplication(hge, nullptr) {}
    bool Frame(float) override { return CApplication::Frame(kStepMs); }
  };

  static bool Frame() {
    CGameSoak& soak = *current;
    soak.Input();
    soak.ended = KW::HGENS::FrameFunc();
    soak.Record();
    return soak.ended || soak.figures.frames >= soak.target;
  }

  std::string TopScreen() const {
    KW::THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
    KW::THolder<KW::IScreen> top = manager ? manager->GetTopScreen() : KW::THolder<KW::IScreen>();
    return top ? top->GetName() : "";
  }

  void Record() {
    ++figures.frames;
    const std::string top = TopScreen();
    ++figures.screens[top];
    if (top == "statistic_screen" && lastTop != "statistic_screen") ++figures.levelsWon;
    lastTop = top;
    if (sampleEvery > 0 && figures.frames % sampleEvery == 0)
      figures.rss.push_back({figures.frames, ResidentKilobytes()});
  }

  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) queue.push_back([] {});
  }
  void Click(int x, int y) {
    queue.push_back([=] { PushMouse(SDL_MOUSEMOTION, x, y); });
    queue.push_back([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y); });
    queue.push_back([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y); });
  }
  void Key(SDL_Keycode sym, SDL_Scancode code, const char* text = nullptr) {
    queue.push_back([=] {
      PushKey(SDL_KEYDOWN, sym, code);
      if (text) PushText(text);
    });
    queue.push_back([=] { PushKey(SDL_KEYUP, sym, code); });
  }

  // The two cells of a move the player could make now: the tutorial's forced move, else one the board offers.
  static std::vector<CellPoint> BoardMove() {
    // A chip selected by a stray click is no matter: a click on a cell that is not its neighbour selects anew.
    CGameField* field = CGameField::GetCurrent();
    if (!field) return {};
    const KW::THolder<CBaseGameFieldState> state = field->GetState();
    if (!state || state->GetId() != STATE_IDLE || !field->inputAllowed) return {};
    if (IFieldHints* hints = field->GetHints(); hints && hints->HasForcedMove()) return hints->GetForcedCells();
    const auto* idle = dynamic_cast<const CIdleGameFieldState*>(state.Get());
    return idle ? idle->GetPossibleMove() : std::vector<CellPoint>();
  }

  void Input() {
    if (queue.empty()) Plan();
    if (queue.empty()) return;
    const std::function<void()> next = queue.front();
    queue.pop_front();
    next();
  }

  // A click on one of the top screen's visible, enabled controls, as a player clicks buttons; false when it has none.
  bool ClickControl() {
    KW::THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
    KW::THolder<KW::IScreen> top = manager ? manager->GetTopScreen() : KW::THolder<KW::IScreen>();
    const auto* screen = dynamic_cast<const KW::HGENS::CScreenAbstract*>(top.Get());
    if (!screen) return false;
    std::vector<KW::CRect> rects;
    for (const auto& control : screen->GetControls())
      if (control && control->IsVisible() && control->IsEnabled() && !control->GetRect().IsEmpty()) {
        // A player mostly plays: on the main menu half the clicks go to "play".
        if (control->GetName() == "play" && Roll(2) == 0) {
          rects.assign(1, control->GetRect());
          break;
        }
        rects.push_back(control->GetRect());
      }
    if (rects.empty()) return false;
    const KW::CRect& r = rects[static_cast<std::size_t>(Roll(static_cast<int>(rects.size())))];
    Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Wait(3);
    return true;
  }

  void Plan() {
    if (lastTop == "game_process_screen") {
      CGameField* field = CGameField::GetCurrent();
      if (field && field->selection.size() == 1 && field->inputAllowed) {
        // A chip left selected by a stray click: the right button lets it go, as a player would.
        const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(field->selection.front());
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        queue.push_back([=] { PushMouse(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT); });
        queue.push_back([=] { PushMouse(SDL_MOUSEBUTTONUP, x, y, SDL_BUTTON_RIGHT); });
        Wait(2);
        return;
      }
      std::vector<CellPoint> cells = BoardMove();
      // A move tried again and again without the board taking it is left to the random input for a while.
      if (cells.size() >= 2 && field) {
        if (cells == lastMove && field->movesMade == lastMovesMade) {
          if (++sameMoveTries == kMoveTries) ++figures.refusedMoves;
          if (sameMoveTries >= kMoveTries && sameMoveTries % kMoveTries != 0) cells.clear();
        } else {
          sameMoveTries = 0;
        }
        lastMove = cells;
        lastMovesMade = field->movesMade;
      }
      if (cells.size() >= 2 && Roll(10) < 8) {
        for (int i = 0; i < 2; ++i) {
          const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(cells[i]);
          Click(static_cast<int>(p.x), static_cast<int>(p.y));
          Wait(2);
        }
        ++figures.boardMoves;
        Wait(5);
        return;
      }
      // While the board is busy a player mostly watches.
      if (cells.empty() && Roll(10) < 8) {
        Wait(5);
        return;
      }
    }
    // Off the board the buttons are what a player clicks; on it, the menu button only now and then.
    if (Roll(100) < (lastTop == "game_process_screen" ? 3 : 35) && ClickControl()) return;
    const int roll = Roll(100);
    if (roll < 40) {
      Click(Roll(800), Roll(600));
    } else if (roll < 55) {
      queue.push_back([x = Roll(800), y = Roll(600)] { PushMouse(SDL_MOUSEMOTION, x, y); });
    } else if (roll < 63) {
      static const char* letters[] = {"a", "k", "o", "r", "t", "z"};
      const char* letter = letters[Roll(6)];
      Key(static_cast<SDL_Keycode>(letter[0]), static_cast<SDL_Scancode>(SDL_SCANCODE_A + (letter[0] - 'a')), letter);
    } else if (roll < 70) {
      Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
    } else if (roll < 71) {
      Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    } else if (roll < 76) {
      Key(SDLK_SPACE, SDL_SCANCODE_SPACE);
    } else if (roll < 80) {
      static const std::pair<SDL_Keycode, SDL_Scancode> arrows[] = {{SDLK_UP, SDL_SCANCODE_UP},
                                                                    {SDLK_DOWN, SDL_SCANCODE_DOWN},
                                                                    {SDLK_LEFT, SDL_SCANCODE_LEFT},
                                                                    {SDLK_RIGHT, SDL_SCANCODE_RIGHT},
                                                                    {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE}};
      const auto& [sym, code] = arrows[Roll(5)];
      Key(sym, code);
    } else {
      Wait(1 + Roll(20));
    }
  }

  static constexpr int kMoveTries = 10;
  inline static CGameSoak* current = nullptr;

  CSdlEngine& engine;
  unsigned seed;
  std::mt19937 random;
  std::string gameDir, logFile;
  long target = 0, sampleEvery = 0;
  bool ended = false; // the game's last frame ran: no screen is left
  SoakApplication* application = nullptr;
  std::deque<std::function<void()>> queue;
  std::string lastTop;
  std::vector<CellPoint> lastMove;
  int lastMovesMade = -1, sameMoveTries = 0;
  Figures figures;
};
