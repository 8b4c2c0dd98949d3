// The player store's profiles, high-score table, stage lookups and its block of the settings file.
#include "game/app/players/CPlayerManager.h"

#include "core/input/CGameProperties.h"
#include "core/io/Encoding.h"
#include "game/field/level/CFieldReader.h"
#include "game/field/level/CLevelDescription.h"

#include <utility>

// Keeps the profiles in a map by name and the current player as a name that is looked up on each
// access. The stage lookups turn the profile's level counter into an index of the level table, and
// the score and artefact checks read the same counters. Write and Read must agree on the order of
// fields, and Read fills local copies before it touches the store.
CPlayerManager& CPlayerManager::Instance() {
  static CPlayerManager store;
  return store;
}

CPlayerManager::CPlayerManager() {
  const std::pair<const wchar_t*, int> defaults[kHighScoreCount] = {
      {L"MARIGOLD", 1000}, {L"TOM", 900}, {L"NELL", 800}, {L"BORIS", 700},
      {L"FINCH", 600},     {L"GUS", 500}, {L"OLAF", 400}, {L"BARNABAS", 300}};
  for (const auto& [name, score] : defaults) highScores.push_back({score, name});
}

CPlayerProfile& CPlayerManager::GetProfile(const std::wstring& name) { return players[name]; }

CPlayerProfile& CPlayerManager::GetCurrentProfile() {
  auto it = players.find(currentPlayer);
  if (it != players.end()) return it->second;
  // Changes made to this profile are lost on saving, because Write goes through the map only.
  if (players.empty()) return unsavedProfile;
  // The fallback sticks: the first name in map order becomes the current player for later high
  // scores and saves too.
  currentPlayer = players.begin()->first;
  return players.begin()->second;
}

void CPlayerManager::AddPlayer(const std::wstring& name) {
  if (!name.empty()) players.try_emplace(name);
}

// currentPlayer is left alone; if it named the erased profile, the next GetCurrentProfile moves it
// to the first one stored.
void CPlayerManager::RemovePlayer(const std::wstring& name) { players.erase(name); }

bool CPlayerManager::InsertHighScore() {
  const int score = GetCurrentProfile().counters[PROFILE_TOTAL_SCORE];
  for (auto it = highScores.begin(); it != highScores.end(); ++it) {
    // A tie goes to the newcomer: a total of 500 against the default table lands above the
    // existing 500, right after 600.
    if (it->score > score) continue;
    highScores.insert(it, {score, currentPlayer});
    // Drops the lowest entry, so the table keeps the eight rows that Read and Write count on.
    highScores.pop_back();
    KW::CGameProperties* vars = KW::CGameProperties::GetInstance();
    vars->SetInt("NewHighScore", score);
    (*vars)["NewHighScoreName"] = currentPlayer;
    return true;
  }
  return false;
}

// The counter is 1-based and the table 0-based: level 1 gives index 0 at offset 0 and -1 at offset
// -1, which GetStage answers with 0.
int CPlayerManager::LevelIndex(int offset) { return GetCurrentProfile().counters[PROFILE_LEVEL] + offset - 1; }

int CPlayerManager::GetStage(int offset) {
  const int index = LevelIndex(offset);
  const auto& table = CLevelDescription::LevelTable();
  if (index < 0) return 0;
  if (index >= static_cast<int>(table.size())) return CLevelDescription::kStageCount + 1;
  return table[index].stage;
}

int CPlayerManager::GetLevelInStage(int offset) {
  const int index = LevelIndex(offset);
  const auto& table = CLevelDescription::LevelTable();
  // Callers keep the index at 0 or above; a negative one reads as the first place rather than outside the table.
  if (index < 0 || index >= static_cast<int>(table.size())) return 1;
  return table[index].levelInStage;
}

int CPlayerManager::GetArtefactDue() {
  const CPlayerProfile& p = GetCurrentProfile();
  const int* c = p.counters;
  const bool met[CPlayerProfile::kArtefactCount] = {
      c[PROFILE_GOLD_CELLS] > 199, c[PROFILE_SILVER_CELLS] > 299, c[PROFILE_SEGMENTAL] > 49,
      c[PROFILE_NEGATIVES] > 19,   c[PROFILE_WORDS] > 5,          c[PROFILE_ARTEFACTS] > 59,
      c[PROFILE_TOTAL_SCORE] >= 50000};
  // The lowest index wins, and no flag is set here: when several thresholds are met, the same
  // artefact is reported until its flag in the profile is set.
  for (int i = 0; i < CPlayerProfile::kArtefactCount; ++i)
    if (!p.artefacts[i] && met[i]) return i;
  return -1;
}

void CPlayerManager::Write(KW::COutputStream& out) const {
  KW::WriteWString(currentPlayer, out);
  KW::WriteInt32(static_cast<int>(players.size()), out);
  for (const auto& [name, profile] : players) {
    KW::WriteWString(name, out);
    profile.Write(out);
  }
  // No count goes ahead of the scores, since Read expects exactly eight.
  for (const CHighScoreEntry& e : highScores) {
    KW::WriteInt32(e.score, out);
    KW::WriteWString(e.name, out);
  }
}

bool CPlayerManager::Read(KW::CInputStream& stream) {
  CFieldReader in(stream);
  std::wstring current;
  int count = 0;
  if (!in.WString(current, kMaxNameLength) || !in.Int32(count)) return false;
  // A count with the top bit set reads as none. Players are read one by one, so a count larger than the data
  // fails at its end instead of reserving room for it.
  std::vector<std::pair<std::wstring, CPlayerProfile>> read;
  for (int i = 0; i < count; ++i) {
    auto& [name, profile] = read.emplace_back();
    if (!in.WString(name, kMaxNameLength) || !profile.Read(in)) return false;
  }
  std::vector<CHighScoreEntry> scores(kHighScoreCount);
  for (CHighScoreEntry& e : scores)
    if (!in.Int32(e.score) || !in.WString(e.name, kMaxNameLength)) return false;

  currentPlayer = std::move(current);
  // A profile already stored under the same name is kept, and of two records with one name the
  // first wins.
  for (auto& [name, profile] : read) players.try_emplace(name, std::move(profile));
  auto it = scores.begin();
  for (CHighScoreEntry& e : highScores) e = std::move(*it++);
  return true;
}
