// The greedy rule of the level bot.
#include "tests/support/bot/BotMoveChooser.h"

#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBeforeWhirlWindGameFieldState.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>

namespace {

// The three axes of the grid, each as its two directions.
constexpr int kAxes[3][2] = {{DIR_LEFT, DIR_RIGHT}, {DIR_UP_LEFT, DIR_DOWN_RIGHT}, {DIR_UP_RIGHT, DIR_DOWN_LEFT}};
// Roughly how many cells a bonus chip's blast takes with it, by bonus type 1-4.
constexpr int kBlastCells[5] = {0, 6, 8, 16, 24};

int SubstrateAt(CGameField& board, const CellPoint& p) {
  const KW::THolder<CCell> cell = board.GetCellAt(p);
  return cell ? cell->GetSubstrate() : SUBSTRATE_NONE;
}

// What one cleared cell is worth to a goal counted by substrate.
int SubstrateWorth(int goalType, int substrate) {
  switch (goalType) {
  case GOAL_EXPLODE_CHIPS: return substrate == SUBSTRATE_GOLD ? 5 : substrate == SUBSTRATE_SILVER ? 3 : 1;
  case GOAL_EXPLODE_SILVER: return substrate == SUBSTRATE_GOLD ? 2 : substrate == SUBSTRATE_SILVER ? 1 : 0;
  case GOAL_EXPLODE_GOLD: return substrate == SUBSTRATE_GOLD ? 2 : substrate == SUBSTRATE_SILVER ? 1 : 0;
  case GOAL_CLEAN_STONES: return substrate == SUBSTRATE_STONE ? 1 : 0;
  default: return 0;
  }
}

// Steps between two cells of the grid, whose odd rows stand half a cell to the right.
int HexDistance(const CellPoint& a, const CellPoint& b) {
  const int qa = a.y - (a.x - (a.x & 1)) / 2, qb = b.y - (b.x - (b.x & 1)) / 2;
  const int dq = qa - qb, dr = a.x - b.x;
  return std::max({std::abs(dq), std::abs(dr), std::abs(dq + dr)});
}

// How far an artefact at `p` is from the nearest pocket: one falls in only from the two cells above it, and a
// pocket still holding a chip must be cleared first.
int PocketDistance(CGameField& board, const CellPoint& p) {
  int best = 1000;
  for (const SSpecialCell& special : board.GetLevel().specialCells) {
    if (special.kind != BLOCK_POCKET) continue;
    const CellPoint pocket{special.row, special.col};
    const int held = board.GetChipKindAt(pocket.x, pocket.y);
    if (held == CHIP_MAGIC && p != pocket) continue;
    int d = p == pocket ? 0 : HexDistance(p, pocket) + (p.x >= pocket.x ? 3 : 0);
    if (held >= 0 && held != CHIP_MAGIC) d += 2;
    best = std::min(best, d);
  }
  return best;
}

// The cell that a chip at `p` comes to when the `cleared` cells below it let it fall, taking of the two cells
// below the one of lower `cost`.
CellPoint FallThrough(CGameField& board, CellPoint p, CellPointSet cleared,
                      const std::function<int(const CellPoint&)>& cost) {
  for (bool fell = true; fell;) {
    fell = false;
    CellPoint next{-1, -1};
    for (int direction : {DIR_DOWN_LEFT, DIR_DOWN_RIGHT}) {
      const CellPoint below = GetNeighbour(direction, p);
      if (!board.GetCellAt(below) || !(cleared.count(below) || !board.GetChipAt(below))) continue;
      if (next.x < 0 || cost(below) < cost(next)) next = below;
    }
    if (next.x >= 0) {
      cleared.erase(next);
      p = next;
      fell = true;
    }
  }
  return p;
}

// How many lines apart the two halves of a segmental pair of that kind stand: 0 when they lie on one line of
// their axes (the rows for kind 0, the diagonals for kind 1, any for kind 2) and meet at the next turn.
int LinesApart(int kind, const CellPoint& a, const CellPoint& b) {
  // Along a row the row stays; along a diagonal one of the two cube coordinates does.
  const auto diagonals = [](const CellPoint& p) {
    const int x = p.y - (p.x - (p.x & 1)) / 2;
    return std::pair{x, -x - p.x};
  };
  const auto [ax, ay] = diagonals(a);
  const auto [bx, by] = diagonals(b);
  const int rows = std::abs(a.x - b.x), diagonal = std::min(std::abs(ax - bx), std::abs(ay - by));
  return kind == 0 ? rows : kind == 1 ? diagonal : std::min(rows, diagonal);
}

} // namespace

int BotMoveChooser::GoalDistance(CGameField& board, const CellPointSet& cleared) {
  const int goalType = board.GetLevel().goalType;
  if (goalType != GOAL_PUT_DOWN_ARTEFACTS && goalType != GOAL_COLLECT_SEGMENTAL) return 0;
  std::vector<CellPoint> cells[CHIP_TYPE_COUNT];
  for (int r = 0; r < board.GetRowCount(); ++r)
    for (int c = 0; c < board.GetColumnCount(); ++c) {
      const int type = board.GetChipKindAt(r, c);
      if (type == CHIP_MAGIC || IsSegmentalType(type)) cells[type].push_back(CellPoint{r, c});
    }
  int total = 0;
  if (goalType == GOAL_PUT_DOWN_ARTEFACTS) {
    // Each artefact falls the way nearer a pocket.
    const auto toPocket = [&](const CellPoint& p) { return PocketDistance(board, p); };
    for (const CellPoint& p : cells[CHIP_MAGIC]) total += PocketDistance(board, FallThrough(board, p, cleared, toPocket));
    return total;
  }
  // The halves of each kind, as near their line as their falls bring them.
  static constexpr int kPairs[3][2] = {{CHIP_SEGMENT_HOR_1, CHIP_SEGMENT_HOR_2},
                                       {CHIP_SEGMENT_DIAG_2, CHIP_SEGMENT_DIAG_1},
                                       {CHIP_SEGMENT_UNI_1, CHIP_SEGMENT_UNI_2}};
  for (int kind = 0; kind < 3; ++kind) {
    int best = -1;
    for (const CellPoint& a : cells[kPairs[kind][0]])
      for (const CellPoint& b : cells[kPairs[kind][1]]) {
        const CellPoint fallenA =
            FallThrough(board, a, cleared, [&](const CellPoint& p) { return LinesApart(kind, p, b); });
        const CellPoint fallenB =
            FallThrough(board, b, cleared, [&](const CellPoint& p) { return LinesApart(kind, fallenA, p); });
        const int apart = LinesApart(kind, fallenA, fallenB);
        if (best < 0 || apart < best) best = apart;
      }
    total += std::max(best, 0);
  }
  return total;
}

bool BotMoveChooser::IsPlayable(CGameField& board, const CellPoint& p) {
  const CChipHolder chip = board.GetChipAt(p);
  if (!chip || chip->GetState() != CHIP_IDLE || !board.IsSelectable(p)) return false;
  IFieldHints* hints = board.GetHints();
  return !hints || hints->IsCellAllowed(p);
}

BotMove BotMoveChooser::Weigh(CGameField& board, const std::vector<CellPoint>& cells, int distanceBefore) {
  CellPointSet clearedCells;
  int runs = 0;
  for (const CellPoint& p : cells) {
    const int colour = board.GetChipKindAt(p.x, p.y);
    if (colour < CHIP_FIRST_COLOUR) continue;
    for (const auto& axis : kAxes) {
      const int before = board.CountSameColour(p, axis[0], colour), after = board.CountSameColour(p, axis[1], colour);
      if (before + after + 1 < 3) continue;
      ++runs;
      clearedCells.insert(p);
      CellPoint q = p;
      for (int i = 0; i < before; ++i) clearedCells.insert(q = GetNeighbour(axis[0], q));
      q = p;
      for (int i = 0; i < after; ++i) clearedCells.insert(q = GetNeighbour(axis[1], q));
    }
  }
  BotMove move;
  if (runs == 0) return move;
  const int goalType = board.GetLevel().goalType;
  CellPointSet beside;
  for (const CellPoint& p : clearedCells) {
    ++move.cleared;
    if (const CChipHolder chip = board.GetChipAt(p)) move.cleared += kBlastCells[std::clamp(chip->GetBonusType(), 0, 4)];
    move.progress += SubstrateWorth(goalType, SubstrateAt(board, p));
    for (int direction : kNeighbourOrder) beside.insert(GetNeighbour(direction, p));
  }
  for (const CellPoint& p : beside) {
    if (clearedCells.count(p)) continue;
    const int type = board.GetChipKindAt(p.x, p.y);
    // A letter beside an emptied cell is collected.
    if (goalType == GOAL_COLLECT_WORD && type == CHIP_LETTER) move.progress += 2;
  }
  // Artefacts brought nearer their pockets, segmental halves nearer their lines; a pocket emptied for them.
  move.progress += 3 * (distanceBefore - GoalDistance(board, clearedCells));
  if (goalType == GOAL_PUT_DOWN_ARTEFACTS)
    for (const SSpecialCell& special : board.GetLevel().specialCells)
      if (special.kind == BLOCK_POCKET && clearedCells.count(CellPoint{special.row, special.col})) move.progress += 2;
  if (goalType == GOAL_MAKE_COMBOS) move.progress += runs - 1;
  return move;
}

std::vector<BotMove> BotMoveChooser::PossibleMoves(CGameField& board) {
  std::vector<BotMove> moves;
  const int distance = GoalDistance(board, {});
  // Each pair once: towards the right and the three neighbours of the row below.
  static constexpr int kForward[3] = {DIR_RIGHT, DIR_DOWN_LEFT, DIR_DOWN_RIGHT};
  for (int r = 0; r < board.GetRowCount(); ++r)
    for (int c = 0; c < board.GetColumnCount(); ++c) {
      const CellPoint a{r, c};
      if (!IsPlayable(board, a)) continue;
      for (int direction : kForward) {
        const CellPoint b = GetNeighbour(direction, a);
        if (!board.IsInside(b) || !IsPlayable(board, b)) continue;
        // The board's own test, on the grid swapped and put back as it does.
        board.SwapChips(a, b);
        BotMove move = Weigh(board, {a, b}, distance);
        board.SwapChips(a, b);
        if (move.cleared == 0) continue;
        move.a = a;
        move.b = b;
        moves.push_back(move);
      }
    }
  return moves;
}

std::optional<BotMove> BotMoveChooser::Best(CGameField& board) {
  std::optional<BotMove> best;
  for (const BotMove& move : PossibleMoves(board))
    if (!best || std::tie(move.progress, move.cleared) > std::tie(best->progress, best->cleared)) best = move;
  return best;
}

CellPoint BotMoveChooser::WhirlwindCentre(CGameField& board) {
  CellPoint best{-1, -1};
  const int distance = GoalDistance(board, {});
  std::tuple<int, int, int> bestKey{-1, -1, -1};
  for (int r = 0; r < board.GetRowCount(); ++r)
    for (int c = 0; c < board.GetColumnCount(); ++c) {
      const CellPoint centre{r, c};
      if (!board.GetCellAt(centre)) continue;
      // The ring the turn moves: fully frozen chips crack free where they stand.
      std::vector<CellPoint> ring;
      for (const CellPoint& p : CBeforeWhirlWindGameFieldState::CollectRing(board, centre))
        if (board.GetChipAt(p)->GetDecorationLevel(DECOR_ICE) != 3) ring.push_back(p);
      const int n = static_cast<int>(ring.size());
      if (n < 2) continue;
      // Turned as the whirlwind turns the grid, weighed, and turned back.
      for (int i = n - 1; i >= 1; --i) board.SwapChips(ring[i], ring[i - 1]);
      const BotMove turn = Weigh(board, ring, distance);
      for (int i = 1; i <= n - 1; ++i) board.SwapChips(ring[i], ring[i - 1]);
      const std::tuple<int, int, int> key{turn.progress, turn.cleared, n};
      if (key > bestKey) {
        bestKey = key;
        best = centre;
      }
    }
  return best;
}
