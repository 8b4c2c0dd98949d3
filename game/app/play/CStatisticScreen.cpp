// The statistic screen: its panel, the item sequence, the score count-up and the two steps of "ok".
#include "game/app/play/CStatisticScreen.h"

#include "core/drawables/IScene.h"
#include "core/input/CKeyset.h"
#include "engine/gui/LayoutElements.h"
#include "engine/gui/MenuSounds.h"
#include "engine/gui/ScreenTitle.h"
#include "engine/resources/CResource.h"
#include "engine/sound/CGameSound.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/goals/CBaseGameStrategy.h"

#include <string>

using namespace KW::HGENS;
using KW::CAnimationHandle;
using KW::THolder;

namespace {

// Shows what the won level brought and counts its score up item by item. OnInit gathers the
// results from the current board's strategy into items and points, builds the panel from them and
// leaves "ok" disabled. Idle sends the level's gem flying to its place, and its arrival enables
// "ok" and starts the timer that reveals one item after another. The score on show is the level
// score less the points still hidden, so each reveal raises it. The first "ok" or Enter reveals
// the rest, the next one leaves.
constexpr int kLeave = KEY_IDLE | KEY_RESHOW | KEY_LEAVE_HIDE;
constexpr float kItemInterval = 800.f;
constexpr float kItemFade = 200.f;

// Gives null when there is no current board or it has no strategy, so callers test it. The pointer
// is borrowed: the board keeps the strategy, and callers use it only within one call.
CBaseGameStrategy* LevelStrategy() {
  CGameField* board = CGameField::GetCurrent();
  return board ? board->GetStrategy().Get() : nullptr;
}

void PlaySound(const char* name) { CGameSound::GetInstance()->Play(name, 1, 0, 0); }

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

// The animation the container holds under that name, just substituted.
CAnimationHandle Substitute(const ContainerHandle& container, const std::string& module, const std::string& name) {
  // An empty handle covers both a missing place in the layout and a picture that cannot be put
  // there; callers then skip the item.
  if (!container || !container->AddSubstitution(module, name)) return {};
  return container->FindSubstitution(name);
}

} // namespace

THolder<KW::IScreen> CStatisticScreen::Create() { return THolder<KW::IScreen>(new CStatisticScreen); }

// The end position means that nothing is left to reveal, which is how OnOkClicked and IdleUpdate
// read it.
CStatisticScreen::CStatisticScreen() : nextItem(items.end()) {}

CStatisticScreen::~CStatisticScreen() = default;

void CStatisticScreen::OnInit() {
  CMenuScreenAbstract::OnInit();
  okButton = CreateButton("ok");
  if (okButton) {
    AddMenuSounds(*okButton, true, true);
    okButton->clickEvent += KW::CreateDelegate(this, &CStatisticScreen::OnOkClicked);
    // Until the level's gem has arrived.
    okButton->SetEnabled(false);
  }
  SetScreenTitle(*this, "title_statistic_screen");
  ShowStageGems();
  // The items must be collected before the panel is filled, because their number picks the panel's
  // layout. FillPanel may still add the combo entry, so the first item is looked up only after it.
  CollectItems();
  FillPanel();
  nextItem = items.begin();
  PlaySound("show_menu");
}

ContainerHandle CStatisticScreen::GetGemPlace(int n) {
  CAnimationHandle strip = FindElement(GetRoot(), "_svitok");
  return FindElementContainer(strip, Numbered("_l_", n));
}

void CStatisticScreen::ShowStageGems() {
  const int won = CPlayerManager::Instance().GetLevelInStage(-1);
  // Stops one short of the won level, whose place stays free for the gem that Idle sends flying.
  // If the fifth level was won, places 1 to 4 are filled, each 100 later than the one before. The
  // ten gem pictures repeat, so place 11 shows "gem_1" again.
  for (int i = 1; i < won; ++i) {
    CAnimationHandle gem = Substitute(GetGemPlace(i), "gems", Numbered("gem_", (i - 1) % 10 + 1));
    if (!gem) continue;
    gem->Play("all", 2, false);
    gem->SetDelay(100.f * static_cast<float>(i), true);
    gem->SetLayer(30000);
    gem->SetScale(0.5f, 0.5f);
  }
}

void CStatisticScreen::CollectItems() {
  const CBaseGameStrategy* goal = LevelStrategy();
  if (!goal) return;
  const int length = static_cast<int>(goal->word.size());
  // The word counts only when it is complete. A word of 4 letters is then one item worth 200
  // points; with 3 letters taken it does not appear.
  const bool wordTaken = length > 0 && goal->CountLettersTaken() >= length;
  struct Kind {
    int kind;
    int count;
    const char* element;
    int pointsEach;
  };
  const Kind kinds[] = {
      {1, goal->segmentalCollected, "_item_segmental", 75}, {2, goal->chipsFromGold, "_item_gold", 20},
      {3, goal->chipsFromSilver, "_item_silver", 10},       {4, goal->negativesDestroyed, "_item_negative", 0},
      {5, goal->artefactsPutDown, "_item_amulet", 50},      {6, wordTaken ? 1 : 0, "_item_word", length * 50},
  };
  for (const Kind& k : kinds) {
    // Kinds with nothing collected get no entry, so they leave no gap in the panel and take no
    // time in the sequence.
    if (k.count <= 0) continue;
    items[k.kind] = Item{k.count, k.element, {}};
    points[k.kind] = k.count * k.pointsEach;
  }
}

void CStatisticScreen::FillPanel() {
  CPlayerManager& players = CPlayerManager::Instance();
  CAnimationHandle panel = FirstChildElement(GetRoot());
  if (panel) {
    panel->SetChildNumber("_level_num", players.GetCurrentProfile().counters[PROFILE_LEVEL] - 1);
    const int stage = players.GetStage(-1);
    THolder<CResource> texts = CResource::GetInstance();
    if (FindTextElement(panel, "_stage_name_2"))
      panel->SetChildText("_stage_name_2", texts->GetText("stage_name_" + std::to_string(stage) + "_1"));
    else
      panel->SetChildText("_stage_name", texts->GetText(Numbered("stage_name_", stage)));
  }
  // The meter stands in the item band, under the items: it shows at once where the board's meter was going.
  comboMeter.Load(panel, "_svitok");
  if (const CGameField* board = CGameField::GetCurrent()) comboMeter.SetValue(board->GetComboBarValue());
  // A long update at once carries the meter to its value, so it is not seen moving when the screen
  // opens.
  comboMeter.Update(2000.f);
  // The item panel has a place "_p_<k>" for each item, in the order the items show.
  CAnimationHandle itemPanel = Substitute(FindElementContainer(panel, "_svitok"), "statistic",
                                          Numbered("sub_statistic_", static_cast<int>(items.size())));
  int k = 1;
  for (auto& [kind, item] : items) {
    item.animation = Substitute(FindElementContainer(itemPanel, Numbered("_p_", k++)), "statistic", item.element);
    if (!item.animation) continue;
    // Items are in place from the start but fully transparent; ShowNextItem brings them up.
    item.animation->SetOpacity(0.f);
    item.animation->SetChildNumber("_item_num", item.count);
  }
  const CBaseGameStrategy* goal = LevelStrategy();
  const int combos = goal ? goal->combosMade : 0;
  comboPanel = Substitute(FindElementContainer(panel, "_sc_p"), "statistic",
                          combos > 0 ? "s_c_statistic_1" : "s_c_statistic_2");
  if (combos > 0) {
    if (comboPanel) {
      comboPanel->SetChildNumber("_combo_num", combos);
      comboPanel->SetChildVisible("_combo_num", false);
      comboPanel->SetChildVisible("_combo_text", false);
    }
    // The combo entry is added after the places were handed out. It has its own panel, so three
    // kinds of item and some combos still use "sub_statistic_3".
    points[0] = combos * 20;
    items[0] = Item{combos, "", {}};
  }
  UpdateScore(false);
}

void CStatisticScreen::Show() { MenuShowWithSound(*this); }

void CStatisticScreen::Hide() { MenuHideWithSound(*this); }

void CStatisticScreen::Idle() {
  CMenuScreenAbstract::Idle();
  CGameField* board = CGameField::GetCurrent();
  const ContainerHandle place = GetGemPlace(CPlayerManager::Instance().GetLevelInStage(-1));
  if (board && place)
    board->FlyGemToStatistic(place, KW::CreateDelegate(this, &CStatisticScreen::OnGemArrived));
  else
    OnGemArrived(CFlyObjectHolder()); // no flight would ever arrive, and "ok" must not stay off
}

void CStatisticScreen::OnGemArrived(CFlyObjectHolder) {
  // Only the first arrival counts; a further call would restart the item timer.
  if (gemArrived) return;
  gemArrived = true;
  itemTimer = kItemInterval;
  if (okButton) okButton->SetEnabled(true);
}

bool CStatisticScreen::Update(float* dt) {
  // The board is driven from here as well, since the gem this screen waits for is flown by the
  // board.
  if (CGameField* board = CGameField::GetCurrent()) board->Update(*dt);
  return CMenuScreenAbstract::Update(dt);
}

// Reveals the item at nextItem and moves on; the caller must make sure that one is left. Clearing
// its points is what raises the score, but the number on show changes only when the caller then
// calls UpdateScore.
void CStatisticScreen::ShowNextItem(bool fade) {
  const int kind = nextItem->first;
  Item& item = nextItem->second;
  if (kind != 0 && item.animation) {
    if (fade) {
      CFlyObjectHolder fly = CFlyObject::Create();
      fly->SetDuration(kItemFade);
      fly->SetOpacityLine(0.f, 1.f);
      fly->AddAnimation(item.animation);
      fades.push_back(fly);
    } else {
      item.animation->SetOpacity(1.f);
    }
    const KW::CTransform& at = item.animation->GetWorldTransform();
    PlayEffectAt(at.x, at.y);
  } else if (kind == 0 && comboPanel) {
    comboPanel->SetChildVisible("_combo_num", true);
    comboPanel->SetChildVisible("_combo_text", true);
  }
  points[kind] = 0;
  ++nextItem;
}

bool CStatisticScreen::IdleUpdate(float* dt) {
  // Enter works as the button does, first skipping the items, then leaving.
  if (gemArrived && KW::GetKeyset()->TakeFlag(KW::GAMEKEY_ENTER)) OnOkClicked({}, {}, 0);
  // The timer rests at or below zero. After the last item it runs out once more, finds nothing to
  // reveal and is not set again.
  if (itemTimer > 0.f) {
    itemTimer -= *dt;
    if (itemTimer <= 0.f && nextItem != items.end()) {
      itemTimer = kItemInterval;
      ShowNextItem(true);
      UpdateScore(true);
      PlaySound("show_statistic_item");
    }
  }
  for (auto it = fades.begin(); it != fades.end();) {
    (*it)->Update(*dt);
    // Erasing gives back the next position, so finished fades can be dropped during the walk.
    it = (*it)->IsRunning() ? std::next(it) : fades.erase(it);
  }
  comboMeter.Update(*dt);
  return CMenuScreenAbstract::IdleUpdate(dt);
}

void CStatisticScreen::OnOkClicked(ControlHolder, const KW::TPoint<int>&, int) {
  // Once everything is revealed the click leaves the screen. Before that it reveals the remaining
  // items without fades and updates the score a single time, so the player sees the full result
  // first.
  if (nextItem == items.end()) {
    ChooseCommand("ok", kLeave);
    Hide();
    return;
  }
  while (nextItem != items.end()) ShowNextItem(false);
  UpdateScore(true);
}

// With a level score of 1000, three silver chips (30) and two combos (40), the panel opens at 930.
// Revealing the combos makes it 970, and the silver then makes it 1000.
void CStatisticScreen::UpdateScore(bool withEffect) {
  const CBaseGameStrategy* goal = LevelStrategy();
  int pending = 0;
  for (int p : points) pending += p;
  if (!comboPanel) return;
  comboPanel->SetChildNumber("_score_num", (goal ? goal->levelScore : 0) - pending);
  if (!withEffect) return;
  if (KW::IAnimation::DrawableHandle score = comboPanel->FindDrawable("_score_num")) {
    const KW::CRect box = score->GetBoundingRect();
    PlayEffectAt(0.5f * static_cast<float>(box.left + box.right), 0.5f * static_cast<float>(box.top + box.bottom));
  }
}

void CStatisticScreen::PlayEffectAt(float x, float y) {
  if (THolder<KW::IScene> scene = GetScene()) scene->CreateAnimation("statistic.show_item", x, y, "all", 1, 0.f);
}

void CStatisticScreen::OnFinish() {
  CMenuScreenAbstract::OnFinish();
  comboPanel.Reset();
}
