// A board on the real engine and the built pack, wired as the in-game screen wires it: its own scene, the HUD of
// the game's layout, the hint walker of the current player, and a stand-in game screen on the screen manager whose
// update runs the board, so that hint pictures open over it as they do in the game. Used by the rule soak and the
// board benchmarks; the engine is started and the pack attached before Load.
#pragma once

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "engine/resources/CResource.h"
#include "engine/scene/CScene.h"
#include "engine/screens/CGameManager.h"
#include "engine/sound/CGameSound.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/flow/GameProcessSettings.h"
#include "game/app/hints/CHintScreen.h"
#include "game/app/hints/CHintScreen2.h"
#include "game/app/hints/CHintStrategy.h"
#include "game/app/play/CGameHud.h"
#include "game/app/players/CCurrentPlayer.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldGeometry.h"
#include "tests/engine/screens/FakeScreen.h"

#include <memory>
#include <string>

class BoardBed {
  // The in-game screen's place on the stack: its update is the board's frame.
  class StandIn : public FakeScreen {
  public:
    bool Update(float*) override {
      Current()->BoardFrame();
      return true;
    }
  };
  static BoardBed*& Current() {
    static BoardBed* bed = nullptr;
    return bed;
  }

public:
  // Frames a hint picture stays over the board before the player sends it away with Escape, and the most it may
  // take to leave.
  static constexpr int kHintFrames = 8;
  static constexpr int kHintLeaveFrames = 200;

  ~BoardBed() { Unload(); }

  // The pack's resources and timings, a new player and the screen manager with the stand-in and the hint screens.
  bool Load() {
    store = KW::HGENS::CResource::GetInstance();
    if (!store->LoadResources()) return false;
    KW::CGameProperties& vars = *KW::CGameProperties::GetInstance();
    vars.width = 800;
    vars.height = 600;
    LoadGameProcessSettings();
    NewPlayer(1);
    CGameField::SetPlayer(&CCurrentPlayer::Instance());
    manager = KW::HGENS::CGameManager::GetInstance();
    Current() = this;
    manager->RegisterScreen(kGameProcessScreen, [] { return KW::THolder<KW::IScreen>(new StandIn); });
    manager->RegisterScreen("hint_screen", &CHintScreen::Create);
    manager->RegisterScreen("hint_screen_2", &CHintScreen2::Create);
    manager->CreateScreen(kGameProcessScreen, "", {}, "");
    Open();
    return field != nullptr;
  }

  void Unload() {
    if (!store) return;
    Close();
    if (manager) {
      manager->DestroyAllScreens();
      manager->Shutdown();
    }
    manager.Reset();
    CGameField::SetPlayer(nullptr);
    store->Unload();
    store.Reset();
  }

  // A player as a new one starts: every hint still to show. The level number is what the gem picture reads.
  void NewPlayer(int levelNumber) {
    CPlayerManager& players = CPlayerManager::Instance();
    players.players.clear();
    players.AddPlayer(L"SOAK");
    players.currentPlayer = L"SOAK";
    players.GetCurrentProfile().counters[PROFILE_LEVEL] = levelNumber;
    if (field) field->SetHints(CHintStrategy::Create(*field));
  }

  // What the in-game screen builds when it opens: a scene, its layout, the HUD and a board.
  void Open() {
    scene = KW::HGENS::CreateScene();
    CGameField::SetScene(scene);
    root = scene->CreateAnimation("screen_game.screen_game_process");
    if (root) {
      root->SetPosition(400.f, 300.f);
      root->Play("_idle", -1, false);
    }
    field = std::make_unique<CGameField>();
    hud.Attach(root, *field);
  }

  // What it lets go of when it closes (without the save, which the caller makes).
  void Close() {
    if (!field) return;
    hud.Release(*field);
    field->ReleaseScreen();
    CGameField::SetScene({});
    if (root) root->Dispose();
    root.Reset();
    scene->Clear();
    field.reset();
    scene.Reset();
  }

  // The level loaded, with the word scroll of a word level.
  bool UseLevel(const CLevelDescription& level, int number) {
    if (!field->UseLevel(level, number)) return false;
    hud.AttachWord(*field);
    return true;
  }

  void StartLevel() {
    field->StartLevel();
    hud.RevealWord();
  }

  // One frame of dt ms as the screen manager runs it: the sounds, then the top screen, which is the board's
  // stand-in or a hint over it that the player sends away after a few frames.
  void Frame(float ms) {
    dt = ms;
    if (KW::HGENS::CGameSound* sound = KW::HGENS::CGameSound::Peek()) sound->Update(dt);
    const KW::THolder<KW::IScreen> top = manager->GetTopScreen();
    if (top && top->GetName() != kGameProcessScreen) {
      if (hintFrames == 0) ++hintsShown;
      ++hintFrames;
      if (hintFrames == kHintFrames) Key(KW::GAMEKEY_ESCAPE, true);
      if (hintFrames > kHintLeaveFrames) {
        ++hintsStuck;
        manager->DestroyScreen(top->GetName());
      }
    } else {
      hintFrames = 0;
    }
    manager->UpdateScreens(&dt);
  }

  // The board's own frame, as the in-game screen's play step and its scene run it.
  void BoardFrame() {
    field->Update(dt);
    hud.Sync(*field, dt);
    scene->Update(&dt);
  }

  // The mouse at a point of the screen, and a game key down or up.
  static void MouseTo(const KW::TPoint<float>& p) {
    KW::CMouse* mouse = KW::CMouse::GetInstance();
    mouse->fx = p.x;
    mouse->fy = p.y;
    mouse->x = static_cast<int>(p.x);
    mouse->y = static_cast<int>(p.y);
  }
  static void Key(int key, bool down) { KW::GetKeyset()->flags[key] = down ? 1 : 0; }
  static KW::TPoint<float> PointOf(const KW::TPoint<int>& cell) { return CFieldGeometry::Instance().CellToPoint(cell); }

  KW::HGENS::CScene& Scene() { return static_cast<KW::HGENS::CScene&>(*scene); }

  KW::THolder<KW::HGENS::CResource> store;
  KW::THolder<KW::HGENS::CGameManager> manager;
  KW::THolder<KW::IScene> scene;
  KW::CAnimationHandle root;
  CGameHud hud;
  std::unique_ptr<CGameField> field;
  float dt = 0.f;
  int hintFrames = 0;
  int hintsShown = 0;
  int hintsStuck = 0; // hints that did not leave on Escape
};
