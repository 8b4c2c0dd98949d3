// The in-game screen: one level played on the board from its start to its win or to no more moves, the HUD, the
// background and music, the way on after a level, and the level in progress kept in the player's record.
#pragma once

#include "core/animation/IAnimation.h"
#include "engine/gui/CButtonControl.h"
#include "engine/gui/CMenuScreenAbstract.h"
#include "game/app/play/CBoardEdge.h"
#include "game/app/play/CGameHud.h"
#include "game/field/board/CGameField.h"
#include "game/field/moves/CFlyObject.h"

#include <list>
#include <string>

class CGameProcessScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  // The factory registered under "game_process_screen".
  static KW::THolder<KW::IScreen> Create();

  CGameProcessScreen();
  ~CGameProcessScreen() override;

  void OnActivate() override;
  void OnFinish() override;
  void OnInit() override;
  void OnClose() override;
  void Show() override;
  void Idle() override;
  bool IdleUpdate(float* dt) override;

  void OnKeyDown(int key);
  void OnMenuClicked(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);
  void SetKeysEnabled(bool enabled);
  void ShowComboMeter(bool visible);
  void ShowDarkOverlay(bool shown);
  void OnScreenCreated(KW::THolder<KW::IScreen> screen);
  void OnChildInit(KW::THolder<KW::IScreen> screen);
  void OnDarkOverlayFinished(KW::CAnimationHandle animation);
  void OnStageScreenFinished(KW::THolder<KW::IScreen> screen);
  void OnNoMoreMovesFinished(KW::THolder<KW::IScreen> screen);
  void OpenInGameMenu();

  CGameField& GetField() { return field; }
  CGameHud& GetHud() { return hud; }
  const std::string& GetOutcome() const { return outcome; }
  const std::string& GetMusicName() const { return musicName; }
  const KW::CAnimationHandle& GetBackground() const { return background; }
  // The won level's banner while it plays; empty otherwise.
  const KW::CAnimationHandle& GetLevelWinPicture() const { return levelWinPicture; }
  bool IsOverlayShown() const { return overlayShown; }
  bool IsPlaying() const { return step == &CGameProcessScreen::UpdatePlay; }

private:
  using Step = void (CGameProcessScreen::*)(float dt);

  KW::CAnimationHandle LoadLevelAndBackground();
  // The board starts filling and the word scroll, if any, shows.
  void BeginLevel();
  void NextLevel();
  void RestartLevel();
  // A fresh board of the same level on the same background.
  void ReloadLevel(bool playSound);
  // The player gives up: the level score goes to the total and the high-score table.
  void GiveUp();
  void SaveLevelInProgress();
  void DecideAfterWin();

  void UpdatePlay(float dt);
  // The level is won; its banner waits for the level bar to come to rest.
  void UpdateWinBanner(float dt);
  void UpdateAfterWin(float dt);
  void UpdateAfterStatistic(float dt);
  void UpdateLevelChange(float dt);
  void UpdateRestart(float dt);

  KW::CAnimationHandle background;
  KW::CAnimationHandle nextBackground;
  KW::CAnimationHandle levelWinPicture;
  KW::CAnimationHandle darkOverlay;
  Step step = &CGameProcessScreen::UpdatePlay;
  std::list<CFlyObjectHolder> fadeCurves;
  CGameField field;
  CGameHud hud;
  CBoardEdge boardEdge;
  bool leaveRequested = false;
  std::string musicName;
  std::string outcome; // how the level in play ended; empty while it is played
  bool overlayShown = false;
  KW::THolder<KW::HGENS::CButtonControl> menuButton;
  KW::THolder<KW::IDelegate1<void, int>> keyDelegate;
  KW::THolder<KW::ScreenDelegate> createdDelegate;
  KW::THolder<KW::CAnimationFinishDelegate> overlayDelegate;
};
