// The level bot's choice of move: every swap the player could make that the board accepts, each weighed by the
// goal progress it promises and the cells it clears; and the centre of the best whirlwind turn.
#pragma once

#include "game/field/board/CGameField.h"
#include "tests/support/bot/BotMove.h"

#include <optional>
#include <vector>

class BotMoveChooser {
public:
  // Swaps of two neighbouring chips that the player can select (idle, movable, not in a pocket or gate, allowed by
  // the tutorial) and that make a line by the board's own test, in the order of the grid.
  static std::vector<BotMove> PossibleMoves(CGameField& board);
  // Most goal progress first, then most cells cleared; of equals the first found. None when no swap makes a line.
  static std::optional<BotMove> Best(CGameField& board);
  // The cell to turn a whirlwind around: the turn that makes the best lines by the same measure, else the
  // largest ring; {-1, -1} when no ring of two chips stands anywhere.
  static CellPoint WhirlwindCentre(CGameField& board);

private:
  // The lines through `cells` as the grid stands now, weighed for the level's goal; `distanceBefore` is the
  // goal distance before the swap.
  static BotMove Weigh(CGameField& board, const std::vector<CellPoint>& cells, int distanceBefore);
  // Once the `cleared` cells have let them fall: the artefacts' steps to their pockets, or the lines between
  // the halves of each segmental pair; 0 for the other goals.
  static int GoalDistance(CGameField& board, const CellPointSet& cleared);
  static bool IsPlayable(CGameField& board, const CellPoint& cell);
};
