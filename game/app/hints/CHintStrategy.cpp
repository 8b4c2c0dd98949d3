// The tutorial's steps on the board, and the one-time bonus, combo and whirlwind pictures.
#include "game/app/hints/CHintStrategy.h"

#include "core/animation/IAnimationData.h"
#include "core/drawables/IScene.h"
#include "core/input/CGameProperties.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CGameManager.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/hints/HintTables.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldGeometry.h"
#include "platform/hgeHandle.h"

#include <algorithm>

using KW::THolder;

namespace {

CPlayerProfile& Player() { return CPlayerManager::Instance().GetCurrentProfile(); }

// Both cells must differ from {-1, -1}; a step with kNone in either place forces nothing and can
// only explain.
bool ForcesAMove(const CTutorialHintRecord& step) {
  const KW::TPoint<int> none{-1, -1};
  return step.cell1 != none && step.cell2 != none;
}

// "module.name" known to the resource store.
bool IsKnownLayout(const std::string& layout) {
  // Split at the first dot: "hint_ingame_1.hint_1" asks for "hint_1" of module "hint_ingame_1".
  // The empty layout of an arrows-only step is answered false without asking the store.
  const std::size_t dot = layout.find('.');
  if (layout.empty() || dot == std::string::npos) return false;
  return static_cast<bool>(
      KW::HGENS::CResource::GetInstance()->GetAnimationData(layout.substr(0, dot), layout.substr(dot + 1)));
}

void OpenOverBoard(const char* type, const std::string& layout) {
  // The screen is opened in the board's own scene, the same one that holds the arrow pictures.
  KW::HGENS::CGameManager::GetInstance()->CreateAndActivateScreen(type, layout, CGameField::GetScene(), "");
}

} // namespace

THolder<CHintStrategy> CHintStrategy::Create(CGameField& board) { return THolder<CHintStrategy>(new CHintStrategy(board)); }

CHintStrategy::CHintStrategy(CGameField& field) : board(field), currentHint(kNoTutorialHint) {
  const CPlayerProfile& player = Player();
  auto& tutorial = TutorialHintTable();
  // The tables are shared by the whole process, so each new walker overwrites the flags an earlier
  // player left there. A profile with fewer than 31 flags counts the missing steps as already
  // seen.
  for (int i = 0; i < kTutorialHintCount; ++i)
    tutorial[i].enabled = i < static_cast<int>(player.tutorialHints.size()) && player.tutorialHints[i];
  auto& bonus = BonusHintTable();
  for (int i = 0; i < kBonusHintCount; ++i) bonus[i].enabled = player.bonusHints[i];
}

CHintStrategy::~CHintStrategy() {
  StopWaiting();
  ClearPictures();
}

void CHintStrategy::StopWaiting() {
  // Without a pending explanation there is no subscription to take back. The delegate is built
  // from the same object and method as the one ShowTutorialHint added.
  if (!waitingFor) return;
  KW::RemoveDelegate(waitingFor->GetCloseEvent(), KW::CreateDelegate(this, &CHintStrategy::OnHintScreenClosed));
  waitingFor.Reset();
}

bool CHintStrategy::IsCellAllowed(const KW::TPoint<int>& cell) {
  // An empty list leaves every cell open. With {5, 3} and {6, 3} forced, {5, 4} is refused.
  return forcedCells.size() != 2 || std::find(forcedCells.begin(), forcedCells.end(), cell) != forcedCells.end();
}

void CHintStrategy::ClearPictures() {
  // Pointers to the members, so that Reset empties the walker's own handles and not copies.
  for (KW::CAnimationHandle* picture : {&picture1, &picture2}) {
    if (*picture) (*picture)->Clear();
    picture->Reset();
  }
}

void CHintStrategy::Reset() {
  ClearPictures();
  forcedCells.clear();
  currentHint = kNoTutorialHint;
}

void CHintStrategy::SetTutorialHintIndex(int index) {
  // kNoTutorialHint is 31, one past the last step, so restoring a level that had no arrows changes
  // nothing.
  if (index < 0 || index >= kTutorialHintCount) return;
  TutorialHintTable()[index].enabled = 1;
  Player().tutorialHints[index] = true;
}

bool CHintStrategy::CanBeMade(const CTutorialHintRecord& step) {
  // The tests run from left to right, so SwapMakesLine is asked about two selectable neighbours
  // and nothing else.
  return AreNeighbours(step.cell1, step.cell2) && board.IsSelectable(step.cell1) && board.IsSelectable(step.cell2) &&
         board.SwapMakesLine(step.cell1, step.cell2);
}

void CHintStrategy::ShowTutorialHint() {
  // Dropped before the search, so that a move with no step due leaves the board unrestricted.
  forcedCells.clear();
  auto& table = TutorialHintTable();
  const auto due = [&](const CTutorialHintRecord& r) {
    // The move count must match exactly: a step whose move has gone by is not caught up later in
    // the level. When several rows are due, the first in table order wins.
    return r.enabled && r.level == board.levelNumber && r.moves == board.movesMade;
  };
  auto entry = std::find_if(table.begin(), table.end(), due);
  // A forced move that this board cannot make would leave the player only its two cells: the step is left out
  // (it stays due for a later board), and the board stays open.
  while (entry != table.end() && ForcesAMove(*entry) && !CanBeMade(*entry)) {
    hgeHandle hge;
    if (hge)
      hge->System_Log("Tutorial step %d dropped: the swap of (%d, %d) and (%d, %d) makes no line",
                      static_cast<int>(entry - table.begin()), entry->cell1.x, entry->cell1.y, entry->cell2.x,
                      entry->cell2.y);
    // The search goes on behind the skipped step. That step is still enabled, so a search from the
    // start would find it again and never end.
    entry = std::find_if(entry + 1, table.end(), due);
  }
  if (entry == table.end()) return;
  const int index = static_cast<int>(entry - table.begin());
  if (ForcesAMove(*entry)) {
    forcedCells = {entry->cell1, entry->cell2};
    const CFieldGeometry& geometry = CFieldGeometry::Instance();
    const KW::TPoint<float> p1 = geometry.CellToPoint(entry->cell1), p2 = geometry.CellToPoint(entry->cell2);
    // The former arrows are cleared first because the loop overwrites their handles, and a picture
    // that cannot be created leaves its handle empty.
    ClearPictures();
    if (THolder<KW::IScene> scene = CGameField::GetScene()) {
      for (int which = 0; which < 2; ++which) {
        const std::string name = HintPicture(entry->picture, which);
        KW::CAnimationHandle picture = name.empty() ? KW::CAnimationHandle() : scene->CreateAnimation(name);
        if (!picture) continue;
        // Halfway between the two cells: points (100, 200) and (140, 200) would put both pictures
        // at (120, 200).
        picture->SetPosition((p1.x + p2.x) / 2.f, (p1.y + p2.y) / 2.f);
        picture->SetLayer(2000);
        picture->Play("all", 0, false);
        (which == 0 ? picture1 : picture2) = picture;
      }
    }
    currentHint = index;
  }
  bool opened = false;
  if (IsKnownLayout(entry->layout)) {
    OpenOverBoard("hint_screen", entry->layout);
    opened = true;
  }
  // A step that blocks the board waits for its explanation; without one there is nothing to wait for, and a
  // blocked board would keep the player from the very move the arrows show.
  board.inputAllowed = entry->inputAllowed != 0 || !opened;
  if (!board.inputAllowed) {
    // At most one explanation is waited for, so an earlier subscription goes before the new one is
    // made.
    StopWaiting();
    waitingFor = KW::HGENS::CGameManager::GetInstance()->GetTopScreen();
    if (waitingFor) waitingFor->GetCloseEvent() += KW::CreateDelegate(this, &CHintStrategy::OnHintScreenClosed);
  }
  // Cleared in the table for this walker and in the profile for the next one. Steps skipped above
  // keep both flags.
  entry->enabled = 0;
  Player().tutorialHints[index] = false;
}

void CHintStrategy::OnHintScreenClosed(THolder<KW::IScreen>) {
  // Keeps the walker alive to the end of this call, even if the other holders let go of it
  // meanwhile.
  THolder<CHintStrategy> self(this);
  waitingFor.Reset();
  // Opened before the next step is looked for, because ShowTutorialHint returns without touching
  // the input when none is due. On level 1 with no moves made, closing step 0 leads straight to
  // step 1, whose arrows show on an open board.
  board.inputAllowed = true;
  ShowTutorialHint();
}

bool CHintStrategy::ShowNewBonusHint(int bonusLevel, const KW::TPoint<int>& cell) {
  // Bonus levels count from 1, so levels 1 to 4 use entries 0 to 3.
  if (bonusLevel < 1 || bonusLevel > kBonusHintCount) return false;
  CBonusHintRecord& entry = BonusHintTable()[bonusLevel - 1];
  if (!entry.enabled) return false;
  if (IsKnownLayout(entry.layout)) {
    const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(cell);
    THolder<KW::CGameProperties> properties = KW::GetGameProperties();
    // Stored before the screen opens, since CHintScreen2::OnInit reads the point for its arrow and
    // sets both variables back to 0.
    properties->SetInt("NewBonusX", static_cast<int>(p.x));
    properties->SetInt("NewBonusY", static_cast<int>(p.y));
    OpenOverBoard("hint_screen_2", entry.layout);
    THolder<KW::IScreen> top = KW::HGENS::CGameManager::GetInstance()->GetTopScreen();
    if (KW::CAnimationHandle root = top ? top->GetRoot() : KW::CAnimationHandle()) {
      const KW::CRect box = root->GetBoundingRect();
      // Two thirds of the window's height in whole pixels: a height of 200 gives 133, so a cell at
      // y 400 puts the window at 267 and one at y 200 puts it at 333.
      const int u = (box.bottom - box.top) * 2 / 3;
      // Above a cell in the lower half of the screen, below one in the upper half.
      root->SetY(p.y > 300.f ? p.y - static_cast<float>(u) : p.y + static_cast<float>(u));
    }
  }
  // Used up even when the layout is unknown and nothing opened; the result is true in that case
  // too.
  entry.enabled = 0;
  Player().bonusHints[bonusLevel - 1] = false;
  return true;
}

bool CHintStrategy::ShowOnce(bool& flag, const char* layout) {
  THolder<KW::IScreen> top = KW::HGENS::CGameManager::GetInstance()->GetTopScreen();
  // Under another top screen the flag stays set, so a later call can still show the picture.
  if (!flag || !top || top->GetName() != kGameProcessScreen) return false;
  OpenOverBoard("hint_screen_2", layout);
  // The flag is a reference into the player's profile, so this marks the picture as seen there.
  flag = false;
  return true;
}

bool CHintStrategy::ShowComboHint() { return ShowOnce(Player().comboHint, "hint_combo.combo"); }

bool CHintStrategy::ShowWhirlwindHint() { return ShowOnce(Player().whirlwindHint, "hint_wirl.wirl"); }
