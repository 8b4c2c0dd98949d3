// The base of the board's states: what the board calls each frame, on entry and around a saved level.
#pragma once

#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"
#include "core/object/THolder.h"

class CFieldGeometry;
class CGameField;

// State ids; the explosion after a move reports the continue-explode id and is saved under it.
enum : int {
  STATE_FILL = 0,
  STATE_IDLE = 1,
  STATE_SEGMENTAL = 2,
  STATE_CONTINUE_EXPLODE = 3,
  STATE_EXPLODE = 4,
  STATE_FIRE_ACTIVE = 5,
  STATE_WAIT_FREEZ = 6,
  STATE_FIRE_BURN = 7,
  STATE_FALL = 8,
  STATE_HIDE = 9,
  STATE_BEFORE_WHIRLWIND = 10,
  STATE_WHIRLWIND = 11,
};

class CBaseGameFieldState : public KW::CRefCount {
public:
  virtual int GetId() = 0;
  virtual void Enter(CGameField& board) { field = &board; }
  // Makes pending effects final before the board is written to a saved level.
  virtual void PrepareSave() {}
  // The in-game menu is opening over the board: a state that waits on the player gives way.
  virtual void Interrupt() {}
  // Resumes after a saved level was loaded; the state was made without Enter.
  virtual void Read(KW::CInputStream& in);
  virtual void Update(const float& dt) = 0;
  // The id as a 4-byte integer.
  virtual void Write(KW::COutputStream& out);

protected:
  CBaseGameFieldState();
  // The current board, for a state that was made by the loader.
  CGameField& TakeCurrentBoard();
  // The class's "::Write" line in the engine log, then the id.
  void WriteWithLog(KW::COutputStream& out, const char* className);

  KW::THolder<KW::CMouse> mouse;
  KW::THolder<KW::CKeyset> keyset;
  CFieldGeometry* geometry;
  CGameField* field = nullptr;
};

using CFieldStateHolder = KW::THolder<CBaseGameFieldState>;

// A new state of the class with one reference.
template <class State, class... Args> CFieldStateHolder MakeFieldState(Args&&... args) {
  return CFieldStateHolder(new State(std::forward<Args>(args)...));
}
