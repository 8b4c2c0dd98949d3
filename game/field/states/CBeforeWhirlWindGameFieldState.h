// Aiming a whirlwind: a cursor follows the mouse and the ring of chips around the cell under it is selected.
#pragma once

#include "game/field/board/CGameField.h"
#include "game/field/states/CBaseGameFieldState.h"

#include <vector>

class CBeforeWhirlWindGameFieldState : public CBaseGameFieldState {
public:
  int GetId() override { return STATE_BEFORE_WHIRLWIND; }
  void Enter(CGameField& board) override;
  void Update(const float& dt) override;
  // The charge goes back; the saved level resumes waiting for a move.
  void PrepareSave() override;
  void Interrupt() override { Cancel(); }
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToIdle(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CBeforeWhirlWindGameFieldState"); }
  // Gives the charge back and returns to waiting for a move (the cancel key, or the in-game menu opening).
  void Cancel();

  // The cells that would turn around a centre, in the order the point set gives them.
  static std::vector<CellPoint> CollectRing(CGameField& board, const CellPoint& centre);
  static bool IsRotatableNeighbour(CGameField& board, const CellPoint& cell, CBaseChip& chip);
  // A ring chip the aiming had selected goes back to waiting.
  static void ReturnToIdle(CGameField& board, const std::vector<CellPoint>& cells);

  const std::vector<CellPoint>& GetRing() const { return ring; }
  const CellPoint& GetCentre() const { return centre; }
  float GetCursorScale() const { return cursorScale; }

private:
  std::vector<CellPoint> ring;
  CellPoint centre{-1, -1};
  float cursorScale = 1.f;
  float cursorScaleSpeed = 0.001f;
  bool chargeTaken = false;
};

// Folds the current move's combos into the pending ones (the whirlwind turn closes the move's count).
void CloseMoveCombos(CGameField& board);
