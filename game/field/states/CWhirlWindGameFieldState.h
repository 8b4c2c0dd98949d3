// A whirlwind turns its ring: each chip flies one place on around the centre, then the board falls as after a move.
#pragma once

#include "game/field/board/CGameField.h"
#include "game/field/states/CBaseGameFieldState.h"

#include <vector>

class CWhirlWindGameFieldState : public CBaseGameFieldState {
public:
  static CFieldStateHolder Create(const std::vector<CellPoint>& ring, const CellPoint& centre);
  // Made so by the saved-level reader, which resumes at the fall.
  CWhirlWindGameFieldState() = default;

  int GetId() override { return STATE_WHIRLWIND; }
  void Enter(CGameField& board) override;
  void Update(const float& dt) override;
  void Read(KW::CInputStream&) override { TakeCurrentBoard().GoToFallDownChips(); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CWhirlWindGameFieldState"); }

  const std::vector<CellPoint>& GetRing() const { return ring; }

private:
  CWhirlWindGameFieldState(const std::vector<CellPoint>& cells, const CellPoint& at) : ring(cells), centre(at) {}

  // The flight of the chip from ring cell m to the next one.
  void Fly(CGameField& board, std::size_t m, const KW::TPoint<float>& c);

  std::vector<CellPoint> ring;
  CellPoint centre{-1, -1};
  float remaining = 500.f;
};

// A spline through the points over the fly object's whole duration, set as its position strategy.
void MakeWhirlSpline(CFlyObject& fly, const std::vector<KW::TPoint<float>>& points);
