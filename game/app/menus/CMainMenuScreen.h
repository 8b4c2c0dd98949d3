// The main menu: the player's name, the menu buttons, a first-visit hint, and the stage map with its two modes.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"
#include "engine/sound/CMusic.h"
#include "game/app/menus/CMapItem.h"
#include "game/app/menus/CStageMap.h"

#include <map>
#include <string>
#include <vector>

class CMainMenuScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  enum : int { kStageCount = 7, kContinueTime = 3000 };

  static KW::THolder<KW::IScreen> Create();
  // The first level of a stage (1-7); 0 for any other number.
  static int FirstLevelOfStage(int stage);

  void OnActivate() override;
  void OnFinish() override;
  void OnInit() override;
  void OnClose() override;
  bool IdleUpdate(float* dt) override;

  void OnPlay(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);
  void OpenCheatScreen(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);
  void OnContinueRestartCancelFinished(KW::THolder<KW::IScreen> question);

  const std::vector<KW::THolder<CMapItem>>& GetMapItems() const { return mapItems; }
  int GetSelectedStage() const { return selectedStage; }

private:
  void SetupMapItems();
  void ShowOpenStages();
  void StartMapFade();
  void EnterMapMode();
  void LeaveMenuMode(void (CMainMenuScreen::*mapStep)(float));
  void ShowCurrentStage();
  void ShowStageMap();
  void UpdateMenu(float dt);
  void UpdateContinue(float dt);
  void UpdateStageMap(float dt);
  // A click (taken from the key set) anywhere but on the "menu" button.
  bool TakeClickOffMenuButton();
  void SetButtonVisible(const std::string& name, bool visible);
  void DropHint();
  CMapItem* Item(int stage) const;

  void (CMainMenuScreen::*step)(float) = &CMainMenuScreen::UpdateMenu;
  KW::THolder<KW::HGENS::CMusic> music;
  bool newPlayerPending = false;
  KW::CAnimationHandle hint;
  std::map<std::string, KW::THolder<KW::HGENS::CBaseControl>> buttons;
  std::vector<KW::THolder<CMapItem>> mapItems;
  CStageMap stageMap;
  float continueTimer = 0.f;
  int selectedStage = 0;
};
