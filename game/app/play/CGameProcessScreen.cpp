// The in-game screen's level life: start, play, win or no more moves, the next level, and leaving.
#include "game/app/play/CGameProcessScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "engine/gui/LayoutElements.h"
#include "engine/gui/MenuSounds.h"
#include "engine/screens/CGameManager.h"
#include "engine/screens/CSmoothShow.h"
#include "engine/sound/CGameSound.h"
#include "engine/sound/CMusic.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/play/GameMusicBag.h"
#include "game/app/players/CCurrentPlayer.h"
#include "game/app/players/CPlayerManager.h"
#include "game/app/players/LevelInProgress.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cstdio>

using KW::THolder;
using KW::IScreen;
using KW::HGENS::CGameManager;

namespace {

// Runs a visit to the game as a small state machine. IdleUpdate calls the method held in step, and
// the steps hand over to each other: play leads to the win banner, the statistic screen and the
// next level, or to the no-more-moves question and a restart. The string outcome is set when a
// level ends and read once the board is empty, to pick the way on. Screens opened on top report
// back through their finish events. OnInit ties the field and HUD to the scene before a level
// loads, and OnClose saves the level before it releases them.
enum : int { KEY_ESCAPE = 17 };
constexpr float kFadeMs = 1000.f;
constexpr float kBackgroundFadeMs = 200.f;
// The game's own pictures stay below this layer: the board, the HUD, the curtain, the won level's banner, the
// tutorial's arrows (2000) and the word scroll (20000). A screen over the game lies above them all.
constexpr int kChildLayer = 21000;
const char* const kMusicTracks[] = {"game_process1", "game_process2", "game_process3"};

void Log(const char* line) {
  hgeHandle hge;
  if (hge) hge->System_Log("%s", line);
}

CPlayerProfile& Player() { return CPlayerManager::Instance().GetCurrentProfile(); }
KW::CGameProperties& Vars() { return *KW::CGameProperties::GetInstance(); }
THolder<CGameManager> Manager() { return CGameManager::GetInstance(); }

void PlaySound(const char* name) {
  if (THolder<KW::HGENS::CGameSound> sound = KW::HGENS::CGameSound::GetInstance()) sound->Play(name);
}

KW::TPoint<float> ScreenCentre() {
  const KW::CGameProperties& vars = Vars();
  return {vars.width * 0.5f, vars.height * 0.5f};
}

} // namespace

THolder<IScreen> CGameProcessScreen::Create() { return THolder<IScreen>(new CGameProcessScreen); }

CGameProcessScreen::CGameProcessScreen() {
  CGameField::SetPlayer(&CCurrentPlayer::Instance());
  KW::CGameProperties& vars = Vars();
  CPlayerProfile& player = Player();
  if (vars.GetInt("LevelNumber") > 0) {
    // A level chosen on the cheat screen.
    player.counters[PROFILE_LEVEL] = vars.GetInt("LevelNumber");
    // The stages before the chosen level's own count as completed. A level in stage 3 gives 2, so
    // closing stage 3 still passes the "stages < wonStage" test in DecideAfterWin and counts as a
    // first completion.
    player.counters[PROFILE_STAGES] = CPlayerManager::Instance().GetStage(0) - 1;
    player.noLevelInProgress = true;
    // The choice is used up here, or the next game screen would jump to the same level again.
    vars.SetInt("LevelNumber", 0);
  } else if (!vars.GetString("TestLevelFromLevelEditor").empty()) {
    // A test level never resumes a saved level.
    player.noLevelInProgress = true;
  }
}

CGameProcessScreen::~CGameProcessScreen() = default;

// ---- Building and leaving -----------------------------------------------------------------------------------------

void CGameProcessScreen::OnInit() {
  CWeightedBag& bag = GameMusicBag();
  int track = bag.Draw();
  if (track == -1) {
    // Every track has played: the bag refills, and this one stays in it.
    bag.RestoreAll();
    track = bag.Draw();
  } else {
    bag.SetUsed(track, false);
  }
  // The clamp keeps the index inside the three names even if the second draw also gives -1, which
  // then plays the first track. The name is kept because OnClose stops the music by it.
  musicName = kMusicTracks[std::clamp(track, 0, 2)];
  if (THolder<KW::HGENS::CMusic> music = KW::HGENS::CMusic::GetInstance()) music->Play(musicName, true);

  CMenuScreenAbstract::OnInit();

  menuButton = CreateButton("menu");
  if (menuButton) {
    KW::HGENS::AddMenuSounds(*menuButton, true, true);
    menuButton->clickEvent += KW::CreateDelegate(this, &CGameProcessScreen::OnMenuClicked);
  }

  const KW::CAnimationHandle root = GetRoot();
  // The field gets its scene and the HUD its root before the level loads, because
  // LoadLevelAndBackground goes on to attach the level's word to the HUD and to place the board's
  // edge in the scene.
  CGameField::SetScene(GetScene());
  hud.Attach(root, field);
  background = LoadLevelAndBackground();

  if (KW::CAnimationHandle gem = KW::HGENS::FindElement(KW::HGENS::FindElement(root, "_bar"), "_gem"))
    gem->SetMoveParticles(true);
  if (KW::CAnimationHandle score = KW::HGENS::FindElement(root, "_score_num")) score->Stop();

  if (THolder<KW::IScene> scene = GetScene()) darkOverlay = scene->CreateAnimation("screen_common.dark_50");
  if (darkOverlay) {
    // The overlay is created once and stays hidden until ShowDarkOverlay first plays it. A missing
    // picture is allowed: the users of darkOverlay test the handle.
    darkOverlay->SetPosition(ScreenCentre());
    darkOverlay->SetDrawablesVisible(false);
    darkOverlay->SetVisible(false);
    overlayDelegate = KW::CreateDelegate(this, &CGameProcessScreen::OnDarkOverlayFinished);
    darkOverlay->GetOnFinish() += overlayDelegate;
  }
  // The event belongs to the manager, not to this screen, so the delegate is kept in a member for
  // OnClose to remove. Left subscribed, it would call into a closed screen.
  createdDelegate = KW::CreateDelegate(this, &CGameProcessScreen::OnScreenCreated);
  Manager()->GetScreenCreatedEvent() += createdDelegate;
}

// Loads the level the player's counter points at and returns its background picture, already
// playing. An empty handle means that the current background already fits or that no picture could
// be made; callers then keep what they have. The caller owns the swap: this method never changes
// the background member.
KW::CAnimationHandle CGameProcessScreen::LoadLevelAndBackground() {
  if (!field.LoadLevel()) {
    // A level that does not load gives way to the first one.
    Player().counters[PROFILE_LEVEL] = 1;
    field.LoadLevel();
  }
  hud.AttachWord(field);
  boardEdge.Place(GetScene());
  // The level's background index counts from 0 and the pictures from 1: index 4 gives
  // "back_5.back_5" to create and "back_5" to compare with the name of the picture on show.
  const int n = field.GetLevel().background + 1;
  char name[256], shortName[256];
  std::snprintf(name, sizeof name, "back_%d.back_%d", n, n);
  std::snprintf(shortName, sizeof shortName, "back_%d", n);
  if (background) {
    const char* current = background->GetName();
    if (current && std::string(current) == shortName) return {};
  }
  THolder<KW::IScene> scene = GetScene();
  KW::CAnimationHandle picture = scene ? scene->CreateAnimation(name) : KW::CAnimationHandle();
  if (picture) {
    picture->SetPosition(ScreenCentre());
    picture->Play("all", 0, false);
  }
  return picture;
}

void CGameProcessScreen::OnClose() {
  SetKeysEnabled(false);
  if (CGameManager* manager = CGameManager::Peek()) KW::RemoveDelegate(manager->GetScreenCreatedEvent(), createdDelegate);
  // The next background is among them because the screen can close in the middle of a level
  // change, while both pictures exist.
  for (KW::CAnimationHandle* picture : {&nextBackground, &background, &levelWinPicture}) {
    if (*picture) (*picture)->Clear();
    picture->Reset();
  }
  if (darkOverlay) {
    KW::RemoveDelegate(darkOverlay->GetOnFinish(), overlayDelegate);
    darkOverlay->Clear();
    darkOverlay.Reset();
  }
  // Saving reads the board, so it comes before the HUD, the edge and the field let go of the
  // screen.
  SaveLevelInProgress();
  hud.Release(field);
  boardEdge.Release();
  field.ReleaseScreen();
  CGameField::SetScene({});
  CMenuScreenAbstract::OnClose();
  if (KW::HGENS::CMusic* music = KW::HGENS::CMusic::Peek()) music->Stop(musicName, true);
}

void CGameProcessScreen::SaveLevelInProgress() {
  CPlayerProfile& player = Player();
  // A level is kept only if one is in progress, it is not a test level, and writing it succeeds.
  // In the other cases the flag is raised and the record emptied together, so that Show never
  // tries to restore a stale or half-written level.
  const bool keep = !player.noLevelInProgress && Vars().GetString("TestLevelFromLevelEditor").empty();
  if (keep && WriteLevelInProgress(field, player.savedLevel)) return;
  player.noLevelInProgress = true;
  player.savedLevel.clear();
}

// ---- Screen phases ------------------------------------------------------------------------------------------------

void CGameProcessScreen::Show() {
  CMenuScreenAbstract::Show();
  CPlayerProfile& player = Player();
  // Without a saved level the usual way is taken: the show phase runs, and Idle below starts the
  // level or opens the stage screen.
  if (player.noLevelInProgress) return;
  // A level in progress goes on at once: no "_show", no stage screen.
  CScreenAbstract::Idle();
  if (const KW::CAnimationHandle root = GetRoot()) {
    root->Stop();
    root->Refresh();
  }
  for (const auto& control : GetControls()) control->UpdateBounds();
  SetReShow(false);
  // On success the board is already in play, so BeginLevel must not be called: it would start the
  // level anew on top of the restored state.
  if (ReadLevelInProgress(field, player.savedLevel)) {
    hud.RevealWord(); // the restored letters are taken on the scroll already
    return;
  }
  Log("The level in progress does not restore; it starts again");
  player.noLevelInProgress = true;
  player.savedLevel.clear();
  // The failed read may have left the board partly filled, so it is reset and loaded afresh,
  // without the sound. BeginLevel has to be called here because the qualified call to
  // CScreenAbstract::Idle above passed by this class's Idle, which otherwise does it.
  ReloadLevel(false);
  BeginLevel();
}

void CGameProcessScreen::Idle() {
  CMenuScreenAbstract::Idle();
  CPlayerManager& players = CPlayerManager::Instance();
  const int stage = players.GetStage(0);
  // The level before and the level now are in the same stage, so there is nothing to announce. If
  // the stage goes from 2 to 3, the layout "stage.show_stage_3" is opened instead.
  if (players.GetStage(-1) == stage) {
    BeginLevel();
    SetReShow(false);
    return;
  }
  THolder<CGameManager> manager = Manager();
  char layout[64];
  std::snprintf(layout, sizeof layout, "stage.show_stage_%d", stage);
  manager->CreateAndActivateScreen("stage_screen", layout, GetScene(), "");
  THolder<IScreen> top = manager->GetTopScreen();
  // The screen now on top is checked by identity and by name, because the start of the level hangs
  // on its finish event. Subscribing to a wrong screen, or to none, would leave the board waiting.
  if (top && top.Get() != this && top->GetName() == "stage_screen") {
    top->GetFinishEvent() += KW::CreateDelegate(this, &CGameProcessScreen::OnStageScreenFinished);
    return;
  }
  // Without a stage screen the level starts at once.
  BeginLevel();
  SetReShow(false);
}

bool CGameProcessScreen::IdleUpdate(float* dt) {
  if (!CMenuScreenAbstract::IdleUpdate(dt)) return false;
  // GiveUp only raises this flag, and the hide starts here. The test must come before the step:
  // after a refusal the step is still UpdateAfterStatistic with an empty board, and running it
  // would open the question again.
  if (leaveRequested) {
    Hide();
    return true;
  }
  (this->*step)(*dt);
  return true;
}

// Runs whenever the screen becomes the active one, so it undoes what opening another screen did:
// the combo meter and the keys come back, and a dark overlay left from the banner or the question
// fades out.
void CGameProcessScreen::OnActivate() {
  CMenuScreenAbstract::OnActivate();
  ShowComboMeter(true);
  SetKeysEnabled(true);
  if (darkOverlay && overlayShown) {
    darkOverlay->Play("_hide", 0, false);
    darkOverlay->SetVisible(true);
    // Cleared so that a later ShowDarkOverlay(false), as in RestartLevel, does nothing instead of
    // playing "_hide" twice.
    overlayShown = false;
  }
}

void CGameProcessScreen::OnFinish() {
  // DestroyScreen below drops the manager's hold on this screen. The local holder keeps the object
  // alive until the method returns.
  THolder<IScreen> self(this);
  CMenuScreenAbstract::OnFinish();
  ShowComboMeter(false);
  const std::string& result = GetResult();
  const char* next = nullptr;
  const char* layout = nullptr;
  if (result == "no_more_moves" || result == "stage_complete_show_map") {
    next = kMainScreen;
    layout = kMainMenuLayout;
  } else if (result == "stage_complete") {
    next = "trofy_screen";
    layout = "trofy.screen_trofy";
  } else {
    return; // the in-game menu's way out belongs to the application
  }
  THolder<CGameManager> manager = Manager();
  THolder<KW::HGENS::CSmoothShow> fade(new KW::HGENS::CSmoothShow);
  // The fade starts from this screen's scene, so it is set up before the screen is destroyed and
  // the next one created.
  fade->Start(GetScene(), kFadeMs);
  manager->SetEffect(THolder<KW::HGENS::IGfxEffect>(fade.Get()));
  manager->DestroyScreen(kGameProcessScreen);
  manager->CreateScreen(next, layout, {}, "");
}

// ---- Keys, menu, overlay ------------------------------------------------------------------------------------------

void CGameProcessScreen::OnKeyDown(int key) {
  if (key == KEY_ESCAPE) OpenInGameMenu();
}

void CGameProcessScreen::OnMenuClicked(KW::HGENS::ControlHolder, const KW::TPoint<int>&, int) { OpenInGameMenu(); }

// The held delegate doubles as the record of whether the keys are on, so repeated calls with the
// same value neither subscribe twice nor remove a delegate that is not there. The menu button
// follows the same switch, and is hidden while the keys are off.
void CGameProcessScreen::SetKeysEnabled(bool enabled) {
  KW::CKeyset::KeyEvent& keyDown = KW::GetKeyset()->GetKeyDownEvent();
  // One delegate at most: activations can follow each other without a screen opening in between.
  if (enabled && !keyDelegate) {
    keyDelegate = KW::CreateDelegate(this, &CGameProcessScreen::OnKeyDown);
    keyDown += keyDelegate;
  } else if (!enabled && keyDelegate) {
    KW::RemoveDelegate(keyDown, keyDelegate);
    keyDelegate.Reset();
  }
  if (menuButton && menuButton->IsVisible() != enabled) menuButton->SetVisible(enabled);
}

void CGameProcessScreen::ShowComboMeter(bool visible) {
  if (const KW::CAnimationHandle root = GetRoot()) root->SetChildVisible("_combometr", visible);
}

void CGameProcessScreen::ShowDarkOverlay(bool shown) {
  // Asking for the state already reached does nothing, so callers may repeat the call without
  // restarting the animation.
  if (!darkOverlay || shown == overlayShown) return;
  darkOverlay->Play(shown ? "_show" : "_hide", 0, false);
  darkOverlay->SetDrawablesVisible(true);
  darkOverlay->SetVisible(true);
  overlayShown = shown;
}

void CGameProcessScreen::OnDarkOverlayFinished(KW::CAnimationHandle animation) {
  if (!animation) return;
  animation->SetDrawablesVisible(false);
  animation->SetDrawablesVisible(true);
}

void CGameProcessScreen::OnScreenCreated(THolder<IScreen> screen) {
  // The keys go off for any newly created screen and come back in OnActivate, so that Escape meant
  // for the screen on top does not reach the game.
  SetKeysEnabled(false);
  if (screen && screen.Get() != this)
    screen->GetInitEvent() += KW::CreateDelegate(this, &CGameProcessScreen::OnChildInit);
}

void CGameProcessScreen::OnChildInit(THolder<IScreen> screen) {
  // A screen opened over the game in its scene lies above the board, the HUD and the curtain.
  const KW::CAnimationHandle root = screen ? screen->GetRoot() : KW::CAnimationHandle();
  if (root && screen->GetScene() == GetScene()) root->SetLayer(kChildLayer);
}

void CGameProcessScreen::OpenInGameMenu() {
  THolder<CGameManager> manager = Manager();
  THolder<IScreen> top = manager->GetTopScreen();
  // Escape and the menu button both lead here. Only the topmost game screen may open the menu,
  // which stops a second menu from opening over the first.
  if (!top || top->GetName() != kGameProcessScreen) return;
  // Aiming a whirlwind gives way to the menu: the aim is cancelled and its charge given back first.
  if (const THolder<CBaseGameFieldState> state = field.GetState()) state->Interrupt();
  manager->CreateAndActivateScreen("in_game_menu_screen", "main_menu.ingame_menu", GetScene(), "");
  ShowComboMeter(false);
}

void CGameProcessScreen::OnStageScreenFinished(THolder<IScreen>) {
  BeginLevel();
  SetReShow(false);
}

// ---- Playing ------------------------------------------------------------------------------------------------------

void CGameProcessScreen::BeginLevel() {
  field.StartLevel();
  hud.RevealWord();
}

void CGameProcessScreen::UpdatePlay(float dt) {
  field.Update(dt);
  hud.Sync(field, dt);
  const THolder<CBaseGameFieldState> state = field.GetState();
  // The end of the level is judged only at rest. While the board is in another state, chips may
  // still be on their way and the goal not yet counted.
  if (!state || state->GetId() != STATE_IDLE) return;
  // The win is decided from the board, before any test of the moves left: a goal reached by the last move wins.
  if (field.IsLevelWon()) {
    Log("Level Win");
    field.OnLevelWon(); // no move between the win and its banner
    // "win" is the default and must be set first: DecideAfterWin overwrites it only when a stage
    // closes or an artefact is due.
    outcome = "win";
    DecideAfterWin();
    step = &CGameProcessScreen::UpdateWinBanner;
  } else if (field.IsNoMoreMoves()) {
    Log("No More Moves");
    field.OnNoMoreMoves();
    outcome = "no_more_moves";
    // There is no statistic screen on this way. The step is shared because it waits for the board
    // to empty, which GoToHide below sets going.
    step = &CGameProcessScreen::UpdateAfterStatistic;
    field.GoToHide();
    PlaySound("no_more_moves");
  }
}

// Relies on the level counter already standing on the level after the won one, so GetStage(-1) is
// the won level's stage and GetStage(0) the coming one. If both are equal and no artefact is due,
// outcome stays "win" and play goes on.
void CGameProcessScreen::DecideAfterWin() {
  CPlayerManager& players = CPlayerManager::Instance();
  CPlayerProfile& player = Player();
  KW::CGameProperties& vars = Vars();
  int& stages = player.counters[PROFILE_STAGES];
  const int wonStage = players.GetStage(-1);
  if (players.GetStage(0) > wonStage) {
    // The won level closed its stage.
    if (!player.gameCompleted) {
      // With 2 stages completed, closing stage 3 raises the count to 3 and leads to the trophy
      // screen. With 3 already counted, closing stage 3 again leads only to the map.
      if (stages < wonStage) {
        vars.SetInt("ShowLastTrofy", 1);
        stages = std::min(stages + 1, static_cast<int>(CPlayerProfile::kMaxStages));
        outcome = "stage_complete";
      } else {
        outcome = "stage_complete_show_map";
      }
      if (stages == CPlayerProfile::kMaxStages) {
        player.gameCompleted = true;
        vars.SetInt("GameWinJustNow", 1);
        players.InsertHighScore();
      } else {
        vars.SetInt("ShowMapScreen", 1);
      }
    } else {
      // After the game has been completed once, the stage count no longer changes. Closing the
      // last stage again still enters the score in the table; an earlier stage asks for the map.
      if (wonStage == CPlayerProfile::kMaxStages)
        players.InsertHighScore();
      else
        vars.SetInt("ShowMapScreen", 1);
      outcome = "stage_complete_show_map";
    }
  }
  const int artefact = players.GetArtefactDue();
  if (artefact >= 0) {
    // A due artefact overrides the outcome, even within a stage, because the trophy screen has to
    // show it. The variable holds the index plus one, so artefact 0 is stored as 1; the range test
    // guards only the player's array.
    outcome = "stage_complete";
    vars.SetInt("ArtefactCanBeGetted", artefact + 1);
    if (artefact < CPlayerProfile::kArtefactCount) player.artefacts[artefact] = true;
  }
}

void CGameProcessScreen::UpdateWinBanner(float dt) {
  field.Update(dt);
  hud.Sync(field, dt);
  // The level bar finishes its way to the goal first.
  if (!hud.IsProgressAtRest()) return;
  // The step moves on before the picture is made, so the banner is created once. If it cannot be
  // created, UpdateAfterWin finds an empty handle and goes straight to the statistic.
  step = &CGameProcessScreen::UpdateAfterWin;
  if (THolder<KW::IScene> scene = GetScene()) levelWinPicture = scene->CreateAnimation("main_menu.level_win");
  if (levelWinPicture) {
    if (const KW::CAnimationHandle root = GetRoot()) levelWinPicture->SetPosition(root->GetPosition());
    levelWinPicture->Play("all", 1, false);
    // The counter is already on the next level: when it holds 8, the banner shows 7.
    levelWinPicture->SetChildNumber("_level_num", Player().counters[PROFILE_LEVEL] - 1);
  }
  ShowDarkOverlay(true);
  PlaySound("level_complete");
}

void CGameProcessScreen::UpdateAfterWin(float dt) {
  field.Update(dt);
  hud.Sync(field, dt);
  if (levelWinPicture && !levelWinPicture->IsFinished()) return;
  // Usually a repeat without effect. If the in-game menu was opened over the banner, OnActivate
  // has hidden the overlay on the return, and it is needed again under the statistic.
  ShowDarkOverlay(true);
  if (levelWinPicture) {
    levelWinPicture->SetDrawablesVisible(false);
    levelWinPicture->Clear();
    levelWinPicture.Reset();
  }
  char layout[64];
  std::snprintf(layout, sizeof layout, "statistic.screen_statistic_%d", CPlayerManager::Instance().GetStage(-1));
  Manager()->CreateAndActivateScreen("statistic_screen", layout, GetScene(), "");
  SetReShow(false);
  step = &CGameProcessScreen::UpdateAfterStatistic;
  // The board starts to empty now, and the new step waits for its last row to go before it acts on
  // the outcome.
  field.GoToHide();
  ShowComboMeter(false);
}

void CGameProcessScreen::UpdateAfterStatistic(float dt) {
  field.Update(dt);
  hud.Sync(field, dt);
  // The hide state empties the board at its end.
  if (field.GetRowCount() > 0) return;
  if (outcome == "win") {
    NextLevel();
  } else if (outcome == "stage_complete" || outcome == "stage_complete_show_map") {
    SetCommand(outcome);
    Hide();
  } else if (outcome == "no_more_moves") {
    ShowDarkOverlay(true);
    THolder<CGameManager> manager = Manager();
    manager->CreateAndActivateScreen("no_more_moves", "main_menu.hint_nomoves", GetScene(), "");
    SetReShow(false);
    // The command is set before the answer is known. If the player gives up, OnFinish finds it as
    // the result and goes to the main menu.
    SetCommand(outcome);
    if (THolder<IScreen> question = manager->FindScreen("no_more_moves")) {
      question->GetFinishEvent() += KW::CreateDelegate(this, &CGameProcessScreen::OnNoMoreMovesFinished);
      return;
    }
    // Without the question the player cannot try again: the level ends as if given up.
    GiveUp();
  }
}

void CGameProcessScreen::NextLevel() {
  field.Reset(true);
  // Set before the early return below: with an unchanged background the step still has to wait for
  // the HUD before it starts the level.
  step = &CGameProcessScreen::UpdateLevelChange;
  nextBackground = LoadLevelAndBackground();
  if (!nextBackground || !background) return;
  THolder<KW::IScene> scene = GetScene();
  KW::CAnimationHandle curtain = scene ? scene->CreateAnimation("screen_common.dark_50") : KW::CAnimationHandle();
  float delay = 0.f;
  if (curtain) {
    curtain->SetPosition(darkOverlay ? darkOverlay->GetPosition() : ScreenCentre());
    curtain->Play("all", 1, true);
    // The pictures change halfway through the curtain. If its end is at 1000, both fades start at
    // 500 and are over by 700.
    delay = curtain->GetEnd() * 0.5f;
  }
  const std::pair<KW::CAnimationHandle*, float> fades[] = {{&background, 1.f}, {&nextBackground, 0.f}};
  for (const auto& [picture, from] : fades) {
    CFlyObjectHolder fly = CFlyObject::Create();
    fly->SetDuration(kBackgroundFadeMs);
    // The old picture runs from 1 to 0 and the new one from 0 to 1 over the same time.
    fly->SetOpacityLine(from, 1.f - from);
    fly->AddAnimation(*picture);
    fly->startDelay = delay;
    fly->Update(0.f);
    fadeCurves.push_back(fly);
  }
}

// The board is not updated here; it starts only when the HUD and both fades have settled. The loop
// has no early exit, because each fade needs its time even when another is still running.
void CGameProcessScreen::UpdateLevelChange(float dt) {
  hud.Sync(field, dt);
  bool settled = hud.IsSettled();
  for (const CFlyObjectHolder& fade : fadeCurves) {
    fade->Update(dt);
    if (fade->IsRunning()) settled = false;
  }
  if (!settled) return;
  if (nextBackground) {
    if (background) background->Clear();
    background = nextBackground;
    nextBackground.Reset();
  }
  fadeCurves.clear();
  BeginLevel();
  outcome.clear(); // the level now played has none yet
  step = &CGameProcessScreen::UpdatePlay;
}

void CGameProcessScreen::RestartLevel() {
  ReloadLevel(true);
  step = &CGameProcessScreen::UpdateRestart;
  ShowDarkOverlay(false);
}

void CGameProcessScreen::ReloadLevel(bool playSound) {
  // Normally the same level gives the same background and an empty handle. If the level failed to
  // load and the first one took its place, a second picture may come back, and it is cleared so
  // that it does not stay over the current one.
  field.Reset(playSound);
  // The level keeps its background.
  if (KW::CAnimationHandle other = LoadLevelAndBackground()) other->Clear();
}

void CGameProcessScreen::UpdateRestart(float dt) {
  hud.Sync(field, dt);
  if (!hud.IsSettled()) return;
  BeginLevel();
  outcome.clear();
  step = &CGameProcessScreen::UpdatePlay;
}

void CGameProcessScreen::GiveUp() {
  const THolder<CBaseGameStrategy> goal = field.GetStrategy();
  // The unfinished level's score joins the total first, so that the high-score entry made next
  // includes it.
  Player().counters[PROFILE_TOTAL_SCORE] += goal ? goal->levelScore : 0;
  CPlayerManager::Instance().InsertHighScore();
  leaveRequested = true;
}

void CGameProcessScreen::OnNoMoreMovesFinished(THolder<IScreen> question) {
  THolder<IScreen> self(this);
  // The answer is copied before the question screen is destroyed at the end. An answer other than
  // "yes" or "no" changes nothing here, but the question is still removed.
  const std::string answer = question ? question->GetResult() : std::string();
  if (answer == "yes")
    RestartLevel();
  else if (answer == "no")
    GiveUp();
  if (CGameManager* manager = CGameManager::Peek()) manager->DestroyScreen("no_more_moves");
}
