// The level goal: it counts what the board reports, deals every new chip, keeps the score and judges the goal.
#pragma once

#include "core/curves/ICurve.h"
#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/common/FieldPoints.h"
#include "game/field/goals/CWeightedBag.h"
#include "game/field/level/CLevelDescription.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

class CGameField;

enum : int {
  GOAL_EXPLODE_CHIPS = 0,
  GOAL_COLLECT_WORD = 1,
  GOAL_EXPLODE_SILVER = 2,
  GOAL_EXPLODE_GOLD = 3,
  GOAL_PUT_DOWN_ARTEFACTS = 4,
  GOAL_MAKE_COMBOS = 5,
  GOAL_COLLECT_SEGMENTAL = 6,
  GOAL_CLEAN_STONES = 7,
};

class CBaseGameStrategy : public KW::CRefCount {
public:
  // The goal of the level's goal type; empty for a type outside 0-7.
  static KW::THolder<CBaseGameStrategy> Create(const CLevelDescription& level, CGameField* field);

  CBaseGameStrategy(CGameField* field, const CLevelDescription* level);

  virtual void OnStoneCleaned(const CellPoint& cell);
  virtual void OnSegmentalCollected(const CellPoint& cell);
  virtual void OnLetterTaken(int position, wchar_t character, const CellPoint& cell);
  virtual void OnChipFromMarble(const CellPoint& cell);
  virtual void OnChipFromGold(const CellPoint& cell);
  virtual void OnChipFromSilver(const CellPoint& cell);
  virtual CChipHolder NextLetterChip(wchar_t character);
  virtual CChipHolder NextArtifactChip();
  virtual CChipHolder NextNegativeChip();
  virtual CChipHolder NextChip();
  // How far the goal has come; not clamped, and 0 when the goal has nothing to divide by.
  virtual float GetProgress() = 0;
  virtual bool IsNoMoveLeft();
  virtual bool IsGoalReached() = 0;
  virtual void OnCombo(const CellPoint& cell);
  virtual void OnArtifactPutDown(const CellPoint& cell);

  // A chip of a type in its idle look: 1-16 simple, 17 negative, 19-24 segmental, 25 artefact; else empty.
  CChipHolder CreateChip(int type, bool silent);
  CChipHolder CreateLetterChip(int position, wchar_t character);
  // A letter position still in the bag and its character; {-1, 0} when none is left.
  std::pair<int, wchar_t> DrawLetter();
  void AllowNegativeChip();
  void PlaceSegmentalChips();
  void UpdateGates();
  void FadeInChip(const CChipHolder& chip);
  void LaunchParabolaTrain(const CellPoint& cell);
  void LaunchSplineTrain(const CellPoint& cell);
  void Update(float dt);
  void AddResultsToPlayer();
  // The goal's record in a saved level in progress. False from Read means the record was short, or written for
  // a word of another length.
  void Write(KW::COutputStream& out);
  bool Read(KW::CInputStream& in);
  // Whether the counters read are what this level can hold after that many moves.
  bool FitsLevel(int movesMade) const;
  // Adds the pending points to the level score.
  void FoldPendingPoints();
  // Ratio of two counts as the goals report it; 0 when there is nothing to divide by.
  static float Ratio(int numerator, int denominator);
  int CountLettersTaken() const;
  // A train is flying to the combo meter.
  bool HasSplineTrains() const { return !splineTrains.empty(); }

  int segmentalCollected = 0;
  int chipsFromMarble = 0;
  int chipsFromGold = 0;
  int chipsFromSilver = 0;
  int stonesBroken = 0;
  int negativesDestroyed = 0;
  int frozenDestroyed = 0;
  std::wstring word;
  std::vector<bool> lettersTaken;
  CWeightedBag letterBag;
  int combosMade = 0;
  int goldShots = 0;
  int silverShots = 0;
  int artefactsPutDown = 0;
  bool noMoveLeft = false;
  int goalCount = 0;
  CWeightedBag chipBag;
  int savedValue = 0;
  int pairsLeft[3][2] = {};
  int artefactsInPlay = 0;
  int negativesCreated = 0;
  int stonesAtStart = 0;
  int pendingPoints = 0;
  int pendingExtraPoints = 0;
  int levelScore = 0;
  bool letterDue = true;
  bool artefactDue = true;
  bool fireDue = true;

protected:
  // The counted events whose goal sends a train to the progress bar, by their slot.
  enum : int {
    SLOT_STONE_CLEANED = 3,
    SLOT_SEGMENTAL = 4,
    SLOT_LETTER = 5,
    SLOT_MARBLE = 6,
    SLOT_GOLD = 7,
    SLOT_SILVER = 8,
    SLOT_COMBO = 16,
    SLOT_ARTEFACT = 17,
  };
  static constexpr int TrainOn(int slot) { return 1 << slot; }
  void TrainIfCounted(int slot, const CellPoint& cell);

  void OnParabolaTrainArrived(KW::THolder<KW::ICurve> curve);
  void OnSplineTrainArrived(KW::THolder<KW::ICurve> curve);

  CGameField* field;
  const CLevelDescription* level;
  int trainSlots = 0;
  std::list<KW::THolder<KW::ICurve>> parabolaTrains;
  std::list<KW::THolder<KW::ICurve>> splineTrains;
};

using CStrategyHolder = KW::THolder<CBaseGameStrategy>;
