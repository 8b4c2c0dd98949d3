// The board of one level: the grid, the selection and moves, the turn's bookkeeping, the goal and the state.
#pragma once

#include "core/drawables/ITextSprite.h"
#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/chips/CCell.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/FieldPoints.h"
#include "game/field/common/IFieldBoard.h"
#include "game/field/common/IFieldHints.h"
#include "game/field/common/IWordScroll.h"
#include "game/field/level/CLevelDescription.h"
#include "game/field/moves/CFlyObject.h"

#include <functional>
#include <list>
#include <vector>

class CBaseGameFieldState;
class CBaseGameStrategy;
class IFieldPlayer;

class CGameField : public IFieldBoard {
public:
  using ChipPredicate = std::function<bool(CGameField&, const CellPoint&, CBaseChip&)>;

  CGameField();
  ~CGameField();
  CGameField(const CGameField&) = delete;
  CGameField& operator=(const CGameField&) = delete;

  // The one board of the running level, or null.
  static CGameField* GetCurrent();
  static void SetScene(const KW::THolder<KW::IScene>& scene);
  static KW::THolder<KW::IScene> GetScene();
  // The player record the board reads and adds to: the installed one, else a record of the board's own.
  static IFieldPlayer& GetPlayer();
  static void SetPlayer(IFieldPlayer* player);

  // Grid access.
  KW::THolder<CCell> GetCellAt(const CellPoint& cell) override;
  CChipHolder GetChipAt(const CellPoint& cell);
  CChipHolder GetChipAt(int row, int col) { return GetChipAt(CellPoint{row, col}); }
  int GetChipKindAt(int row, int col);
  void SwapChips(const CellPoint& a, const CellPoint& b);
  bool IsInside(const CellPoint& cell) const;
  int GetRowCount() const { return static_cast<int>(grid.size()); }
  // The length of row 0, which the scans and sweeps take as the width of every row.
  int GetColumnCount() const { return grid.empty() ? 0 : static_cast<int>(grid[0].size()); }
  // Puts a cell into the grid (the fill and a restore build the board this way); false outside the grid.
  bool SetCellAt(const CellPoint& cell, const KW::THolder<CCell>& holder);
  void AddFlyObject(const KW::THolder<CFlyObject>& fly) override;
  KW::THolder<CBaseGameFieldState> GetState() const;
  KW::THolder<CBaseGameStrategy> GetStrategy() const;
  void SetStrategy(const KW::THolder<CBaseGameStrategy>& goal);
  void SetHints(const KW::THolder<IFieldHints>& walker) { hints = walker; }
  IFieldHints* GetHints() const { return hints.Get(); }
  void SetWordScroll(const KW::THolder<IWordScroll>& scroll) { wordScroll = scroll; }

  // Life of a level.
  // The in-game screen's layout root: score, whirlwind number, combo eye, whirlwind button and gem light.
  void AttachHud(const KW::CAnimationHandle& root);
  bool LoadLevel();
  // Makes the grid of the level's shape and its goal, as a loaded level does (also for a level built in place).
  bool UseLevel(const CLevelDescription& description, int number);
  void StartLevel();
  void Reset(bool playSound);
  void ReleaseScreen();
  // The level in progress as bytes, and back into a board whose level was just loaded (its grid still empty).
  void Write(KW::COutputStream& out);
  // False when the buffer ends before the board's flags, or holds counters beyond what the level can hold: the
  // board is then only partly restored, and the level must start afresh.
  bool Read(KW::CInputStream& in);
  // The two halves of Read: the board as it was saved (cells, chips and their pictures, counters, the goal,
  // flags), then the saved state, made without Enter, which reads the rest of its record and resumes. A
  // board between the two has no state of its own yet.
  bool ReadBoard(KW::CInputStream& in);
  void ResumeState(KW::CInputStream& in, bool withStateId);
  // Whether the board's counters just read are what the level can hold.
  bool SavedCountersFit() const;
  // A state of a saved id, made without Enter; a fill state for an id the game never writes.
  static KW::THolder<CBaseGameFieldState> CreateStateForId(int id);
  void UpdateScore();
  void UpdateProgress();
  void UpdateWhirlWindMeter();

  // States.
  void SetState(const KW::THolder<CBaseGameFieldState>& next);
  void GoToIdle();
  void GoToSegmentalActive();
  void GoToExplode();
  void GoToContinueExplode();
  void GoToFallDownChips();
  void GoToFireBurn();
  void GoToWaitFreez();
  void GoToBeforeWhirlWind();
  void GoToHide();

  // One frame of dt ms: goal, chips and fly objects, the player's selection, the selected chips, the state.
  void Update(float dt);
  bool IsLevelWon();
  bool IsNoMoreMoves();
  void OnLevelWon();
  void OnNoMoreMoves();
  // The level's gem drops into the progress bar; it sparkles from then on.
  void ShowLevelGem();
  // The gem flies from the progress bar to the statistic screen's gem place; the listener hears its arrival
  // after the board. Nothing happens without a target.
  void FlyGemToStatistic(const KW::IAnimation::ParentHandle& target,
                         const KW::THolder<CFlyObjectFinishDelegate>& listener = {});
  void OnGemArrived(CFlyObjectHolder fly);
  void OnFillWaveArrived(CFlyObjectHolder fly);
  const KW::CAnimationHandle& GetLevelGem() const { return levelGem; }

  // Selection and moves.
  void SelectCell(const CellPoint& cell);
  void ClearSelection();
  void DoMove();
  void DoFalseMove();
  bool IsNeighbourOfSelected(const CellPoint& cell) const;
  // The player may pick the chip of this cell for a swap: it can move and its cell holds no pocket or gate.
  bool IsSelectable(const CellPoint& cell);
  template <class Container> void RemoveFromSelected(const Container& container);

  // Lines.
  bool FormsLine(int colour, const CellPoint& cell);
  int CountSameColour(const CellPoint& cell, int direction, int colour);

  // Combos.
  void RegisterCombo(const std::vector<CellPoint>& run);
  void UpdateComboMeter();
  // The combo bar shows the meter and the pending combos.
  void ShowComboMeter();
  void UpdateComboTimeOut();
  void ShootComboMeter();
  void OnComboShotArrived(CFlyObjectHolder fly);

  // Substrates and removed chips.
  void CountCellHit(const CellPoint& cell, float delay);
  void CollectSubstrate(const CellPoint& cell, int kind, float delay);

  // Ice.
  bool SpreadIce();
  void SpreadIceFrom(CellPointSet set, CellPointSet& toFreeze, CellPointSet& toThicken);
  void CollectNeighbours(const CellPoint& point, CellPointSet& set, const ChipPredicate& predicate);
  void CollectFrozenNeighbours(const CellPoint& point, CellPointSet& set, const CellPointSet& visited);
  void FreezeChipAt(const CellPoint& point);
  void RaiseIceAt(const CellPoint& point);
  static bool IsFreezableChip(CGameField& board, const CellPoint& cell, CBaseChip& chip);
  static bool IsPartlyFrozenChip(CGameField& board, const CellPoint& cell, CBaseChip& chip);
  static bool IsFrozenChip(CGameField& board, const CellPoint& cell, CBaseChip& chip);

  // Bonus blasts and chips leaving the board.
  void PlayBonusBlast(const CellPoint& from, const CellPoint& to, int bonusType);
  void CollectLetter(const CellPoint& cell, int k);
  void OnLetterArrived(CFlyObjectHolder fly);
  void HitChipBySegment(const CellPoint& cell) override;
  void BurnChipAt(const CellPoint& cell);
  void FireReachesCell(const CellPoint& cell);
  void PutAmuletsInPockets();
  void OnFlyObjectDone(CFlyObjectHolder fly);
  void AddAnimatingChip(const CChipHolder& chip) { animatingChips.push_back(chip); }

  // The bars of the HUD by their target values; the in-game screen shows them.
  float GetProgressValue() const { return progressValue; }
  float GetComboBarValue() const { return comboBarValue; }
  float GetWhirlwindBarValue() const { return whirlwindBarValue; }
  // The score the HUD shows: the player's total and this level's score.
  int GetShownScore() const { return shownScore; }
  // The whirlwind number the HUD shows (charge / 10); blank below 1.
  int GetShownWhirlwinds() const { return whirlwindShown; }
  const std::list<CChipHolder>& GetAnimatingChips() const { return animatingChips; }
  const std::list<CFlyObjectHolder>& GetFlyObjects() const { return flyObjects; }
  const CLevelDescription& GetLevel() const { return level; }
  // The whirlwind prompt the idle state shows when no move is left.
  const KW::CAnimationHandle& GetWhirlwindButton() const { return whirlwindButton; }

  std::vector<CellPoint> selection;
  bool moveMade = false;
  bool selectionSettled = true;
  int cascadeLevel = 0;
  std::vector<CellPoint> movedCells;
  bool movedCellPending[2] = {false, false};
  bool fireBurned = false;
  int movesMade = 0;
  int combosPending = 0;
  int combosThisMove = 0;
  int comboMeter = 0;
  static constexpr int kComboMeterMax = 13;
  float comboWindow = 0.f;
  bool segmentalRemoved = false;
  bool inputAllowed = false;
  bool comboEyeOpen = false;
  int whirlwindCharge = 0;
  int levelNumber = -1;
  KW::CAnimationHandle comboEye;
  KW::CAnimationHandle whirlwindCursor; // the aiming cursor, kept until the turn's fade ends

private:
  void ReturnToIdle(const CellPoint& cell);
  void UpdateSelectedChips(float dt);
  void SettleSwapForSave();
  void WritePlace(KW::COutputStream& out, const CellPoint& p);
  void ReadPlace(KW::CInputStream& in, const CellPoint& p);
  bool ReadCounters(KW::CInputStream& in);
  void HandleMouse();
  void UpdateGemSparkle(float dt);
  static void LogRemovedFromSelected();

  std::vector<std::vector<KW::THolder<CCell>>> grid;
  CLevelDescription level;
  KW::THolder<CBaseGameStrategy> strategy;
  std::list<CChipHolder> animatingChips;
  CFieldGeometry* geometry;
  std::list<CFlyObjectHolder> flyObjects;
  KW::THolder<KW::CMouse> mouse;
  KW::THolder<KW::CKeyset> keyset;
  KW::THolder<CBaseGameFieldState> state;
  KW::THolder<IFieldHints> hints;
  KW::THolder<IWordScroll> wordScroll;
  KW::CAnimationHandle hudRoot;
  KW::TSmartIPtr<KW::ITextSprite, KW::IID_ITextSprite> whirlwindNumber;
  KW::CAnimationHandle whirlwindButton;
  KW::CAnimationHandle gemLighting;
  KW::CAnimationHandle levelGem;
  KW::CAnimationHandle gemTrail;
  float gemSparkleTimer = 0.f;
  float progressValue = 0.f;
  float comboBarValue = 0.f;
  float whirlwindBarValue = 0.f;
  int whirlwindShown = 0;
  int shownScore = 0;
};

template <class Container> void CGameField::RemoveFromSelected(const Container& container) {
  for (const CellPoint& selected : selection)
    for (const CellPoint& p : container)
      if (p == selected) {
        LogRemovedFromSelected();
        ClearSelection();
        selectionSettled = true;
        return;
      }
}
