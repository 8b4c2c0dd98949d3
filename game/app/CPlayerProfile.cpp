// The profile's defaults and its record in the players block of the settings file.
#include "game/app/CPlayerProfile.h"

#include "game/field/CByteReader.h"
#include "game/field/CByteWriter.h"

#include <algorithm>

namespace {

// A saved board is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxSavedLevel = 1 << 20;

} // namespace

// The hints start as still to be shown and the progress as none; PROFILE_SPARE is the one counter
// that starts at 1. The tutorial hints get their full length here, which Write depends on, as it
// stores no count for them.
void CPlayerProfile::Reset() {
  std::fill(std::begin(counters), std::end(counters), 0);
  counters[PROFILE_SPARE] = 1;
  noLevelInProgress = true;
  gameCompleted = false;
  mainMenuHintPending = true;
  std::fill(std::begin(artefacts), std::end(artefacts), false);
  tutorialHints.assign(kTutorialHintCount, true);
  std::fill(std::begin(bonusHints), std::end(bonusHints), true);
  comboHint = true;
  whirlwindHint = true;
}

// The order is the format: apart from the last string there is nothing but fixed fields without
// tags, so a change here needs the same change in Read and in the minimum record size of
// CPlayerManager.
void CPlayerProfile::Write(CByteWriter& out) const {
  for (int c : counters) out.WriteInt32(c);
  out.WriteBool(noLevelInProgress);
  out.WriteBool(gameCompleted);
  out.WriteBool(mainMenuHintPending);
  for (bool a : artefacts) out.WriteBool(a);
  for (bool h : tutorialHints) out.WriteBool(h);
  for (bool h : bonusHints) out.WriteBool(h);
  out.WriteBool(comboHint);
  out.WriteBool(whirlwindHint);
  out.WriteString(savedLevel);
}

// Single reads are not checked; the reader's Ok at the end answers for them all. On false the
// profile may be half filled, so ReadBlock reads into a temporary one.
bool CPlayerProfile::Read(CByteReader& in) {
  for (int& c : counters) in.ReadInt32(c);
  // Keeps a damaged file from giving a level far outside the table: -5 becomes 0, and anything too
  // large becomes the last level.
  counters[PROFILE_LEVEL] = std::clamp(counters[PROFILE_LEVEL], 0, int(kLastLevelNumber));
  counters[PROFILE_STAGES] = std::clamp(counters[PROFILE_STAGES], 0, int(kMaxStages));
  in.ReadBool(noLevelInProgress);
  in.ReadBool(gameCompleted);
  in.ReadBool(mainMenuHintPending);
  for (bool& a : artefacts) in.ReadBool(a);
  tutorialHints.assign(kTutorialHintCount, true);
  for (std::size_t i = 0; i < tutorialHints.size(); ++i) {
    bool h = true;
    in.ReadBool(h);
    tutorialHints[i] = h;
  }
  for (bool& h : bonusHints) in.ReadBool(h);
  in.ReadBool(comboHint);
  in.ReadBool(whirlwindHint);
  savedLevel.clear();
  in.ReadString(savedLevel, kMaxSavedLevel);
  return in.Ok();
}
