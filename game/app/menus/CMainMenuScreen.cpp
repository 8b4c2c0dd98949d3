// The main menu's buttons and modes: the menu, the continue mode on the current stage, and the stage map.
#include "game/app/menus/CMainMenuScreen.h"

#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "engine/gui/LayoutElements.h"
#include "engine/gui/MenuSounds.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CGameManager.h"
#include "game/app/common/ScreenFade.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/common/CFieldContext.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cstdio>

using namespace KW::HGENS;
using KW::THolder;

namespace {

// Runs the main menu as a set of modes: IdleUpdate calls the step function held in step, and
// ShowCurrentStage or ShowStageMap replaces it with UpdateContinue or UpdateStageMap. Both of
// those end by setting the command play2 and hiding the screen, after which OnFinish creates the
// game screen. Progress is read from and written to the current player's profile, while game
// properties carry requests such as a new player's name, a new high score or a wish to show the
// map. OnInit must come first, because it fills the buttons and map items that the modes look up.
const char* const kQuestionScreen = "continue_restart_cancel_menu_screen";
const char* const kStageMapFile = "TarnoviaMap.dat";

// The menu commands: control and command share the name.
struct MenuCommand {
  const char* name;
  bool needsConfirm;
  int flags;
};
constexpr int kAtOnce = KEY_IDLE;
constexpr int kThroughHide = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
const MenuCommand kCommands[] = {{"options", false, kAtOnce}, {"score", false, kThroughHide},
                                 {"help", false, kThroughHide}, {"player", false, kAtOnce},
                                 {"exit", true, kAtOnce},       {"trophy", false, kAtOnce},
                                 {"menu", false, kThroughHide}};
// The buttons hidden in the map modes. It names all of the commands above except menu, which is
// shown there instead; play is not listed and stays visible.
const char* const kMenuModeButtons[] = {"options", "help", "score", "player", "exit", "trophy"};

// The pattern must hold exactly one integer conversion. Results longer than 63 characters are cut
// to fit the buffer.
std::string Format(const char* pattern, int n) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, n);
  return text;
}

} // namespace

THolder<KW::IScreen> CMainMenuScreen::Create() { return THolder<KW::IScreen>(new CMainMenuScreen); }

// Adds up the sizes of the stages before the given one: stage 3 starts at 1 + 6 + 8 = 15. A stage
// out of range gives 0. The sizes total 80, the highest level number OnPlay accepts before it
// starts over, so a change to them has to be matched there.
int CMainMenuScreen::FirstLevelOfStage(int stage) {
  static const int sizes[kStageCount] = {6, 8, 10, 12, 14, 15, 15};
  if (stage < 1 || stage > kStageCount) return 0;
  int first = 1;
  for (int s = 1; s < stage; ++s) first += sizes[s - 1];
  return first;
}

void CMainMenuScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  THolder<CButtonControl> play = CreateButton("play");
  if (play) {
    // Only the hover sound is attached here, because OnPlay plays the click sound itself.
    play->mouseOverEvent += KW::CreateDelegate(&PlayHoverSound);
    play->clickEvent += KW::CreateDelegate(this, &CMainMenuScreen::OnPlay);
    buttons["play"] = ControlHolder(play.Get());
  }
  for (const MenuCommand& c : kCommands) {
    AddCommand(c.name, c.name, c.needsConfirm, c.flags);
    // Escape gives the same command as the exit button until EnterMapMode binds it to menu.
    if (std::string(c.name) == "trophy") AddKey(KW::GAMEKEY_ESCAPE, "exit", true, kAtOnce);
    ControlHolder button = FindControl(c.name);
    // The command exists even when the layout has no such control; only the sounds and the entry
    // in buttons are skipped.
    if (!button) continue;
    AddMenuSounds(*button, true, true);
    buttons[c.name] = button;
  }
  SetButtonVisible("menu", false);
  music = CMusic::GetInstance();
  THolder<CButtonControl> select = CreateButton("select");
  if (select) {
    select->clickEvent += KW::CreateDelegate(this, &CMainMenuScreen::OpenCheatScreen);
    AddMenuSounds(*select, true, true);
    // Stays hidden until UpdateMenu finds cheat mode on.
    select->SetVisible(false);
    buttons["select"] = ControlHolder(select.Get());
  }
  SetupMapItems();
}

void CMainMenuScreen::SetupMapItems() {
  THolder<KW::IScene> scene = GetScene();
  AnimationHandle root = GetRoot();
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // Without a root the map pieces go to the middle of the screen, so 800 by 600 gives 400, 300.
  const KW::TPoint<float> at =
      root ? root->GetPosition() : KW::TPoint<float>{properties->width * 0.5f, properties->height * 0.5f};
  for (int n = 1; n <= kStageCount; ++n) {
    THolder<CMapItem> item = CMapItem::Create();
    // Without a scene the item keeps empty animations but is still added below. The list thus
    // holds one item per stage, which lets the code here use Item(n) for 1 to kStageCount without
    // a null test.
    if (scene) {
      item->stage = scene->CreateAnimation(Format("map.stage_%d", n));
      item->frame = scene->CreateAnimation(Format("map.frame_%d", n));
      item->extra = scene->CreateAnimation(Format("map.stage_%d_anim", n));
      item->name = scene->CreateAnimation("map.stage_name");
    }
    for (KW::CAnimationHandle* a : {&item->stage, &item->frame, &item->extra, &item->name})
      if (*a) (*a)->SetPosition(at);
    if (item->name) item->name->SetChildText("_stage_name", CResource::GetInstance()->GetText(Format("stage_name_%d", n)));
    item->HideAll();
    mapItems.push_back(item);
  }
}

// Stages count from 1 and the list from 0. The result is null outside the list, and so for any
// stage once OnClose has emptied it; callers clamp the number first.
CMapItem* CMainMenuScreen::Item(int stage) const {
  if (stage < 1 || stage > static_cast<int>(mapItems.size())) return nullptr;
  return mapItems[static_cast<std::size_t>(stage - 1)].Get();
}

// Names with no button are ignored, so a mode can switch buttons that this layout may not have.
void CMainMenuScreen::SetButtonVisible(const std::string& name, bool visible) {
  auto it = buttons.find(name);
  if (it != buttons.end() && it->second) it->second->SetVisible(visible);
}

void CMainMenuScreen::DropHint() {
  if (hint) hint->Clear();
  hint.Reset();
}

void CMainMenuScreen::OnActivate() {
  if (music) music->Play("music", true);
  CPlayerManager& store = CPlayerManager::Instance();
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // UpdateMenu sets this flag when it opens the new-player screen. The next activation is the
  // return from there, with the name in NewPlayerName.
  if (newPlayerPending) {
    newPlayerPending = false;
    store.currentPlayer = properties->GetString("NewPlayerName");
    // A new-player screen left without a name adds nobody; the menu asks again.
    if (!store.currentPlayer.empty()) store.AddPlayer(store.currentPlayer);
  }
  CMenuScreenAbstract::OnActivate();
  AnimationHandle root = GetRoot();
  KW::IAnimation::DrawableHandle plate = root ? root->FindDrawable("_item_player") : KW::IAnimation::DrawableHandle();
  if (store.currentPlayer.empty()) {
    if (plate) plate->SetVisible(false);
  } else {
    CPlayerProfile& profile = store.GetCurrentProfile();
    if (profile.mainMenuHintPending) {
      DropHint();
      if (THolder<KW::IScene> scene = GetScene()) hint = scene->CreateAnimation("hint.hint_1");
      if (hint) {
        if (root) hint->SetPosition(root->GetPosition());
        hint->Play("_show", 1, false);
      }
      // Cleared even if the animation could not be created, so the hint is offered once per
      // profile.
      profile.mainMenuHintPending = false;
    }
    if (plate) plate->SetVisible(true);
    TextSpriteHandle name = FindTextElement(FindElement(root, "_item_player"), "_name");
    // The plate still shows the name from the previous activation, so a difference means the
    // player has changed and the open stages must be shown anew. The comparison has to come before
    // the text is set.
    if (!name || name->GetText() != store.currentPlayer) ShowOpenStages();
    if (name) name->SetText(store.currentPlayer);
  }
  // A request to show the map skips the menu and goes straight to the current stage.
  if (properties->GetInt("ShowMapScreen") > 0) ShowCurrentStage();
}

void CMainMenuScreen::ShowOpenStages() {
  const CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  const int stages = profile.counters[PROFILE_STAGES];
  // A profile with no level and no stages opens nothing. Otherwise one stage more than the counter
  // is open, up to the last: a counter of 2 opens stages 1 to 3.
  const int open = profile.counters[PROFILE_LEVEL] == 0 && stages == 0 ? 0 : std::min(stages + 1, static_cast<int>(kStageCount));
  for (int n = 1; n <= kStageCount; ++n) {
    if (n <= open) Item(n)->ShowOpen();
    else Item(n)->HideAll();
  }
}

bool CMainMenuScreen::IdleUpdate(float* dt) {
  // The step or the base update may end this screen; the extra reference keeps it alive until the
  // return.
  THolder<KW::IScreen> self(this);
  const bool goOn = CMenuScreenAbstract::IdleUpdate(dt);
  (this->*step)(*dt);
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // Both values must be set. The high-score screen resets them, so this redirect happens once per
  // new score.
  if (properties->GetInt("NewHighScore") > 0 && !properties->GetString("NewHighScoreName").empty()) {
    SetCommand("score");
    return false;
  }
  return goOn;
}

void CMainMenuScreen::UpdateMenu(float) {
  if (hint) {
    const auto& flags = KW::GetKeyset()->flags;
    // The flags are only read, not taken, so the key or click that dismisses the hint still has
    // its usual effect.
    if (std::any_of(flags.begin(), flags.end(), [](std::uint8_t f) { return f != 0; })) DropHint();
  }
  // The pending flag stops a second new-player screen from being opened on the following updates.
  // If no name was given, OnActivate clears the flag and the question comes up again.
  if (CPlayerManager::Instance().currentPlayer.empty() && !newPlayerPending) {
    newPlayerPending = true;
    SetReShow(false);
    CGameManager::GetInstance()->CreateAndActivateScreen("new_player_screen", "main_menu.newplayer_screen", GetScene(),
                                                         "");
  }
  // The way to any level by its number is there exactly while cheat mode is on.
  auto select = buttons.find("select");
  const bool cheatMode = CFieldContext::Instance().cheatMode;
  if (select != buttons.end() && select->second && select->second->IsVisible() != cheatMode)
    select->second->SetVisible(cheatMode);
}

void CMainMenuScreen::OpenCheatScreen(ControlHolder, const KW::TPoint<int>&, int) {
  SetReShow(false);
  CGameManager::GetInstance()->CreateAndActivateScreen("cheat_screen", "screen_game.cheat_screen", GetScene(), "");
}

void CMainMenuScreen::OnPlay(ControlHolder control, const KW::TPoint<int>& point, int pressed) {
  PlayClickSound(control, point, pressed);
  CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  // A level past 80 means the game was finished; setting it to 0 leads into the branch for a new
  // game below.
  if (profile.counters[PROFILE_LEVEL] > 80) profile.counters[PROFILE_LEVEL] = 0;
  if (profile.counters[PROFILE_LEVEL] < 1) {
    SetCommand("play2");
    StartMapFade();
    // With no stage counted there is nothing to choose from, so the first stage is shown directly;
    // otherwise the player picks one on the map.
    if (profile.counters[PROFILE_STAGES] < 1) ShowCurrentStage();
    else ShowStageMap();
    return;
  }
  THolder<CGameManager> manager = CGameManager::GetInstance();
  manager->CreateAndActivateScreen(kQuestionScreen, "main_menu.continue_restart_cancel_menu", GetScene(), "");
  // The answer comes later through the question's finish event, so the handler is attached as soon
  // as the screen can be found.
  if (THolder<KW::IScreen> question = manager->FindScreen(kQuestionScreen))
    question->GetFinishEvent() += KW::CreateDelegate(this, &CMainMenuScreen::OnContinueRestartCancelFinished);
}

void CMainMenuScreen::OnContinueRestartCancelFinished(THolder<KW::IScreen> question) {
  THolder<KW::IScreen> self(this);
  SetReShow(false);
  // A missing question gives an empty answer, which is handled like a cancel.
  const std::string answer = question ? question->GetResult() : std::string();
  if (answer == "continue" || answer == "restart") {
    SetCommand("play2");
    StartMapFade();
    // Restart does not touch the profile yet. UpdateStageMap resets the progress when a stage is
    // clicked, so leaving the map before that keeps the old game.
    if (answer == "continue") ShowCurrentStage();
    else ShowStageMap();
  } else {
    SetCommand("");
  }
  // Done last, after the question's result has been copied into answer.
  CGameManager::GetInstance()->DestroyScreen(kQuestionScreen);
}

void CMainMenuScreen::StartMapFade() { StartScreenFade(GetScene(), 500.f); }

void CMainMenuScreen::EnterMapMode() {
  for (const char* name : kMenuModeButtons) SetButtonVisible(name, false);
  SetButtonVisible("menu", true);
  // One call is enough: UpdateMenu, which would show the button again in cheat mode, is no longer
  // the step once LeaveMenuMode has finished.
  SetButtonVisible("select", false);
  // The exit binding from OnInit has to go first, so that Escape means only menu here.
  RemoveKey(KW::GAMEKEY_ESCAPE);
  AddKey(KW::GAMEKEY_ESCAPE, "menu", false, kAtOnce);
}

void CMainMenuScreen::LeaveMenuMode(void (CMainMenuScreen::*mapStep)(float)) {
  EnterMapMode();
  // The play button stays on screen but loses its handler, so a click on it no longer asks to
  // continue or restart; the map step treats it like a click elsewhere. An equal delegate, built
  // from the same object and method, identifies the one to remove.
  auto play = buttons.find("play");
  if (play != buttons.end() && play->second)
    KW::RemoveDelegate(play->second->clickEvent, KW::CreateDelegate(this, &CMainMenuScreen::OnPlay));
  step = mapStep;
}

void CMainMenuScreen::ShowCurrentStage() {
  LeaveMenuMode(&CMainMenuScreen::UpdateContinue);
  CPlayerManager& store = CPlayerManager::Instance();
  const CPlayerProfile& profile = store.GetCurrentProfile();
  const int stage = store.GetStage(0);
  THolder<KW::CGameProperties> properties = KW::GetGameProperties();
  // A player on level 1 with no stages counted, or one without a stage, sees stage 1 presented as
  // new.
  if ((profile.counters[PROFILE_LEVEL] == 1 && profile.counters[PROFILE_STAGES] == 0) || stage == 0) {
    Item(1)->ShowNew();
  } else if (properties->GetInt("ShowMapScreen") > 0) {
    // Past the last level the last stage stands for the finished game.
    Item(std::min(stage, static_cast<int>(kStageCount)))->ShowNew();
    // The request is used up here; left set, it would bring the next activation into this mode
    // again.
    properties->SetInt("ShowMapScreen", 0);
  } else {
    Item(std::min(stage, static_cast<int>(kStageCount)))->ShowCurrent();
  }
  // Each entry starts the full waiting time anew; UpdateContinue counts it down.
  continueTimer = kContinueTime;
}

// Tells whether there was a click that should start the game. A click inside the menu button gives
// false, so going back to the menu does not start a level; if that button is absent, a click
// anywhere counts.
bool CMainMenuScreen::TakeClickOffMenuButton() {
  if (!KW::GetKeyset()->TakeFlag(KW::GAMEKEY_SELECT)) return false;
  auto menu = buttons.find("menu");
  if (menu == buttons.end() || !menu->second) return true;
  const KW::CRect& r = menu->second->GetRect();
  THolder<KW::CMouse> mouse = KW::GetMouse();
  return !r.Contains(mouse->x, mouse->y);
}

void CMainMenuScreen::UpdateContinue(float dt) {
  // The timer is tested before it is reduced, so the game starts on the update after it runs out:
  // with 10 left and a step of 16 it falls to -6, and the next call acts on it.
  if (TakeClickOffMenuButton() || continueTimer <= 0.f) {
    SetCommand("play2");
    Hide();
    return;
  }
  continueTimer -= dt;
}

void CMainMenuScreen::ShowStageMap() {
  LeaveMenuMode(&CMainMenuScreen::UpdateStageMap);
  hgeHandle hge;
  // Without the engine the bare file name is tried.
  const std::string path = hge ? hge->Resource_MakePath(kStageMapFile) : std::string(kStageMapFile);
  if (!stageMap.Load(path) && hge) hge->System_Log("Stage map \"%s\" is missing or short: no stage can be pointed at", path.c_str());
  // Stage 1 is selected before the mouse has pointed at anything, so a click has a stage to start
  // even when the map file could not be loaded.
  selectedStage = 1;
  Item(1)->Select();
}

void CMainMenuScreen::UpdateStageMap(float) {
  CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  const int open = std::min(profile.counters[PROFILE_STAGES] + 1, static_cast<int>(kStageCount));
  THolder<KW::CMouse> mouse = KW::GetMouse();
  const int pointed = stageMap.At(mouse->x, mouse->y);
  // Pointing at a closed stage or at none keeps the last selection. With a stage counter of 2,
  // stages 1 to 3 react and pointing at 5 changes nothing.
  if (pointed >= 1 && pointed <= open) {
    Item(pointed)->Select();
    selectedStage = pointed;
  }
  for (int n = 1; n <= open; ++n) {
    // The state test limits Deselect to items that are not yet deselected, while the fade below is
    // stepped for all open stages.
    if (n != selectedStage && Item(n)->GetState() != CMapItem::kNotSelected) Item(n)->Deselect();
    Item(n)->UpdateFade();
  }
  // The click is asked for last, so its flag is left alone unless the selected stage may be
  // started.
  if (selectedStage > 0 && selectedStage <= profile.counters[PROFILE_STAGES] + 1 && TakeClickOffMenuButton()) {
    // Picking a stage starts afresh from its first level: the total score and the saved level are
    // dropped, and stage 3 sets level 15.
    profile.counters[PROFILE_TOTAL_SCORE] = 0;
    profile.counters[PROFILE_LEVEL] = FirstLevelOfStage(selectedStage);
    profile.noLevelInProgress = true;
    profile.savedLevel.clear();
    SetCommand("play2");
    Hide();
  }
}

void CMainMenuScreen::OnFinish() {
  // DestroyScreen below is called for this very screen, so this reference keeps the object alive
  // to the end of the function.
  THolder<KW::IScreen> self(this);
  CMenuScreenAbstract::OnFinish();
  // Other results, such as help or score, need nothing more from here; only play2 leads to the
  // game screen.
  if (GetResult() != "play2") return;
  // A new game (no level yet, or a finished game started over) that the continue mode starts begins at the first
  // level, as the stage map's pick of stage 1 does; left at 0 the game screen would ask for a level 0 first.
  CPlayerProfile& profile = CPlayerManager::Instance().GetCurrentProfile();
  if (profile.counters[PROFILE_LEVEL] < 1) profile.counters[PROFILE_LEVEL] = 1;
  // The fade needs this screen's scene, so it starts before the screen is destroyed.
  StartScreenFade(GetScene(), 1000.f);
  THolder<CGameManager> manager = CGameManager::GetInstance();
  manager->DestroyScreen(GetName());
  manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", THolder<KW::IScene>(), "");
}

void CMainMenuScreen::OnClose() {
  CMenuScreenAbstract::OnClose();
  // The music plays on when the result is menu; other results stop it.
  if (GetResult() != "menu" && music) music->Stop("music", true);
  DropHint();
  mapItems.clear();
}
