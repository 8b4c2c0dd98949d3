// At the start of a turn: the two halves of a segmental pair on one line travel to each other and are collected.
#pragma once

#include "game/field/board/CGameField.h"
#include "game/field/states/CBaseGameFieldState.h"

#include <list>

class CSegmentalActiveGameFieldState : public CBaseGameFieldState {
public:
  struct SegmentRecord {
    CellPoint first;
    CellPoint second;
    CellPoint firstEnd{-1, -1};
    CellPoint secondEnd{-1, -1};
    int kind = 0;
    int direction = DIR_RIGHT;
  };

  int GetId() override { return STATE_SEGMENTAL; }
  void Enter(CGameField& board) override;
  void Update(const float& dt) override;
  void Read(KW::CInputStream&) override { Enter(TakeCurrentBoard()); }
  void Write(KW::COutputStream& out) override { WriteWithLog(out, "CSegmentalActiveGameFieldState"); }

  void FindSegments();
  void ScanSegmentLine(const CellPoint& start, int direction, int kind);

  const std::list<SegmentRecord>& GetRecords() const { return records; }

private:
  bool IsCandidate(const CellPoint& p);
  // Lays the cells between the halves on the two movers' paths and starts them; false when neither can move.
  bool StartRecord(SegmentRecord& record);
  void CollectPair(const SegmentRecord& record);

  CellPointSet usedCells;
  std::list<SegmentRecord> records;
};
