// A segmental half travelling along its path of equally spaced cells, hitting each cell it reaches.
#pragma once

#include "game/field/moves/CBaseMoveChipStartegy.h"

#include <vector>

class IFieldBoard;

class CBetweenSegment : public CBaseMoveChipStartegy {
public:
  // Takes the current board and the "SegmentMoveTime" (ms per cell).
  static KW::THolder<CBetweenSegment> Create();
  // The path holds the half's own cell first. With a path of one cell and no stop the half covers half the way
  // to the target in one step.
  void Start(bool stop, const KW::TPoint<int>& target);
  void Update(const float& dt) override;

  std::vector<KW::TPoint<int>> path;

private:
  CBetweenSegment();

  std::size_t current = 0;
  IFieldBoard* board;
  KW::TPoint<float> velocity;
  float stepTime;
  float elapsed = 0.f;
  bool stop = false;
};
