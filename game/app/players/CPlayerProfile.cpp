// The profile's defaults and its record in the players block of the settings file.
#include "game/app/players/CPlayerProfile.h"

#include "core/io/Encoding.h"
#include "game/field/level/CFieldReader.h"

#include <algorithm>

namespace {

// A saved board is a few kilobytes; anything near this is not one.
constexpr std::size_t kMaxSavedLevel = 1 << 20;

} // namespace

// The constructor relies on this to give the plain members their first values, as they have no
// initializers of their own. A field added to the class needs its default here as well.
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

// Read takes the fields in this same order, so the two must change together. The flags go out as
// one block of 3 + 7 + 31 + 4 + 2 = 47 bytes.
void CPlayerProfile::Write(KW::COutputStream& out) const {
  for (int c : counters) KW::WriteInt32(c, out);
  std::vector<unsigned char> flags = {noLevelInProgress, gameCompleted, mainMenuHintPending};
  flags.insert(flags.end(), std::begin(artefacts), std::end(artefacts));
  flags.insert(flags.end(), tutorialHints.begin(), tutorialHints.end());
  flags.insert(flags.end(), std::begin(bonusHints), std::end(bonusHints));
  flags.push_back(comboHint);
  flags.push_back(whirlwindHint);
  out.Write(flags.data(), static_cast<unsigned>(flags.size()));
  KW::WriteString(savedLevel, out);
}

bool CPlayerProfile::Read(CFieldReader& in) {
  // Single reads are not checked; in.Ok() at the end judges the whole record, so after a false
  // result the profile must not be used.
  for (int& c : counters) in.Int32(c);
  // A stored level of 200 becomes 81 and one of -3 becomes 0.
  counters[PROFILE_LEVEL] = std::clamp(counters[PROFILE_LEVEL], 0, int(kLastLevelNumber));
  counters[PROFILE_STAGES] = std::clamp(counters[PROFILE_STAGES], 0, int(kMaxStages));
  in.Bool(noLevelInProgress);
  in.Bool(gameCompleted);
  in.Bool(mainMenuHintPending);
  for (bool& a : artefacts) in.Bool(a);
  tutorialHints.assign(kTutorialHintCount, true);
  for (std::size_t i = 0; i < tutorialHints.size(); ++i) {
    // An element of vector<bool> cannot be bound to a bool reference, so each hint is read through
    // a local.
    bool h = true;
    in.Bool(h);
    tutorialHints[i] = h;
  }
  for (bool& h : bonusHints) in.Bool(h);
  in.Bool(comboHint);
  in.Bool(whirlwindHint);
  savedLevel.clear();
  in.String(savedLevel, kMaxSavedLevel);
  return in.Ok();
}
