// The explosion after a move: it explodes the lines it finds, or without a line chooses how the turn ends.
#include "game/field/states/CExplodeGameFieldState.h"

#include "game/field/board/CGameField.h"
#include "game/field/states/CFireActiveGameFieldState.h"

void CExplodeGameFieldState::Enter(CGameField& board) {
  CBaseGameFieldState::Enter(board);
  ScanLines();
  if (!matchSet.empty()) {
    const CLevelDescription& level = board.GetLevel();
    if (level.extraValues.size() > 1 && level.extraValues[1] > 0) LaunchFires();
    // The explosion after the flames scans the board again and counts its runs then.
    if (!fires.empty()) {
      board.SetState(MakeFieldState<CFireActiveGameFieldState>(fires));
      return;
    }
    CountRuns();
    Explode();
    return;
  }
  if (board.segmentalRemoved)
    board.GoToFallDownChips();
  else if (board.fireBurned)
    board.GoToIdle();
  else if (board.SpreadIce())
    board.GoToWaitFreez();
  else
    board.GoToFireBurn();
}

void CExplodeGameFieldState::Read(KW::CInputStream& in) {
  if (!ReadHint(in)) Enter(*field);
}

void CExplodeGameFieldState::LaunchFires() {
  // Per axis bit: the directions of fire 0 and fire 1.
  static constexpr int directions[3][2] = {{DIR_RIGHT, DIR_LEFT}, {DIR_DOWN_RIGHT, DIR_UP_LEFT}, {DIR_DOWN_LEFT, DIR_UP_RIGHT}};
  for (const CellPoint& p : matchSet) {
    const CChipHolder chip = field->GetChipAt(p);
    if (!chip || !(chip->GetDecorations() & DECOR_FIRE)) continue;
    int axis = 0;
    while (axis < 3 && !chip->matchedAxes[axis]) ++axis;
    if (axis == 3) continue;
    std::array<CFireHolder, 2>& pair = fires[p];
    for (int i = 0; i < 2; ++i) {
      pair[i] = CFire::Create(p, field);
      BuildFirePath(p, directions[axis][i], *pair[i]);
    }
  }
}

void CExplodeGameFieldState::BuildFirePath(const CellPoint& start, int direction, CFire& fire) {
  for (CellPoint p = GetNeighbour(direction, start); field->GetCellAt(p); p = GetNeighbour(direction, p))
    fire.path.push_back(p);
}
