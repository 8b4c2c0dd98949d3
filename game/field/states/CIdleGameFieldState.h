// The board waits for the player's move: it finds a possible move, hints at it, glints, spends and decays the
// combo meter and starts the whirlwind aiming. The move itself comes through the board's selection.
#pragma once

#include "core/drawables/IScene.h"
#include "game/field/board/CBaseGlare.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/common/FieldPoints.h"
#include "game/field/states/CBaseGameFieldState.h"

#include <vector>

class CIdleGameFieldState : public CBaseGameFieldState {
public:
  ~CIdleGameFieldState() override;

  int GetId() override { return STATE_IDLE; }
  void Enter(CGameField& board) override;
  void Read(KW::CInputStream& in) override;
  void Update(const float& dt) override;
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CIdleGameFieldState"); }

  // The two cells of the first swap found that makes a line; none when no move is left.
  void FindPossibleMoves(std::vector<CellPoint>& cells);
  bool TestWindow(const CellPoint& start, int direction, std::vector<CellPoint>& cells);
  void SpawnGlare();

  const std::vector<CellPoint>& GetPossibleMove() const { return possibleMove; }

private:
  void ShowHints();
  void HoverUnderMouse();
  void GiveCheatBonus();
  void SpendComboMeter(float dt);
  bool WhirlwindClicked();
  CellPoint CellUnderMouse() const;

  std::vector<CellPoint> possibleMove;
  float hintTimeOut = 0.f;
  float hintTimer = 0.f;
  float glareTimer = 0.f;
  KW::THolder<KW::IScene> scene;
  KW::THolder<CBaseGlare> glare;
  float hoverTimer = 0.f;
  std::vector<CChipHolder> hintedChips;
};
