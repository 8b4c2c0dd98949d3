// The board's data model and life, its state switches, the per-frame update, and the player's selection and moves.
#include "game/field/board/CGameField.h"

#include "core/input/CGameProperties.h"
#include "engine/gui/LayoutElements.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/FieldTimings.h"
#include "game/field/common/IFieldPlayer.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBeforeWhirlWindGameFieldState.h"
#include "game/field/states/CExplodeGameFieldState.h"
#include "game/field/states/CFallDownChipsGameFieldState.h"
#include "game/field/states/CFillGameFieldState.h"
#include "game/field/states/CFireBurnGameFieldState.h"
#include "game/field/states/CHideGameFieldState.h"
#include "game/field/states/CIdleGameFieldState.h"
#include "game/field/states/CSegmentalActiveGameFieldState.h"
#include "game/field/states/CWaitFreezGameFieldState.h"
#include "platform/hgeHandle.h"

#include <algorithm>

namespace {

// HandleMouse looks at the select flag without taking it, while the cancel and cheat flags are
// read through TakeFlag.
enum : int { KEY_SELECT = 18, KEY_CANCEL = 47, KEY_CHEAT_WIN = 5, KEY_CHEAT_NO_MOVES = 14 };

// Set by the constructor, and dropped by the destructor or ReleaseScreen if it still names the
// board that goes.
CGameField* currentField = nullptr;
// Not owned: whoever installs a player keeps it alive, or installs null before it goes.
IFieldPlayer* installedPlayer = nullptr;

CFieldContext& Context() { return CFieldContext::Instance(); }

void Log(const char* line) {
  hgeHandle hge;
  if (hge) hge->System_Log("%s", line);
}

} // namespace

// The board built last becomes the current one, both here and in the field context.
CGameField::CGameField()
    : geometry(&CFieldGeometry::Instance()), mouse(KW::GetMouse()), keyset(KW::GetKeyset()) {
  comboWindow = static_cast<float>(KW::CGameProperties::GetInstance()->GetInt("SilverTimeOut"));
  currentField = this;
  Context().board = this;
}

CGameField::~CGameField() {
  // States, chips and fly objects may still ask for the board while they go.
  state.Reset();
  animatingChips.clear();
  flyObjects.clear();
  grid.clear();
  strategy.Reset();
  // A newer board may have registered itself before this one goes; the comparison leaves that
  // registration alone.
  if (currentField == this) currentField = nullptr;
  if (Context().board == this) Context().board = nullptr;
}

CGameField* CGameField::GetCurrent() { return currentField; }

void CGameField::SetScene(const KW::THolder<KW::IScene>& scene) { Context().scene = scene; }

KW::THolder<KW::IScene> CGameField::GetScene() { return Context().scene; }

// With no player installed, the counters go to one static record. It outlives the board, so a
// later board reads what an earlier one stored there.
IFieldPlayer& CGameField::GetPlayer() {
  static CFieldPlayerRecord ownRecord;
  return installedPlayer ? *installedPlayer : ownRecord;
}

void CGameField::SetPlayer(IFieldPlayer* player) { installedPlayer = player; }

// ---- Grid access -------------------------------------------------------------------------------------------------

bool CGameField::IsInside(const CellPoint& p) const {
  // x is the row and y the place in it. The row is tested first because grid[p.x] is indexed right
  // after; on an empty grid each point counts as outside.
  return p.x >= 0 && p.x < static_cast<int>(grid.size()) && p.y >= 0 && p.y < static_cast<int>(grid[p.x].size());
}

// Outside the grid the holder is null, so callers may probe past an edge and test the result.
KW::THolder<CCell> CGameField::GetCellAt(const CellPoint& p) {
  return IsInside(p) ? grid[p.x][p.y] : KW::THolder<CCell>();
}

bool CGameField::SetCellAt(const CellPoint& p, const KW::THolder<CCell>& cell) {
  if (!IsInside(p)) return false;
  grid[p.x][p.y] = cell;
  return true;
}

CChipHolder CGameField::GetChipAt(const CellPoint& p) {
  KW::THolder<CCell> cell = GetCellAt(p);
  return cell ? cell->GetChip() : CChipHolder();
}

// -1 stands both for a cell without a chip and for a place outside the grid.
int CGameField::GetChipKindAt(int row, int col) {
  CChipHolder chip = GetChipAt(row, col);
  return chip ? chip->GetType() : -1;
}

// Exchanges the chips alone; the cells keep their blocks and substrates, and no motion is started.
// A second call with the same cells undoes the first, which DoMove relies on when a move fails.
void CGameField::SwapChips(const CellPoint& a, const CellPoint& b) {
  KW::THolder<CCell> ca = GetCellAt(a), cb = GetCellAt(b);
  if (!ca || !cb) return;
  const CChipHolder chip = ca->GetChip();
  ca->SetChip(cb->GetChip());
  cb->SetChip(chip);
}

void CGameField::AddFlyObject(const KW::THolder<CFlyObject>& fly) {
  if (fly) flyObjects.push_back(fly);
}

KW::THolder<CBaseGameFieldState> CGameField::GetState() const { return state; }

KW::THolder<CBaseGameStrategy> CGameField::GetStrategy() const { return strategy; }

void CGameField::SetStrategy(const KW::THolder<CBaseGameStrategy>& goal) { strategy = goal; }

// ---- Life of a level ---------------------------------------------------------------------------------------------

void CGameField::AttachHud(const KW::CAnimationHandle& root) {
  hudRoot = root;
  const KW::TPoint<float> at = root ? root->GetPosition() : KW::TPoint<float>();
  comboEye = Context().CreateAnimation("screen_game.shot_combometr_eye");
  if (comboEye) {
    comboEye->SetPosition(at);
    comboEye->Play("_close", 1, false);
    comboEye->Stop();
  }
  comboEyeOpen = false;
  whirlwindNumber = KW::HGENS::FindTextElement(KW::HGENS::FindElement(root, "_curl"), "_wirl_num");
  whirlwindButton = Context().CreateAnimation("main_menu.hint_whirl");
  if (whirlwindButton) {
    whirlwindButton->SetPosition(at);
    whirlwindButton->SetVisible(false);
    whirlwindButton->SetDrawablesVisible(false);
  }
  gemLighting = Context().CreateAnimation("gems.lighting");
  if (gemLighting) gemLighting->SetDrawablesVisible(false);
  // The charge is kept on the board during play. OnLevelWon stores it in the player record, while
  // Reset reads the record again, so charge gathered in a level that was not won is dropped.
  whirlwindCharge = GetPlayer().GetCounter(PLAYER_WHIRLWIND);
  UpdateWhirlWindMeter();
}

bool CGameField::LoadLevel() {
  const int number = GetPlayer().GetCounter(PLAYER_LEVEL);
  CLevelDescription loaded;
  if (!loaded.Load(number)) {
    levelNumber = -1;
    return false;
  }
  return UseLevel(loaded, number);
}

// Builds an empty grid of the level's shape and the goal for it; the cells themselves come later
// through SetCellAt. The level is copied first, since the geometry, the grid size and the goal are
// all taken from it. levelNumber is set last, and stays -1 if no goal could be made.
bool CGameField::UseLevel(const CLevelDescription& description, int number) {
  level = description;
  geometry->SetForLevel(level.offsetX, level.offsetY);
  // The old board's cells and chips leave the live counts before they start from zero.
  selection.clear();
  animatingChips.clear();
  flyObjects.clear();
  grid.clear();
  Context().ResetForLevel();
  grid.assign(level.GetRowCount(), {});
  for (auto& row : grid) row.assign(level.GetColumnCount(), KW::THolder<CCell>());
  strategy = CBaseGameStrategy::Create(level, this);
  if (!strategy) {
    // The level file is read with its goal type checked, so only a record built in place gets here.
    Log("Level has no goal");
    levelNumber = -1;
    return false;
  }
  // Comes after the goal is made, because the shown score includes the goal's levelScore.
  UpdateScore();
  levelNumber = number;
  return true;
}

void CGameField::StartLevel() {
  GetPlayer().SetNoLevelInProgress(false);
  // Clicks stay shut out during the fill; GoToIdle lets them in again.
  inputAllowed = false;
  SetState(MakeFieldState<CFillGameFieldState>());
  Context().PlaySound("level_start", 1, 200.f);
}

// Clears the grid and the turn's bookkeeping, but leaves the goal, the state and the fly objects.
// CHideGameFieldState therefore waits for the fly objects to end before it calls this.
void CGameField::Reset(bool playSound) {
  movedCellPending[0] = movedCellPending[1] = false;
  KW::ClearPicture(levelGem);
  KW::ClearPicture(gemTrail);
  if (wordScroll) wordScroll->SetVisible(false);
  wordScroll.Reset();
  animatingChips.clear();
  grid.clear();
  selection.clear();
  movedCells.clear();
  moveMade = false;
  selectionSettled = true;
  cascadeLevel = 0;
  fireBurned = false;
  movesMade = combosPending = combosThisMove = comboMeter = 0;
  segmentalRemoved = false;
  inputAllowed = false;
  comboEyeOpen = false;
  // The sound belongs to a bar that has something to lose, so the test must come before the value
  // is zeroed.
  if (progressValue > 0.f && playSound) Context().PlaySound("put_down_progress");
  progressValue = 0.f;
  comboBarValue = 0.f;
  whirlwindCharge = GetPlayer().GetCounter(PLAYER_WHIRLWIND);
  UpdateComboMeter();
  if (gemLighting) gemLighting->SetDrawablesVisible(false);
  if (hints) hints->Reset();
}

void CGameField::ReleaseScreen() {
  for (KW::CAnimationHandle* picture : {&comboEye, &whirlwindButton, &gemLighting, &whirlwindCursor})
    KW::ClearPicture(*picture);
  whirlwindNumber.Reset();
  Reset(false); // the level gem and its trail too
  state.Reset();
  hints.Reset();
  hudRoot.Reset();
  Context().scene.Reset();
  if (currentField == this) currentField = nullptr;
  if (Context().board == this) Context().board = nullptr;
}

void CGameField::UpdateScore() {
  // Worked out before the HUD is looked up, so GetShownScore is right on a board without a HUD as
  // well.
  shownScore = GetPlayer().GetCounter(PLAYER_TOTAL_SCORE) + (strategy ? strategy->levelScore : 0);
  const KW::CAnimationHandle score = KW::HGENS::FindElement(hudRoot, "_score_num");
  if (!score) return;
  if (const auto text = KW::HGENS::FindTextElement(score, "_score_num")) text->SetNumber(shownScore);
  // A score that rises again during its animation changes the number but does not restart the
  // picture.
  if (score->IsFinished()) score->Play("all", 1, false);
}

void CGameField::UpdateProgress() {
  if (strategy) progressValue = std::clamp(strategy->GetProgress(), 0.f, 1.f);
}

// Ten points of charge make one whirlwind. Charge 7 gives a bar of 0.7 and a blank number; charge
// 25 gives a full bar and the number 2.
void CGameField::UpdateWhirlWindMeter() {
  whirlwindBarValue = std::min(static_cast<float>(whirlwindCharge) / 10.f, 1.f);
  whirlwindShown = whirlwindCharge / 10;
  if (!whirlwindNumber) return;
  if (whirlwindShown >= 1)
    whirlwindNumber->SetNumber(whirlwindShown);
  else
    whirlwindNumber->SetText(L" ");
}

// ---- States ------------------------------------------------------------------------------------------------------

void CGameField::SetState(const KW::THolder<CBaseGameFieldState>& next) {
  // The state is stored before Enter, since Enter may itself switch states, as the fire burn state
  // does by going to idle. The reference next still holds the outer state until its Enter returns,
  // because the GoTo methods pass a temporary that lives through the call.
  state = next;
  if (state) state->Enter(*this);
}

void CGameField::GoToIdle() {
  inputAllowed = true;
  if (hints) hints->ShowTutorialHint();
  SetState(MakeFieldState<CIdleGameFieldState>());
  // Cleared after the idle state's Enter, together with cascadeLevel, so that the next turn starts
  // from zero.
  fireBurned = false;
  cascadeLevel = 0;
}

void CGameField::GoToSegmentalActive() {
  PutAmuletsInPockets();
  SetState(MakeFieldState<CSegmentalActiveGameFieldState>());
}

void CGameField::GoToExplode() { SetState(MakeFieldState<CExplodeGameFieldState>()); }
void CGameField::GoToContinueExplode() { SetState(MakeFieldState<CContinueExplodeGameFieldState>()); }
void CGameField::GoToFallDownChips() { SetState(MakeFieldState<CFallDownChipsGameFieldState>()); }
void CGameField::GoToFireBurn() { SetState(MakeFieldState<CFireBurnGameFieldState>()); }
void CGameField::GoToWaitFreez() { SetState(MakeFieldState<CWaitFreezGameFieldState>()); }
void CGameField::GoToBeforeWhirlWind() { SetState(MakeFieldState<CBeforeWhirlWindGameFieldState>()); }
void CGameField::GoToHide() { SetState(MakeFieldState<CHideGameFieldState>()); }

// ---- Per-frame update --------------------------------------------------------------------------------------------

void CGameField::Update(float dt) {
  // The local holder keeps the goal alive to the end of the frame even if the board's goal is
  // replaced meanwhile.
  const KW::THolder<CBaseGameStrategy> goal = strategy;
  if (goal) goal->Update(dt);
  for (auto it = animatingChips.begin(); it != animatingChips.end();) {
    // The copy keeps the chip alive past its removal from the list. Chips added during an update
    // go to the list's end, which leaves the iterator valid and gives them their first step in
    // this same frame.
    const CChipHolder chip = *it;
    chip->Update(dt);
    it = chip->HasFinishedAnimating() ? animatingChips.erase(it) : std::next(it);
  }
  for (auto it = flyObjects.begin(); it != flyObjects.end();) {
    const CFlyObjectHolder fly = *it;
    // Tested before the step, so an object that ends in this frame stays listed until the next
    // one. Tests for an empty list see it go one frame late.
    if (!fly->IsRunning()) {
      it = flyObjects.erase(it);
      continue;
    }
    fly->Update(dt);
    ++it;
  }
  // Once the goal is reached input closes here each frame, even if GoToIdle has just opened it.
  inputAllowed = inputAllowed && !(goal && goal->IsGoalReached());
  // Cancelling drops a single picked chip; with two selected the swap is already running and must
  // end by itself.
  if (inputAllowed && keyset && keyset->TakeFlag(KEY_CANCEL) && selection.size() == 1) ClearSelection();
  if (inputAllowed && selection.size() != 2) HandleMouse();
  if (selection.size() == 2) UpdateSelectedChips(dt);
  if (state) {
    // The state's Update often calls a GoTo method, which replaces the board's holder; this copy
    // keeps the running object alive until its Update returns.
    const KW::THolder<CBaseGameFieldState> running = state;
    running->Update(dt);
  }
  UpdateGemSparkle(dt);
}

// Turns a press over an idle chip into a selection. A chip that moves, explodes or is already
// selected is passed over and leaves the flag as it was.
void CGameField::HandleMouse() {
  if (!mouse || !keyset) return;
  const CellPoint p = geometry->PointToCell(KW::TPoint<float>(mouse->fx, mouse->fy));
  const CChipHolder chip = GetChipAt(p);
  if (!chip || chip->GetState() != CHIP_IDLE || !chip->IsUnderMouse() || !keyset->flags[KEY_SELECT]) return;
  if (IsSelectable(p)) {
    SelectCell(p);
    // After the first pick the flag stays up, so moving the pointer to a neighbour while it is up
    // picks that one too and a drag makes a swap. Once a pair is made, or a hint refused the first
    // cell, the flag is taken.
    if (selection.size() != 1) keyset->TakeFlag(KEY_SELECT);
    return;
  }
  // Taken here so that one press on a held chip gives one sound rather than one each frame.
  keyset->TakeFlag(KEY_SELECT);
  if (chip->IsIced())
    Context().PlaySound("try_select_frozen_item");
  else if (chip->IsChained())
    Context().PlaySound("try_select_item_under_chains");
}

// Runs while two chips are selected and works over two frames: the frame in which both come to
// rest leaves selectionSettled true, and the next one acts on it.
void CGameField::UpdateSelectedChips(float dt) {
  if (selectionSettled) {
    // A false move ends here with nothing but the selection cleared, as the grid was not changed.
    if (!moveMade) {
      ClearSelection();
    } else if (state && state->GetId() == STATE_IDLE) {
      // Must come before the state switch: ClearSelection still needs moveMade to dirty cells, and
      // the new state is updated later in this same frame and can go straight on to the explosion.
      ClearSelection();
      GoToSegmentalActive();
    }
    return;
  }
  // Assumed settled until a chip says otherwise; a selected cell that has lost its chip does not
  // hold the swap up.
  selectionSettled = true;
  // Loops over a copy, so a chip's update may clear the selection without breaking the loop.
  for (const CellPoint& p : std::vector<CellPoint>(selection))
    if (const CChipHolder chip = GetChipAt(p)) {
      chip->Update(dt);
      if (!chip->IsSettled()) selectionSettled = false;
    }
}

bool CGameField::IsLevelWon() {
  if (Context().cheatMode && keyset && keyset->TakeFlag(KEY_CHEAT_WIN)) return true;
  // The goal alone is not enough: the win waits until the last chips and fly objects have
  // finished.
  return strategy && strategy->IsGoalReached() && animatingChips.empty() && flyObjects.empty();
}

bool CGameField::IsNoMoreMoves() {
  if (Context().cheatMode && keyset && keyset->TakeFlag(KEY_CHEAT_NO_MOVES)) return true;
  // A charge of 10 still buys a whirlwind, so the level is not lost; at 9 the division gives 0 and
  // the goal decides.
  if (whirlwindCharge / 10 >= 1) return false;
  return strategy && strategy->IsNoMoveLeft() && animatingChips.empty() && flyObjects.empty();
}

void CGameField::OnLevelWon() {
  // The won level takes no further move, and the tutorial's arrows leave it with the last one.
  inputAllowed = false;
  if (hints) hints->Reset();
  GetPlayer().SetCounter(PLAYER_WHIRLWIND, whirlwindCharge);
  if (comboEye) comboEye->SetDrawablesVisible(false);
  if (strategy) strategy->AddResultsToPlayer();
  if (wordScroll) wordScroll->SetVisible(false);
}

void CGameField::OnNoMoreMoves() {
  if (comboEye) comboEye->SetDrawablesVisible(false);
  GetPlayer().SetNoLevelInProgress(true);
  if (wordScroll) wordScroll->SetVisible(false);
}

// ---- Selection and moves -----------------------------------------------------------------------------------------

bool CGameField::IsNeighbourOfSelected(const CellPoint& p) const {
  // Compared with the first selected cell, the one a swap would start from.
  return !selection.empty() && AreNeighbours(selection.front(), p);
}

bool CGameField::IsSelectable(const CellPoint& p) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
  // A chip that is there proves that its cell is there, so the cell needs no test of its own.
  return chip && chip->CanMove() && cell->GetBlock() == BLOCK_NONE;
}

// Three outcomes: the first cell starts the selection, a neighbour of it makes a pair and with it
// a real or a false move, and a cell farther away becomes the new first cell. Both move methods
// read the pair from the selection, so the second cell is added before either is called.
void CGameField::SelectCell(const CellPoint& p) {
  if (hints && !hints->IsCellAllowed(p)) return;
  const CChipHolder chip = GetChipAt(p);
  if (!chip) return;
  if (selection.empty()) {
    chip->Select();
    selection.push_back(p);
    return;
  }
  if (IsNeighbourOfSelected(p)) {
    chip->Select();
    selection.push_back(p);
    const CellPoint first = selection.front();
    if (SwapMakesLine(first, p)) {
      // The chips change cells at once and only their pictures travel afterwards; DoMove expects
      // the grid already swapped.
      SwapChips(first, p);
      DoMove();
      return;
    }
    DoFalseMove();
    return;
  }
  chip->Select();
  if (const CChipHolder old = GetChipAt(selection.front())) old->PlayIdle();
  selection.front() = p;
}

void CGameField::ReturnToIdle(const CellPoint& p) {
  const CChipHolder chip = GetChipAt(p);
  // Only a chip still in the selected state is sent back, so one that has begun to move or explode
  // is not interrupted.
  if (chip && chip->GetState() == CHIP_SELECTED) chip->PlayIdle();
}

// Expects two selected cells whose chips are already swapped. It starts both motions and books the
// move; the board goes on when UpdateSelectedChips finds both settled.
void CGameField::DoMove() {
  movedCells = selection;
  movedCellPending[0] = movedCellPending[1] = true;
  const CellPoint first = selection.front(), second = selection.back();
  const CChipHolder a = GetChipAt(first), b = GetChipAt(second);
  // a already stands in the first cell but came from the second, so its motion runs from second to
  // first, and b's the other way.
  if (a && b) {
    a->Move(second, first);
    b->Move(first, second);
    ++movesMade;
    ++whirlwindCharge;
    moveMade = true;
    selectionSettled = false;
    UpdateWhirlWindMeter();
    UpdateComboTimeOut();
    // One move makes all three due flags true again.
    if (strategy) strategy->letterDue = strategy->artefactDue = strategy->fireDue = true;
  } else {
    moveMade = false;
    selectionSettled = true;
    Log("Can't do move");
    // One of the cells has no chip, so the swap is taken back and the move is not counted.
    SwapChips(first, second);
    selection.clear();
    for (const CChipHolder* c : {&a, &b})
      if (*c && (*c)->GetState() == CHIP_SELECTED) (*c)->PlayIdle();
  }
  // The last move's combos join the pending ones before the count restarts at -1. From there a
  // count raised once ends at 0 and adds nothing, while one raised three times ends at 2 and adds
  // 2.
  if (combosThisMove > 0) combosPending += combosThisMove;
  combosThisMove = -1;
  // Must be asked before the hints are reset below. Input then stays closed until GoToIdle.
  if (hints && hints->HasForcedMove()) inputAllowed = false;
  if (hints) hints->Reset();
}

// The grid is left unswapped, so unlike in DoMove each chip's motion starts from the cell it
// stands in. With moveMade false, the settled pair is simply deselected.
void CGameField::DoFalseMove() {
  const CellPoint first = selection.front(), second = selection.back();
  const CChipHolder a = GetChipAt(first), b = GetChipAt(second);
  if (a && b) {
    a->FalseMove(first, second);
    b->FalseMove(second, first);
    moveMade = false;
    selectionSettled = false;
  } else {
    selection.clear();
    for (const CChipHolder* c : {&a, &b})
      if (*c && (*c)->GetState() == CHIP_SELECTED) (*c)->PlayIdle();
  }
  // The halving is done on whole numbers before the cast: 301 gives 150.
  Context().PlaySound("false_move", 1, static_cast<float>(KW::CGameProperties::GetInstance()->GetInt("FalseMoveTime") / 2));
}

void CGameField::ClearSelection() {
  for (const CellPoint& p : selection) {
    ReturnToIdle(p);
    const CChipHolder chip = GetChipAt(p);
    const KW::THolder<CCell> cell = GetCellAt(p);
    // Only a move that was made counts: a negative chip dirties the cell it landed in unless that
    // is stone. The progress is then worked out again, since dirt can change it.
    if (moveMade && chip && chip->GetType() == CHIP_NEGATIVE && cell->GetSubstrate() != SUBSTRATE_STONE) {
      cell->BecomeDirty();
      UpdateProgress();
    }
  }
  selection.clear();
  // Reset after the loop, which still reads it for every cell.
  moveMade = false;
}

// Stands here because RemoveFromSelected is a template in the header, where this file's Log cannot
// be reached.
void CGameField::LogRemovedFromSelected() {
  Log("void CGameField::RemoveFromSelected(const T& container) itContainer != container.end();");
}
