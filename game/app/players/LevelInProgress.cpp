// The saved level's bytes: the board written into memory and read back from the player's record.
#include "game/app/players/LevelInProgress.h"

#include "core/io/CMemoryStream.h"
#include "game/field/board/CGameField.h"

bool WriteLevelInProgress(CGameField& field, std::string& bytes) {
  KW::CMemoryOutputStream out;
  field.Write(out);
  bytes.assign(out.bytes.begin(), out.bytes.end());
  return !bytes.empty();
}

bool ReadLevelInProgress(CGameField& field, const std::string& bytes) {
  if (bytes.empty()) return false;
  KW::CMemoryInputStream in(bytes.data(), bytes.size());
  // A string cut short or with bytes left over was not written for this level.
  return field.Read(in) && in.Position() == bytes.size();
}
