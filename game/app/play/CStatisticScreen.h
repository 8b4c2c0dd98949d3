// The statistic screen after a won level: the stage's gems, the level's gem arriving, and one by one the items
// that earned bonus points, each adding its points to the score shown.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"
#include "engine/gui/LayoutElements.h"
#include "game/app/hud/CCombometrBar.h"
#include "game/field/moves/CFlyObject.h"

#include <list>
#include <map>
#include <string>

class CStatisticScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  // Item kinds: 0 the combos (shown in the combo panel), then segmental, gold, silver, negative, amulet, word.
  enum : int { kItemKinds = 7 };

  struct Item {
    int count = 0;
    std::string element; // "_item_gold" and so on; empty for the combos
    KW::CAnimationHandle animation;
  };

  static KW::THolder<KW::IScreen> Create();

  CStatisticScreen();
  ~CStatisticScreen() override;

  bool Update(float* dt) override;
  void OnFinish() override;
  void OnInit() override;
  void Show() override;
  void Idle() override;
  bool IdleUpdate(float* dt) override;
  void Hide() override;

  // The gem place n of the stage strip; empty when the layout has none.
  KW::HGENS::ContainerHandle GetGemPlace(int n);
  // The level's gem has reached its place: the items start and "ok" works.
  void OnGemArrived(CFlyObjectHolder fly);
  void UpdateScore(bool withEffect);

  const std::map<int, Item>& GetItems() const { return items; }
  // The combo meter of the won level, at the value the board's meter was going to.
  const CCombometrBar& GetComboMeter() const { return comboMeter; }
  const KW::THolder<KW::HGENS::CButtonControl>& GetOkButton() const { return okButton; }
  bool AllItemsShown() const { return nextItem == items.end(); }

private:
  void OnOkClicked(KW::HGENS::ControlHolder control, const KW::TPoint<int>& point, int buttons);
  void ShowStageGems();
  void CollectItems();
  void FillPanel();
  // Shows the item at nextItem (with its fade when `fade`) and moves on.
  void ShowNextItem(bool fade);
  void PlayEffectAt(float x, float y);

  int points[kItemKinds] = {};
  std::map<int, Item> items; // in ascending kind, which is the order they show
  std::list<CFlyObjectHolder> fades;
  KW::THolder<KW::HGENS::CButtonControl> okButton;
  std::map<int, Item>::iterator nextItem;
  float itemTimer = 0.f;
  bool gemArrived = false;
  CCombometrBar comboMeter;
  KW::CAnimationHandle comboPanel;
};
