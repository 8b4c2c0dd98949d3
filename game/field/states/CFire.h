// A flame that leaves an exploded fire chip and travels along the line's axis, one cell per 170 ms, to the edge.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/object/THolder.h"
#include "game/field/common/FieldPoints.h"

#include <array>
#include <unordered_map>
#include <vector>

class CGameField;

class CFire : public KW::CRefCount {
public:
  static KW::THolder<CFire> Create(const CellPoint& start, CGameField* board);
  ~CFire() override;

  void Start();
  void Update(float dt);
  // Reaches every remaining cell at once.
  void Complete();
  // Empties every cell of the path that holds a negative chip; the chips finish their explosions off the board.
  void ClearNegativeChips();
  bool IsDone() const { return current >= path.size(); }

  std::vector<CellPoint> path;

private:
  CFire(const CellPoint& start, CGameField* board) : startCell(start), field(board) {}
  void Finish();

  KW::CAnimationHandle sprite;
  CellPoint startCell;
  CGameField* field;
  std::size_t current = 0;
  KW::TPoint<float> position;
  KW::TPoint<float> velocity;
  float stepTime = 170.f;
  float elapsed = 0.f;
};

using CFireHolder = KW::THolder<CFire>;
// From a fire chip's cell to its two flames.
using CFireMap = std::unordered_map<CellPoint, std::array<CFireHolder, 2>, CellPointHash>;
