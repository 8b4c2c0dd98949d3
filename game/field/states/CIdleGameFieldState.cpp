// The waiting board: the possible-move search, hints, glints and glare, the combo meter and the whirlwind click.
#include "game/field/states/CIdleGameFieldState.h"

#include "core/input/CGameProperties.h"
#include "engine/screens/CGameManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/board/CRightDownGlare.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Holds the board between moves. Enter looks for a move, or takes the forced one from the hints,
// and sets the timers; Update counts them down to show hints, glare and hover glints, drains the
// combo meter and watches for the whirlwind click. possibleMove links the two: fewer than two
// cells tell the goal that no move is left, and exactly two let ShowHints point them out.
enum : int { KEY_SELECT = 18, KEY_CHEAT_FIRST_BONUS = 6 };

// Idle, hinted or selected: the chips that may wobble.
bool IsResting(const CBaseChip& chip) { return chip.GetState() >= 1 && chip.GetState() <= 3; }

bool IsPlayScreenOnTop() {
  KW::HGENS::CGameManager* manager = KW::HGENS::CGameManager::Peek();
  if (!manager) return false;
  const KW::THolder<KW::IScreen> top = manager->GetTopScreen();
  return top && top->GetName() == "game_process_screen";
}

} // namespace

// The hinted chips are stopped here, so leaving the state by any path ends the hint.
CIdleGameFieldState::~CIdleGameFieldState() {
  for (const CChipHolder& chip : hintedChips) chip->StopHint();
}

void CIdleGameFieldState::Read(KW::CInputStream&) { TakeCurrentBoard().GoToIdle(); }

// ---- Possible moves ----------------------------------------------------------------------------------------------

void CIdleGameFieldState::FindPossibleMoves(std::vector<CellPoint>& cells) {
  const int rows = field->GetRowCount(), cols = field->GetColumnCount();
  for (int r = 0; r < rows; ++r)
    if (TestWindow({r, 0}, DIR_RIGHT, cells)) return;
  // Diagonal lines start where the cell before would be off the board. On the left edge that holds
  // for even rows: from (3, 0) the up-left neighbour (2, 0) exists, so its line starts further up.
  // The right edge mirrors this with odd rows. A line from the last row would have just one cell.
  for (int r = 2; r < rows - 1; r += 2)
    if (TestWindow({r, 0}, DIR_DOWN_RIGHT, cells)) return;
  for (int c = 1; c <= cols - 1; ++c)
    if (TestWindow({0, c}, DIR_DOWN_LEFT, cells)) return;
  for (int r = 1; r < rows - 1; r += 2)
    if (TestWindow({r, cols - 1}, DIR_DOWN_LEFT, cells)) return;
  for (int c = 0; c <= cols - 2; ++c)
    if (TestWindow({0, c}, DIR_DOWN_RIGHT, cells)) return;
}

// Slides a window of three cells along the line. In kinds A, B, A the middle cell is the odd one,
// and a selectable neighbour of kind A can be swapped into it; cells then gets that neighbour
// followed by the odd cell.
bool CIdleGameFieldState::TestWindow(const CellPoint& start, int direction, std::vector<CellPoint>& cells) {
  std::vector<CellPoint> window;
  for (CellPoint p = start; field->IsInside(p); p = GetNeighbour(direction, p)) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip || !(chip->IsMatchable() || chip->CanMove()) || chip->GetType() < CHIP_FIRST_COLOUR) {
      window.clear();
      continue;
    }
    window.push_back(p);
    if (window.size() < 3) continue;
    static constexpr int pairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}; // pair, pair, odd cell
    for (const auto& pair : pairs) {
      const int type = field->GetChipKindAt(window[pair[0]].x, window[pair[0]].y);
      if (type < CHIP_FIRST_COLOUR || type > CHIP_NEGATIVE ||
          type != field->GetChipKindAt(window[pair[1]].x, window[pair[1]].y))
        continue;
      // Both chips of the swap must be ones the player can select.
      const CellPoint odd = window[pair[2]];
      if (field->IsSelectable(odd)) {
        CellPointSet neighbours;
        field->CollectNeighbours(odd, neighbours,
                                 [](CGameField& board, const CellPoint& n, CBaseChip&) { return board.IsSelectable(n); });
        // The pair's own chips have the wanted kind too, but moving one would break the pair.
        neighbours.erase(window[pair[0]]);
        neighbours.erase(window[pair[1]]);
        for (const CellPoint& n : neighbours)
          if (field->GetChipKindAt(n.x, n.y) == type) {
            cells.push_back(n);
            cells.push_back(odd);
            return true;
          }
      }
      // Unless the three chips are equal, just one pair can match, so the other pairs need no
      // test.
      break;
    }
    window.erase(window.begin());
  }
  return false;
}

// ---- Entering ----------------------------------------------------------------------------------------------------

void CIdleGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  scene = CGameField::GetScene();
  possibleMove.clear();
  IFieldHints* hints = board.GetHints();
  if (hints && hints->HasForcedMove())
    possibleMove = hints->GetForcedCells();
  else
    FindPossibleMoves(possibleMove);
  std::sort(possibleMove.begin(), possibleMove.end(),
            [](const CellPoint& a, const CellPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  if (possibleMove.size() == 2) {
    hgeHandle hge;
    if (hge)
      for (const CellPoint& p : possibleMove) hge->System_Log("%d, %d", p.x, p.y);
  }
  const KW::THolder<CBaseGameStrategy> goal = board.GetStrategy();
  if (goal) {
    goal->noMoveLeft = possibleMove.size() < 2;
    // ShowWhirlwindHint comes last in the condition and is called only when no move is left, the
    // goal is still open and the charge has reached 10.
    if (!goal->IsGoalReached() && goal->noMoveLeft && board.whirlwindCharge >= 10 &&
        !(hints && hints->ShowWhirlwindHint()))
      if (const KW::CAnimationHandle& prompt = board.GetWhirlwindButton()) {
        prompt->SetVisible(true);
        prompt->SetDrawablesVisible(true);
        prompt->Play("all", 0, false);
      }
  }
  hintTimeOut = static_cast<float>(KW::CGameProperties::GetInstance()->GetInt("HintTimeOut"));
  hintTimer = hintTimeOut;
  // Gives 3000 to 7999 ms for the first glare; SpawnGlare sets 7000 to 8999 for the next ones.
  glareTimer = static_cast<float>(std::rand() % 5000 + 3000);
  hoverTimer = 1000.f;
}

// ---- Waiting -----------------------------------------------------------------------------------------------------

void CIdleGameFieldState::ShowHints() {
  hintedChips.clear();
  if (possibleMove.size() != 2) return;
  const CFieldGeometry& g = *geometry;
  // Enter sorted the cells by row, then column, so of two neighbours the second can lie to the
  // left only when it is lower. The swap puts the left one first, and since it stays in
  // possibleMove, later calls leave the order alone.
  if (g.CellToPoint(possibleMove[1]).x < g.CellToPoint(possibleMove[0]).x &&
      g.CellToPoint(possibleMove[1]).y > g.CellToPoint(possibleMove[0]).y)
    std::swap(possibleMove[0], possibleMove[1]);
  const CChipHolder a = field->GetChipAt(possibleMove[0]), b = field->GetChipAt(possibleMove[1]);
  if (a && b && IsResting(*a) && IsResting(*b)) {
    a->ShowHint(0.f);
    b->ShowHint(500.f);
    hintedChips.push_back(a);
    hintedChips.push_back(b);
  }
  const CFieldContext& context = CFieldContext::Instance();
  // The move hint above is not affected; this skips the stone glints and the other chips' hints
  // while seven or more stones remain and no letter or magic chip is counted.
  if (context.substrateCounts[SUBSTRATE_STONE] >= 7 && CBaseChip::GetTypeCount(CHIP_LETTER) == 0 &&
      CBaseChip::GetTypeCount(CHIP_MAGIC) == 0)
    return;
  for (int r = 0; r < field->GetRowCount(); ++r)
    for (int c = 0; c < field->GetColumnCount(); ++c) {
      const CellPoint p{r, c};
      const KW::THolder<CCell> cell = field->GetCellAt(p);
      if (!cell) continue;
      if (cell->GetSubstrate() == SUBSTRATE_STONE && scene)
        scene->CreateAnimation("substrate.blik_stone", g.CellToPoint(p), "all", 1, 0.f);
      if (p == possibleMove[0] || p == possibleMove[1]) continue;
      const CChipHolder chip = cell->GetChip();
      if (chip && chip->GetType() >= CHIP_LETTER && !chip->IsChained() && IsResting(*chip)) {
        hintedChips.push_back(chip);
        chip->ShowHint(static_cast<float>(1500 + std::rand() % 1000));
      }
    }
}

CellPoint CIdleGameFieldState::CellUnderMouse() const {
  return mouse ? geometry->PointToCell(KW::TPoint<float>(mouse->fx, mouse->fy)) : CellPoint{-1, -1};
}

void CIdleGameFieldState::HoverUnderMouse() {
  const CellPoint p = CellUnderMouse();
  const CChipHolder chip = field->GetChipAt(p);
  if (chip && chip->GetType() != CHIP_NEGATIVE && scene)
    scene->CreateAnimation("block.block_over", geometry->CellToPoint(p), "all", 1, 0.f);
  hoverTimer = static_cast<float>(std::rand() % 1000 + 1100);
}

// The digit keys 1 to 4 give the chip under the mouse the bonus of that number.
void CIdleGameFieldState::GiveCheatBonus() {
  if (!keyset) return;
  // Bonus 1 reads flag 6, bonus 2 flag 7 and so on. One key is handled per call, even when the
  // chip cannot take a bonus.
  for (int bonus = BONUS_HEX; bonus <= BONUS_THREE_LINES; ++bonus)
    if (keyset->TakeFlag(KEY_CHEAT_FIRST_BONUS + bonus - 1)) {
      const CChipHolder chip = field->GetChipAt(CellUnderMouse());
      if (chip && chip->CanBecomeBonus()) chip->SetBonus(bonus, false);
      return;
    }
}

void CIdleGameFieldState::SpawnGlare() {
  glare = KW::THolder<CBaseGlare>(new CRightDownGlare());
  glare->Init(*field);
  glareTimer = static_cast<float>(std::rand() % 2000 + 7000);
}

void CIdleGameFieldState::SpendComboMeter(float dt) {
  const KW::THolder<CBaseGameStrategy> goal = field->GetStrategy();
  if (goal && !goal->HasSplineTrains()) field->ShootComboMeter();
  // The meter loses nothing while the window lasts. Once it has run out, one point goes per call
  // and UpdateComboTimeOut follows, also at an empty meter.
  if (field->comboWindow > 0.f) {
    field->comboWindow -= dt;
    if (field->comboWindow > 0.f) return;
  }
  if (field->comboMeter > 0) {
    --field->comboMeter;
    field->UpdateComboMeter();
  }
  field->UpdateComboTimeOut();
}

bool CIdleGameFieldState::WhirlwindClicked() {
  // The whirlwind is a move: none while the board takes no input (a won level, a tutorial's explanation).
  if (!field->inputAllowed || !keyset || !keyset->flags[KEY_SELECT] || !mouse) return false;
  // The button is a square around (63, 491) with strict limits: x = 87 is 24 away and hits, x = 88
  // is 25 away and misses.
  if (!(std::fabs(mouse->fx - 63.f) < 25.f && std::fabs(mouse->fy - 491.f) < 25.f)) return false;
  IFieldHints* hints = field->GetHints();
  if (!IsPlayScreenOnTop() || (hints && hints->GetForcedCells().size() >= 2) || field->whirlwindCharge < 10)
    return false;
  // The key press is consumed only when the click counts; a refused one stays for other readers of
  // the flags.
  keyset->TakeFlag(KEY_SELECT);
  return true;
}

void CIdleGameFieldState::Update(const float& dt) {
  // GoToBeforeWhirlWind changes the board's state, so this reference keeps the object alive until
  // Update returns.
  const KW::THolder<CBaseGameFieldState> keep(this);
  if (hintTimer > 0.f) hintTimer -= dt;
  // A timeout of zero or less would bring the hints on every call.
  if (hintTimer <= 0.f) {
    ShowHints();
    hintTimer = hintTimeOut;
  }
  if (glareTimer > 0.f) {
    glareTimer -= dt;
    if (glareTimer <= 0.f) SpawnGlare();
  }
  // The loop runs over a copy, so a change to hintedChips during a chip's Update cannot upset it.
  for (const CChipHolder& chip : std::vector<CChipHolder>(hintedChips))
    if (IsResting(*chip)) chip->Update(dt);
  if (hoverTimer > 0.f) {
    hoverTimer -= dt;
    if (hoverTimer <= 0.f) HoverUnderMouse();
  }
  if (CFieldContext::Instance().cheatMode) GiveCheatBonus();
  // The flag is only looked at, not taken, so the same press still reaches WhirlwindClicked below.
  if (keyset && keyset->flags[KEY_SELECT])
    if (const KW::CAnimationHandle& prompt = field->GetWhirlwindButton()) {
      prompt->SetVisible(false);
      prompt->SetDrawablesVisible(false);
    }
  const KW::THolder<CBaseGameStrategy> goal = field->GetStrategy();
  if (!goal || !goal->IsGoalReached()) {
    SpendComboMeter(dt);
    if (WhirlwindClicked()) {
      field->GoToBeforeWhirlWind();
      return;
    }
  }
  if (glare) {
    glare->Update(dt);
    if (glare->IsFinished()) glare.Reset();
  }
}
