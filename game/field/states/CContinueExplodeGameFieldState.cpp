// The line scan, bonus creation, points, bonus blasts, the explosion of the matched chips and the wait for the fall.
#include "game/field/states/CContinueExplodeGameFieldState.h"

#include "core/input/CGameProperties.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/SavedLevelRecord.h"

#include <algorithm>

namespace {

// Finds lines of three or more matchable chips of one type, scores them and empties their cells.
// Enter scans, counts and explodes in that order; Update then waits out preDelay, lets Finish
// strike the neighbours, hands the exploded chips to the board and starts the fall after
// postDelay. During the blasts matchSet shrinks as chips are claimed, while matchedCells keeps the
// match as it was. A bonus hint can interrupt Explode; hintPending then makes Update, or ReadHint
// after a load, call it a second time.
constexpr int kNoColour = CHIP_TYPE_COUNT;
// The matched chips through the moved cells that make each bonus: hex, one line, X lines, three lines.
constexpr int kBonusThreshold[4] = {4, 5, 6, 7};

CFieldContext& Context() { return CFieldContext::Instance(); }

// Opposite directions share an axis; the last value covers up-right and down-left.
int AxisOf(int direction) {
  if (direction == DIR_LEFT || direction == DIR_RIGHT) return 0;
  if (direction == DIR_UP_LEFT || direction == DIR_DOWN_RIGHT) return 1;
  return 2;
}

} // namespace

CContinueExplodeGameFieldState::CContinueExplodeGameFieldState()
    : blastStep(static_cast<float>(KW::CGameProperties::GetInstance()->GetInt("BonusExplodeChipTimeOut"))) {}

void CContinueExplodeGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  ScanLines();
  CountRuns();
  Explode();
}

// ---- Scan --------------------------------------------------------------------------------------------------------

void CContinueExplodeGameFieldState::ScanLines() {
  bonusRunSize = 0;
  matchSet.clear();
  runs.clear();
  const int rows = field->GetRowCount(), cols = field->GetColumnCount();
  // Each axis is walked in one direction only, so a line is not recorded again backwards. A
  // diagonal starting on the last row would hold a single cell, so the side starts stop before it.
  for (int c = 0; c <= cols - 2; ++c) ScanLine({0, c}, DIR_DOWN_RIGHT);
  for (int r = 2; r < rows - 1; r += 2) ScanLine({r, 0}, DIR_DOWN_RIGHT);
  for (int c = 1; c <= cols - 1; ++c) ScanLine({0, c}, DIR_DOWN_LEFT);
  for (int r = 1; r < rows - 1; r += 2) ScanLine({r, cols - 1}, DIR_DOWN_LEFT);
  for (int r = 0; r < rows; ++r) ScanLine({r, 0}, DIR_RIGHT);
}

void CContinueExplodeGameFieldState::ScanLine(const CellPoint& start, int direction) {
  std::vector<CellPoint> run;
  int colour = kNoColour;
  // Resets run and colour even when the run is too short, so it may be called at a gap or with
  // nothing collected.
  auto endRun = [&]() {
    if (run.size() > 2) {
      matchSet.insert(run.begin(), run.end());
      for (const CellPoint& p : run)
        if (const CChipHolder chip = field->GetChipAt(p)) chip->matchedAxes[AxisOf(direction)] = true;
      runs.push_back({run, direction});
    }
    run.clear();
    colour = kNoColour;
  };
  for (CellPoint p = start; field->IsInside(p); p = GetNeighbour(direction, p)) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip || !chip->IsMatchable()) {
      endRun();
      continue;
    }
    // The old run ends before the present chip is added: for types 1 1 2 2 2 the two 1s are
    // dropped and the run of 2s starts with its first chip.
    if (colour != kNoColour && chip->GetType() != colour) endRun();
    run.push_back(p);
    colour = chip->GetType();
  }
  // Closes a run that reaches the board's edge, which would be lost otherwise.
  endRun();
}

void CContinueExplodeGameFieldState::CountRuns() {
  for (const Run& run : runs) {
    RegisterRun(run);
    field->RegisterCombo(run.cells);
  }
}

void CContinueExplodeGameFieldState::RegisterRun(const Run& run) {
  const int n = static_cast<int>(run.cells.size());
  for (const CellPoint& p : run.cells) {
    for (std::size_t i = 0; i < field->movedCells.size() && i < 2; ++i) {
      if (field->movedCells[i] != p) continue;
      // The first run through a moved cell counts in full; a further one leaves out the shared
      // chip. Two lines of 3 crossing at one moved cell give 3 + 2 = 5, enough for the one-line
      // bonus.
      if (field->movedCellPending[i]) {
        field->movedCellPending[i] = false;
        bonusRunSize += n;
      } else {
        bonusRunSize += n - 1;
      }
    }
  }
}

// ---- Explosion ---------------------------------------------------------------------------------------------------

void CContinueExplodeGameFieldState::CleanStone(const CellPoint& p, const CChipHolder& chip) {
  const KW::THolder<CCell> cell = field->GetCellAt(p);
  // A negative chip leaves the stone under it as it is; an empty holder does not prevent the
  // cleaning.
  if (!cell || cell->GetSubstrate() != SUBSTRATE_STONE || (chip && chip->GetType() == CHIP_NEGATIVE)) return;
  cell->SetSubstrate(SUBSTRATE_MARBLE, true);
  if (const KW::THolder<CBaseGameStrategy> goal = field->GetStrategy()) goal->OnStoneCleaned(p);
}

void CContinueExplodeGameFieldState::CreateBonus() {
  int type = BONUS_NONE;
  // The highest threshold reached wins: a size of 5 passes 4 and 5 but not 6, and sizes above 7
  // still give the three-line bonus.
  for (int t = BONUS_HEX; t <= BONUS_THREE_LINES; ++t)
    if (kBonusThreshold[t - 1] <= bonusRunSize) type = t;
  // The first moved cell that is matched and can take a bonus gets it. If none qualifies,
  // newBonusCell stays as it was.
  for (const CellPoint& p : field->movedCells) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!matchSet.count(p) || !chip || !chip->CanBecomeBonus()) continue;
    newBonusCell = p;
    chip->SetBonus(type, false);
    IFieldHints* hints = field->GetHints();
    hintPending = hints && hints->ShowNewBonusHint(type, p);
    // Done here because Explode removes this cell from matchSet, so its loop over the match will
    // not reach it.
    CleanStone(p, chip);
    return;
  }
}

void CContinueExplodeGameFieldState::Explode() {
  CGameField& board = *field;
  const KW::THolder<CBaseGameStrategy> goal = board.GetStrategy();
  // A call that resumes after the hint must neither deepen the cascade again nor create a second
  // bonus; hintPending, still set, prevents both.
  if (!hintPending) ++board.cascadeLevel;
  bool bonusMadeNow = false;
  if (bonusRunSize > 3 && !hintPending) {
    CreateBonus();
    bonusMadeNow = board.IsInside(newBonusCell);
    // The hint screen opened: the explosion resumes when it closes.
    if (hintPending) return;
  }
  // Without a new bonus (or resuming after its hint) the explosion sounds by the cascade depth.
  std::string sound;
  const float soundDelay = board.cascadeLevel == 1 ? 150.f : 50.f;
  if (!bonusMadeNow) {
    // Depths 1 to 6 name their own sound; a depth of 8, for example, uses explode_item_7.
    const int depth = board.cascadeLevel;
    sound = "explode_item_" + std::to_string(depth >= 1 && depth <= 6 ? depth : 7);
  }
  hintPending = false;
  if (board.IsInside(newBonusCell)) {
    // The cell counts as hit, but its new bonus chip leaves the match and survives the explosion.
    board.CountCellHit(newBonusCell, 0.f);
    matchSet.erase(newBonusCell);
  }
  matchedCells.assign(matchSet.begin(), matchSet.end());
  const int n = static_cast<int>(matchedCells.size());
  if (goal) {
    // The new bonus cell is no longer in n: a line of 4 that made a bonus scores 30 and no extra.
    // With n = 5 it is 50 points and 15 * 5 - 45 = 30 extra.
    goal->pendingPoints += 10 * n;
    if (n > 3) goal->pendingExtraPoints += 15 * n - 45;
  }
  board.RemoveFromSelected(matchSet);
  // The blasts must stand first in the condition, so that they run even when there is no sound.
  // The plain sound plays only if no bonus fired.
  if (!ExplodeBonuses() && !sound.empty()) Context().PlaySound(sound, 1, soundDelay);
  if (goal) goal->pendingPoints += 10 * static_cast<int>(blastedCells.size());
  for (const CellPoint& p : std::vector<CellPoint>(matchSet.begin(), matchSet.end())) {
    const KW::THolder<CCell> cell = board.GetCellAt(p);
    const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
    if (!chip) continue;
    // Read before Explode is called, so the test below uses the earlier state. A chained chip
    // stays in its cell, whose hit is not counted and whose stone is not cleaned.
    const bool chained = chip->IsChained();
    if (!chip->IsExploding()) chip->Explode(p);
    explodedChips.push_back(chip);
    if (!chained) {
      board.CountCellHit(p, 0.f);
      cell->SetChip(CChipHolder());
      CleanStone(p, chip);
    }
  }
  // Their hits were already counted in ExplodeCellByBonus, with the blast's delay, so only the
  // cells are emptied here.
  for (const CellPoint& p : blastedCells) {
    const KW::THolder<CCell> cell = board.GetCellAt(p);
    const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
    if (!chip) continue;
    explodedChips.push_back(chip);
    cell->SetChip(CChipHolder());
    CleanStone(p, chip);
  }
  // Without moved cells a following scan adds nothing to bonusRunSize and so makes no bonus.
  board.movedCells.clear();
  bonusRunSize = 0;
  board.RemoveFromSelected(blastedCells);
  preDelay = board.cascadeLevel == 1 ? 150.f : 50.f;
  postDelay = blastedCells.empty() ? 500.f : 1000.f;
  if (goal) goal->FoldPendingPoints();
  board.UpdateScore();
}

// ---- Bonus blasts ------------------------------------------------------------------------------------------------

bool CContinueExplodeGameFieldState::ExplodeBonuses() {
  bool fired = false;
  // Walks the fixed copy, because the blasts erase cells from matchSet during the loop.
  for (const CellPoint& p : matchedCells) {
    // A bonus destroyed by another one's blast left the match and does not fire.
    if (!matchSet.count(p)) continue;
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip) continue;
    switch (chip->GetBonusType()) {
    case BONUS_HEX:
      HexBlast(p);
      Context().PlaySound("explode_bonus_1");
      break;
    case BONUS_ONE_LINE:
      LineBlast(p, BONUS_ONE_LINE);
      Context().PlaySound("explode_bonus_2");
      break;
    case BONUS_X_LINES:
      XLinesBlast(p, BONUS_X_LINES);
      Context().PlaySound("explode_bonus_3");
      break;
    case BONUS_THREE_LINES:
      LineBlast(p, BONUS_THREE_LINES);
      XLinesBlast(p, BONUS_THREE_LINES);
      Context().PlaySound("explode_bonus_4");
      break;
    // Continues the outer loop, so a chip without a bonus does not set fired.
    default: continue;
    }
    fired = true;
  }
  return fired;
}

// The three-line bonus gets here twice, through LineBlast and XLinesBlast; the check keeps the
// second call from restarting its explosion.
void CContinueExplodeGameFieldState::StartBonusExplosion(const CellPoint& p) {
  const CChipHolder chip = field->GetChipAt(p);
  if (chip && !chip->IsExploding()) chip->ExplodeAfter(0.f, p);
}

bool CContinueExplodeGameFieldState::ExplodeCellByBonus(const CellPoint& target, int distance) {
  if (target == newBonusCell) return false;
  const CChipHolder chip = field->GetChipAt(target);
  if (!chip || !chip->CanBeBlasted()) return false;
  // A letter is collected instead of blasted. It counts as struck for the caller but does not
  // enter blastedCells, so it brings no blast points here.
  if (chip->GetType() == CHIP_LETTER) {
    field->CollectLetter(target, distance);
    return true;
  }
  // Out of the match, the chip is not exploded again by the main loop, and a bonus it carries does
  // not fire.
  matchSet.erase(target);
  // With a blastStep of 40, a chip at distance 3 in the first cascade waits 40 * 3 + 150 = 270 ms.
  const float delay = blastStep * static_cast<float>(distance) + (field->cascadeLevel == 1 ? 150.f : 50.f);
  field->CountCellHit(target, delay);
  chip->ExplodeAfter(delay, target);
  blastedCells.push_back(target);
  return true;
}

void CContinueExplodeGameFieldState::HexBlast(const CellPoint& bonus) {
  StartBonusExplosion(bonus);
  for (int direction : kNeighbourOrder) {
    const CellPoint n = GetNeighbour(direction, bonus);
    const CChipHolder chip = field->GetChipAt(n);
    if (chip && !chip->IsExploding() && chip->CanBeBlasted()) ExplodeCellByBonus(n, 1);
  }
  if (KW::CAnimationHandle effect = Context().CreateEffect("bonus.bonus_hex_blast", geometry->CellToPoint(bonus)))
    effect->SetSpeed(0.5f);
}

void CContinueExplodeGameFieldState::LineBlast(const CellPoint& bonus, int bonusType) {
  StartBonusExplosion(bonus);
  const int cols = field->GetColumnCount();
  CellPoint farthest[2] = {{-1, -1}, {-1, -1}};
  // Here x is the row and y the column. The loop runs until both sides are off the board: from
  // column 1 of 6, d goes up to 4, while the left side ends after d = 1.
  for (int d = 1; bonus.y - d >= 0 || bonus.y + d < cols; ++d) {
    const CellPoint sides[2] = {{bonus.x, bonus.y - d}, {bonus.x, bonus.y + d}};
    for (int s = 0; s < 2; ++s)
      if (sides[s].y >= 0 && sides[s].y < cols && ExplodeCellByBonus(sides[s], d)) farthest[s] = sides[s];
  }
  // The effect reaches to the last chip struck on each side; a row of -1 means that side struck
  // none.
  for (const CellPoint& to : farthest)
    if (to.x >= 0) field->PlayBonusBlast(bonus, to, bonusType);
}

void CContinueExplodeGameFieldState::XLinesBlast(const CellPoint& bonus, int bonusType) {
  StartBonusExplosion(bonus);
  static constexpr int passes[2][2] = {{DIR_DOWN_LEFT, DIR_DOWN_RIGHT}, {DIR_UP_LEFT, DIR_UP_RIGHT}};
  for (const auto& pass : passes)
    for (int direction : pass) {
      CellPoint farthest{-1, -1};
      // The nearest cell has distance 0 and goes off after the base delay alone, whereas LineBlast
      // starts at 1.
      int distance = 0;
      for (CellPoint p = GetNeighbour(direction, bonus); field->IsInside(p); p = GetNeighbour(direction, p), ++distance)
        if (ExplodeCellByBonus(p, distance)) farthest = p;
      if (farthest.x >= 0) field->PlayBonusBlast(bonus, farthest, bonusType);
    }
}

// ---- After the explosion -----------------------------------------------------------------------------------------

void CContinueExplodeGameFieldState::Finish() {
  // Both Update and PrepareSave come here, and the neighbours must be struck only once.
  if (finished) return;
  finished = true;
  // A set, so a neighbour of several emptied cells takes one hit. Matched cells that still hold a
  // chip, such as a chained one, pass no hit on.
  CellPointSet hit;
  for (const CellPoint& p : matchedCells)
    if (field->GetCellAt(p) && !field->GetChipAt(p))
      field->CollectNeighbours(p, hit, [](CGameField&, const CellPoint&, CBaseChip&) { return true; });
  for (const CellPoint& p : hit) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip) continue;
    if (chip->GetType() == CHIP_LETTER && chip->CanMove())
      field->CollectLetter(p, 0);
    else
      chip->Hit();
  }
  // These chips stayed in their cells; once the chain level is 0 they lose their decorations.
  for (const CChipHolder& chip : explodedChips)
    if (chip->IsChained() && chip->GetDecorationLevel(DECOR_CHAINED) == 0) chip->ClearDecorations();
}

void CContinueExplodeGameFieldState::Update(const float& dt) {
  if (hintPending) {
    Explode();
    return;
  }
  if (preDelay > 0.f) {
    preDelay -= dt;
    return;
  }
  if (!finished) {
    Finish();
    // The frame that hands the chips over ends here, so postDelay starts to run in the next one.
    if (!explodedChips.empty()) {
      for (const CChipHolder& chip : explodedChips) field->AddAnimatingChip(chip);
      explodedChips.clear();
      matchedCells.clear();
      return;
    }
  }
  // The fall needs both the delay to be over and the selection to be settled; Update keeps
  // checking until then.
  if (postDelay <= 0.f && field->selectionSettled) {
    field->GoToFallDownChips();
    return;
  }
  if (postDelay > 0.f) postDelay -= dt;
}

// ---- Saved level -------------------------------------------------------------------------------------------------

void CContinueExplodeGameFieldState::PrepareSave() {
  // While the hint is pending the chips have not exploded yet, so there is nothing to finish;
  // Write stores the flag and the bonus cell instead.
  if (!hintPending) Finish();
}

bool CContinueExplodeGameFieldState::ReadHint(KW::CInputStream& in) {
  TakeCurrentBoard();
  bool flag = false;
  int row = -1, col = -1;
  // One failed read drops the hint, and Read then goes straight to the fall.
  if (!SavedLevel::GetByte(in, flag) || !SavedLevel::GetInt(in, row) || !SavedLevel::GetInt(in, col)) flag = false;
  hintPending = flag;
  newBonusCell = hintPending ? CellPoint{row, col} : CellPoint{-1, -1};
  if (!hintPending) return false;
  // The runs were counted before the save; the explosion only needs them found again.
  ScanLines();
  // Since hintPending is still true, this call skips the cascade count and the bonus creation and
  // goes on with the explosion.
  Explode();
  return true;
}

void CContinueExplodeGameFieldState::Read(KW::CInputStream& in) {
  if (!ReadHint(in)) field->GoToFallDownChips();
}

void CContinueExplodeGameFieldState::Write(KW::COutputStream& out) {
  WriteWithLog(out, "CContinueExplodeGameFieldState");
  // ReadHint expects this order: flag, row, column. Without a pending hint the cell is ignored on
  // loading.
  SavedLevel::PutByte(out, hintPending ? 1 : 0);
  SavedLevel::PutInt(out, newBonusCell.x);
  SavedLevel::PutInt(out, newBonusCell.y);
}
