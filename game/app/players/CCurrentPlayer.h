// The board's view of the current player: the player store's current profile behind the board's interface.
#pragma once

#include "game/field/common/IFieldPlayer.h"

class CCurrentPlayer : public IFieldPlayer {
public:
  // The one adapter; install it with CGameField::SetPlayer.
  static CCurrentPlayer& Instance();

  int GetCounter(int index) override;
  void SetCounter(int index, int value) override;
  void SetNoLevelInProgress(bool none) override;
  int GetLevelInStage() override;
};
