// The board's level in progress as bytes: places, counters, the goal's record, flags and the state's record.
#include "game/field/board/CGameField.h"

#include "game/field/chips/CLetterChip.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/level/CSavedLevelLimits.h"
#include "game/field/level/SavedLevelRecord.h"
#include "game/field/states/CBeforeWhirlWindGameFieldState.h"
#include "game/field/states/CExplodeGameFieldState.h"
#include "game/field/states/CFallDownChipsGameFieldState.h"
#include "game/field/states/CFillGameFieldState.h"
#include "game/field/states/CFireActiveGameFieldState.h"
#include "game/field/states/CFireBurnGameFieldState.h"
#include "game/field/states/CHideGameFieldState.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "game/field/states/CSegmentalActiveGameFieldState.h"
#include "game/field/states/CWaitFreezGameFieldState.h"
#include "game/field/states/CWhirlWindGameFieldState.h"

#include <algorithm>

using namespace SavedLevel;

namespace {

// Written when there is no hint object. ReadBoard restores indices 0 to 30, so this value brings
// no hint back.
constexpr int kNoTutorialHint = 31;

// The level a chip's decorations keep: the chain level for any chain, else the level under the whole flags.
int DecorationLevel(const CBaseChip& chip) {
  const int flags = chip.GetDecorations();
  return (flags & DECOR_CHAINED) ? chip.GetDecorationLevel(DECOR_CHAINED) : chip.GetDecorationLevel(flags);
}

} // namespace

// Turns a saved id back into a state object. A state without a case here resumes as a fill, so a
// new state that can be saved needs its own line.
KW::THolder<CBaseGameFieldState> CGameField::CreateStateForId(int id) {
  switch (id) {
  case STATE_IDLE: return MakeFieldState<CIdleGameFieldState>();
  case STATE_SEGMENTAL: return MakeFieldState<CSegmentalActiveGameFieldState>();
  case STATE_CONTINUE_EXPLODE: return MakeFieldState<CContinueExplodeGameFieldState>();
  case STATE_EXPLODE: return MakeFieldState<CExplodeGameFieldState>();
  case STATE_FIRE_ACTIVE: return MakeFieldState<CFireActiveGameFieldState>();
  case STATE_WAIT_FREEZ: return MakeFieldState<CWaitFreezGameFieldState>();
  case STATE_FIRE_BURN: return MakeFieldState<CFireBurnGameFieldState>();
  case STATE_FALL: return MakeFieldState<CFallDownChipsGameFieldState>();
  case STATE_HIDE: return MakeFieldState<CHideGameFieldState>();
  case STATE_BEFORE_WHIRLWIND: return MakeFieldState<CBeforeWhirlWindGameFieldState>();
  case STATE_WHIRLWIND: return MakeFieldState<CWhirlWindGameFieldState>();
  default: return MakeFieldState<CFillGameFieldState>(); // resumes in idle
  }
}

// A place is always six integers, with -1 and zeros standing for a missing cell or chip, and a
// letter adds its index and character. ReadPlace must read the same fields in the same order, or
// all that follows in the stream shifts.
void CGameField::WritePlace(KW::COutputStream& out, const CellPoint& p) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
  PutInt(out, cell ? cell->GetSubstrate() : -1);
  PutInt(out, cell ? cell->GetFlags() : 0);
  PutInt(out, chip ? chip->GetType() : -1);
  PutInt(out, chip ? chip->GetDecorations() : 0);
  PutInt(out, chip ? DecorationLevel(*chip) : 0);
  PutInt(out, chip ? chip->GetBonusType() : 0);
  if (const CLetterChip* letter = chip ? dynamic_cast<const CLetterChip*>(chip.Get()) : nullptr) {
    PutInt(out, letter->letterIndex);
    // The character is stored in 16 bits, whatever the width of wchar_t on the platform.
    PutU16(out, static_cast<unsigned>(letter->letter) & 0xFFFF);
  }
}

// Finishes an accepted swap at once: both chips drop their movement, jump to their cells and go
// idle, and the turn goes on to the segmental state. Without two selected cells, a made move and
// the idle state nothing happens.
void CGameField::SettleSwapForSave() {
  if (!moveMade || selection.size() != 2 || !state || state->GetId() != STATE_IDLE) return;
  for (const CellPoint& p : selection)
    if (const CChipHolder chip = GetChipAt(p)) {
      chip->SetMoveStrategy({});
      chip->PlaceAtCell(p.x, p.y);
      chip->PlayIdle();
    }
  ClearSelection();
  selectionSettled = true;
  GoToSegmentalActive();
}

void CGameField::Write(KW::COutputStream& out) {
  // An accepted swap whose chips still move goes on as if they had settled, so that the resumed level plays its
  // turn; the selection itself is not saved.
  SettleSwapForSave();
  // The state gets its say before the first place is written, so whatever it changes on the board
  // is in the save.
  if (state) state->PrepareSave();
  // Writes the full rectangle of rows and columns, missing cells included, so ReadBoard can walk
  // the same number of places without a size in the stream.
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c) WritePlace(out, {r, c});
  PutByte(out, moveMade);
  PutInt(out, cascadeLevel);
  PutInt(out, static_cast<int>(movedCells.size()));
  for (const CellPoint& p : movedCells) {
    PutInt(out, p.x);
    PutInt(out, p.y);
  }
  PutByte(out, movedCellPending[0]);
  PutByte(out, movedCellPending[1]);
  PutByte(out, fireBurned);
  PutInt(out, movesMade);
  PutInt(out, combosThisMove);
  PutInt(out, comboMeter);
  PutByte(out, segmentalRemoved);
  // The goal's record has no marker of its own. A board read back must have a goal exactly when
  // the saved one had.
  if (strategy) strategy->Write(out);
  PutByte(out, inputAllowed);
  PutByte(out, comboEyeOpen);
  PutInt(out, whirlwindCharge);
  PutInt(out, hints ? hints->GetTutorialHintIndex() : kNoTutorialHint);
  // The state's record comes last, because ReadBoard restores the board before ResumeState reads
  // the state's id and data.
  if (state) state->Write(out);
}

void CGameField::ReadPlace(KW::CInputStream& in, const CellPoint& p) {
  // If the stream ends early, the values not reached keep these defaults. A substrate of -1 then
  // means that no cell is made.
  int substrate = -1, flags = 0, type = -1, decorations = 0, level = 0, bonus = 0;
  for (int* v : {&substrate, &flags, &type, &decorations, &level, &bonus})
    if (!GetInt(in, *v)) break;
  int letterIndex = 0;
  unsigned letter = L' ';
  // The letter's extra fields are read before any return below, so the stream stands at the next
  // place even when this one is refused.
  if (type == CHIP_LETTER && GetInt(in, letterIndex)) GetU16(in, letter);
  // Only what the game writes makes a cell: a substrate kind it knows.
  if (substrate < SUBSTRATE_MARBLE || substrate > SUBSTRATE_STONE) return;
  KW::THolder<CCell> cell = CCell::Create(substrate);
  SetCellAt(p, cell);
  // The ice and block pictures take the substrate's place.
  cell->PlaceAt(geometry->CellToPoint(p));
  cell->SetFlags(flags);
  // Chips are made by the goal, so without one the cell stays empty.
  if (type == -1 || !strategy) return;
  CChipHolder chip = type == CHIP_LETTER ? strategy->CreateLetterChip(letterIndex, static_cast<wchar_t>(letter))
                                         : strategy->CreateChip(type, true);
  if (!chip) return;
  chip->RestoreDecorations(decorations, level);
  // Restored silently: no setting effect and no sound.
  if (bonus != BONUS_NONE) chip->SetBonus(bonus, true);
  // Comes after decorations and bonus because PlaceAtCell moves only the pictures that exist by
  // then.
  chip->PlaceAtCell(p.x, p.y);
  cell->SetChip(chip);
}

// Reads in the order of Write and gives up at the first value that fails. Fields read before that
// point keep their new values, so a false result does not mean the board is unchanged.
bool CGameField::ReadCounters(KW::CInputStream& in) {
  int moved = 0;
  if (!GetByte(in, moveMade) || !GetInt(in, cascadeLevel) || !GetInt(in, moved)) return false;
  // A move swaps two cells: any other count is not a board this game wrote.
  if (moved < 0 || moved > 2) return false;
  // Starts the cells at (-1,-1), so those not reached in a short stream are no cell of the board.
  movedCells.assign(moved, CellPoint{-1, -1});
  for (CellPoint& p : movedCells)
    if (!GetInt(in, p.x) || !GetInt(in, p.y)) return false;
  return GetByte(in, movedCellPending[0]) && GetByte(in, movedCellPending[1]) && GetByte(in, fireBurned) &&
         GetInt(in, movesMade) && GetInt(in, combosThisMove) && GetInt(in, comboMeter) &&
         GetByte(in, segmentalRemoved);
}

bool CGameField::SavedCountersFit() const {
  // A combo count of -1 is a normal start of a move, so 1 is added before the test. The sum is
  // made in long long, because adding 1 to the largest int would overflow.
  const CSavedLevelLimits limits(level, movesMade);
  // The whirlwind's charge is carried over from level to level, so only the ceiling bounds it.
  return CSavedLevelLimits::Moves(movesMade) && limits.Count(cascadeLevel) && limits.Count(combosThisMove + 1LL) &&
         comboMeter >= 0 && comboMeter <= kComboMeterMax && whirlwindCharge >= 0 &&
         whirlwindCharge <= CSavedLevelLimits::kMaxCount;
}

// The state is resumed even when the board's record is incomplete, but then no id is read and the
// board goes on with a fill. The result tells the caller whether everything was read and fitted.
bool CGameField::Read(KW::CInputStream& in) {
  const bool complete = ReadBoard(in);
  ResumeState(in, complete);
  return complete;
}

bool CGameField::ReadBoard(KW::CInputStream& in) {
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c) ReadPlace(in, {r, c});
  int hintIndex = kNoTutorialHint;
  // The order is that of Write. FitsLevel needs movesMade, which ReadCounters has read just
  // before. A failure skips the remaining reads, yet the steps below still run so that the display
  // matches what was restored.
  const bool complete = ReadCounters(in) && (!strategy || (strategy->Read(in) && strategy->FitsLevel(movesMade))) &&
                        GetByte(in, inputAllowed) && GetByte(in, comboEyeOpen) && GetInt(in, whirlwindCharge) &&
                        GetInt(in, hintIndex) && SavedCountersFit();
  // Done even after a failed check, since the bar and the combo time are worked out from this
  // value.
  comboMeter = std::clamp(comboMeter, 0, kComboMeterMax);
  if (wordScroll && strategy) {
    for (int i = 0; i < static_cast<int>(strategy->lettersTaken.size()); ++i)
      if (strategy->lettersTaken[i]) wordScroll->TakeLetter(i, false);
    wordScroll->SetVisible(true);
  }
  // Blocks are not part of a saved place; they come from the level again. The gates are updated
  // after that.
  for (const SSpecialCell& special : level.specialCells)
    if (const KW::THolder<CCell> cell = GetCellAt({special.row, special.col})) cell->SetBlock(special.kind);
  if (strategy) strategy->UpdateGates();
  ShowLevelGem();
  // The meter and its eye as they were saved: the move's combos stay the move's until it ends.
  ShowComboMeter();
  if (comboEyeOpen && comboEye) comboEye->Play("_open", 1, false);
  UpdateProgress();
  if (hints && hintIndex >= 0 && hintIndex < kNoTutorialHint) hints->SetTutorialHintIndex(hintIndex);
  UpdateScore();
  return complete;
}

void CGameField::ResumeState(KW::CInputStream& in, bool withStateId) {
  int stateId = STATE_FILL;
  if (withStateId) GetInt(in, stateId);
  state = CreateStateForId(stateId);
  // This second holder keeps the restored state alive while its own Read runs, even if that call
  // makes the board switch to another state.
  const KW::THolder<CBaseGameFieldState> restored = state;
  restored->Read(in);
  UpdateScore();
  // Depends on comboMeter, so it has to follow ReadBoard.
  UpdateComboTimeOut();
}
