// The tutorial walker of one board: opens each step's explanation, draws the arrows of a step's forced move and
// lets only its two cells be selected, and opens the one-time pictures of the bonuses, the combo and the
// whirlwind; every hint clears the current player's flag as it shows.
#pragma once

#include "core/animation/IAnimation.h"
#include "engine/screens/IScreen.h"
#include "game/field/common/IFieldHints.h"

#include <vector>

class CGameField;
struct CTutorialHintRecord;

class CHintStrategy : public IFieldHints {
public:
  // The walker of that board, with the current player's flags copied into the tables.
  static KW::THolder<CHintStrategy> Create(CGameField& board);

  explicit CHintStrategy(CGameField& board);
  ~CHintStrategy() override;

  bool IsCellAllowed(const KW::TPoint<int>& cell) override;
  bool HasForcedMove() override { return forcedCells.size() >= 2; }
  void ShowTutorialHint() override;
  bool ShowComboHint() override;
  bool ShowNewBonusHint(int bonusLevel, const KW::TPoint<int>& cell) override;
  void Reset() override;
  // True when the whirlwind's picture opened now; otherwise the board offers the whirlwind button.
  bool ShowWhirlwindHint() override;
  std::vector<KW::TPoint<int>> GetForcedCells() override { return forcedCells; }
  int GetTutorialHintIndex() override { return currentHint; }
  // A level in progress restored with that step's arrows showing: the step shows once more.
  void SetTutorialHintIndex(int index) override;

  void OnHintScreenClosed(KW::THolder<KW::IScreen> screen);

  const KW::CAnimationHandle& GetPicture(int which) const { return which == 0 ? picture1 : picture2; }

private:
  // The step's forced move can be made on the board as it stands: two movable neighbours whose swap makes a line.
  bool CanBeMade(const CTutorialHintRecord& step);
  void ClearPictures();
  // The one-time picture of the combo or the whirlwind, only over the running level.
  bool ShowOnce(bool& flag, const char* layout);
  void StopWaiting();

  CGameField& board;
  KW::CAnimationHandle picture1, picture2;
  std::vector<KW::TPoint<int>> forcedCells;
  int currentHint;
  // The explanation whose close opens the board again.
  KW::THolder<KW::IScreen> waitingFor;
};
