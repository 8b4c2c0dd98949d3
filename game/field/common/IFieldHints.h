// What the board asks of the tutorial and bonus hints; the game application's hint walker implements it.
#pragma once

#include "core/object/CRefCount.h"
#include "core/object/TPoint.h"

#include <vector>

class IFieldHints : public KW::CRefCount {
public:
  // A forced tutorial move restricts the player to its two cells.
  virtual bool IsCellAllowed(const KW::TPoint<int>& cell) = 0;
  virtual bool HasForcedMove() = 0;
  // The cells of the forced move, none without one.
  virtual std::vector<KW::TPoint<int>> GetForcedCells() = 0;
  virtual void ShowTutorialHint() = 0;
  // True when the hint opened its screen now (once per player).
  virtual bool ShowComboHint() = 0;
  // True when the whirlwind hint opened its screen now (once per player).
  virtual bool ShowWhirlwindHint() = 0;
  // True when the hint for that bonus was still due for the player.
  virtual bool ShowNewBonusHint(int bonusType, const KW::TPoint<int>& cell) = 0;
  // The tutorial hint shown now (31 for none), kept in a saved level in progress.
  virtual int GetTutorialHintIndex() = 0;
  virtual void SetTutorialHintIndex(int index) = 0;
  // A move was made, or the level starts again.
  virtual void Reset() = 0;
};
