// A light effect that sweeps over the board while it waits for a move.
#pragma once

#include "core/object/CRefCount.h"

class CGameField;

class CBaseGlare : public KW::CRefCount {
public:
  virtual void Init(CGameField& board) = 0;
  virtual bool IsFinished() = 0;
  virtual void Update(float dt) = 0;
};
