// The board states' shared members, the current-board lookup and the id record of a saved level.
#include "game/field/states/CBaseGameFieldState.h"

#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/level/SavedLevelRecord.h"
#include "platform/hgeHandle.h"

// Gives the states their input devices, geometry and board pointer, and writes the id that opens a
// saved state.
CBaseGameFieldState::CBaseGameFieldState()
    : mouse(KW::GetMouse()), keyset(KW::GetKeyset()), geometry(&CFieldGeometry::Instance()) {}

CGameField& CBaseGameFieldState::TakeCurrentBoard() {
  // Without a current board the pointer from Enter is kept; one of the two must exist before the
  // dereference.
  if (CGameField* current = CGameField::GetCurrent()) field = current;
  return *field;
}

// Consumes nothing, not even the id that Write puts out.
void CBaseGameFieldState::Read(KW::CInputStream&) {}

void CBaseGameFieldState::Write(KW::COutputStream& out) { SavedLevel::PutInt(out, GetId()); }

void CBaseGameFieldState::WriteWithLog(KW::COutputStream& out, const char* className) {
  hgeHandle hge;
  if (hge) hge->System_Log("%s::Write", className);
  CBaseGameFieldState::Write(out);
}
