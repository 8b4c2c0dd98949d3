// The explosion of every line on the board: runs, a bonus for a large move, points, bonus blasts, then the fall.
#pragma once

#include "game/field/chips/CBaseChip.h"
#include "game/field/common/FieldPoints.h"
#include "game/field/states/CBaseGameFieldState.h"

#include <list>
#include <vector>

class CContinueExplodeGameFieldState : public CBaseGameFieldState {
public:
  CContinueExplodeGameFieldState();

  int GetId() override { return STATE_CONTINUE_EXPLODE; }
  void Enter(CGameField& board) override;
  void PrepareSave() override;
  void Read(KW::CInputStream& in) override;
  void Update(const float& dt) override;
  void Write(KW::COutputStream& out) override;

  // Finds every run of three or more in the lines of the three axes and marks the axes of its chips.
  void ScanLines();
  void ScanLine(const CellPoint& start, int direction);
  // Counts the runs found for the move and its combos; each run of an explosion step is counted once.
  void CountRuns();
  void Explode();
  void Finish();

  const CellPointSet& GetMatchSet() const { return matchSet; }
  int GetBonusRunSize() const { return bonusRunSize; }
  float GetPreDelay() const { return preDelay; }
  float GetPostDelay() const { return postDelay; }
  bool IsHintPending() const { return hintPending; }
  const CellPoint& GetNewBonusCell() const { return newBonusCell; }

protected:
  // Reads the hint flag and the bonus cell; true when the interrupted explosion resumes.
  bool ReadHint(KW::CInputStream& in);

  CellPointSet matchSet;

private:
  struct Run {
    std::vector<CellPoint> cells;
    int direction;
  };

  void RegisterRun(const Run& run);
  void CreateBonus();
  bool ExplodeBonuses();
  void HexBlast(const CellPoint& bonus);
  void LineBlast(const CellPoint& bonus, int bonusType);
  void XLinesBlast(const CellPoint& bonus, int bonusType);
  // Destroys the chip of a target cell; true when it was destroyed (or collected).
  bool ExplodeCellByBonus(const CellPoint& target, int distance);
  void StartBonusExplosion(const CellPoint& bonus);
  void CleanStone(const CellPoint& cell, const CChipHolder& chip);

  std::vector<Run> runs; // of the last scan
  std::vector<CellPoint> matchedCells;
  std::list<CellPoint> blastedCells;
  std::list<CChipHolder> explodedChips;
  float preDelay = 0.f;
  float postDelay = 0.f;
  float blastStep = 0.f;
  int bonusRunSize = 0;
  bool hintPending = false;
  CellPoint newBonusCell{-1, -1};
  bool finished = false; // the exploded chips went to the board
};
