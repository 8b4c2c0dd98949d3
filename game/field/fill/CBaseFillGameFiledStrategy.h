// The animations that bring a level's board onto the screen and take it away, built from the board's fly objects.
#pragma once

#include "core/object/CRefCount.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/common/FieldPoints.h"
#include "game/field/moves/CFlyObject.h"

class CGameField;

class CBaseFillGameFiledStrategy : public KW::CRefCount {
public:
  virtual bool IsDone() { return done; }
  virtual void Update(float dt) = 0;

protected:
  explicit CBaseFillGameFiledStrategy(CGameField& board, float firstWait) : field(&board), timer(firstWait) {}

  // On the first expiry of the timer everything is scheduled at once (Schedule sets the timer anew); on the
  // next, done.
  void UpdateSchedule(float dt);
  // The ring fills' schedule by default.
  virtual void Schedule() { ScheduleRings(); }
  void ScheduleRings();
  // For the ring fills: the fade of the centre cell's chip, and whether it also sounds the fill wave.
  virtual float CentreFadeTime() const { return 0.f; }
  virtual bool CentreSoundsWave() const { return false; }
  // For the ring fills: the fly object of a cell in ring k (from 1) that carries the cell's pictures.
  virtual CFlyObjectHolder MakeRingFly(int, const CellPoint&) { return CFlyObjectHolder(); }

  // Shows the chip on the current board's cell and fades it in.
  static void RevealChip(const CellPoint& cell, float fadeTime);
  // The chip's pictures fade from nothing to opaque in the given time; the fly object is handed to the board.
  static CFlyObjectHolder FadeInChip(CGameField& board, const CChipHolder& chip, float fadeTime);

  CGameField* field;
  float timer;
  CellPointSet visited;
  bool done = false;
};

// Adds every neighbour of the cell inside the grid's rows and row lengths that is not yet visited (directions
// 6, 5, 1, 9, 10, 2), whether or not a cell stands there.
void NextFillRing(CGameField& board, const CellPoint& cell, CellPointSet& ring, const CellPointSet& visited);
