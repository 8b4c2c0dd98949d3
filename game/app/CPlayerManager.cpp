// The player store's profiles, high-score table, stage lookups and its block of the settings file.
#include "game/app/CPlayerManager.h"

#include "core/CGameProperties.h"
#include "game/field/CByteReader.h"
#include "game/field/CByteWriter.h"
#include "game/field/CLevelDescription.h"

#include <utility>

namespace {

// The bytes of the smallest profile record, and of a player with an empty name.
constexpr std::size_t kProfileRecordMin = CPlayerProfile::kCounterCount * 4 + 3 + CPlayerProfile::kArtefactCount +
                                          CPlayerProfile::kTutorialHintCount + CPlayerProfile::kBonusHintCount + 2 +
                                          1;
// ReadBlock divides the bytes left by this to bound the player count, so it must never exceed the
// true minimum, or good files would be refused. A field added to the profile record has to be
// counted in it.
constexpr std::size_t kPlayerRecordMin = 1 + kProfileRecordMin;

} // namespace

CPlayerManager& CPlayerManager::Instance() {
  static CPlayerManager store;
  return store;
}

// The defaults run from best to worst. InsertHighScore relies on that order, since it stops at the
// first entry that is not above the new score.
CPlayerManager::CPlayerManager() {
  const std::pair<const wchar_t*, int> defaults[kHighScoreCount] = {
      {L"MARIGOLD", 1000}, {L"TOM", 900}, {L"NELL", 800}, {L"BORIS", 700},
      {L"FINCH", 600},     {L"GUS", 500}, {L"OLAF", 400}, {L"BARNABAS", 300}};
  for (const auto& [name, score] : defaults) highScores.push_back({score, name});
}

// An unknown name is added with a default profile, even an empty name, which AddPlayer turns away.
CPlayerProfile& CPlayerManager::GetProfile(const std::wstring& name) { return players[name]; }

// Not a plain getter: when the current name matches nobody, the first player becomes current. With
// no players at all it returns unsavedProfile, which WriteBlock does not write.
CPlayerProfile& CPlayerManager::GetCurrentProfile() {
  auto it = players.find(currentPlayer);
  if (it != players.end()) return it->second;
  if (players.empty()) return unsavedProfile;
  currentPlayer = players.begin()->first;
  return players.begin()->second;
}

// A name already in the store keeps its profile and progress.
void CPlayerManager::AddPlayer(const std::wstring& name) {
  if (!name.empty()) players.try_emplace(name);
}

// currentPlayer may still hold the removed name; the next GetCurrentProfile moves it to the first
// player left.
void CPlayerManager::RemovePlayer(const std::wstring& name) { players.erase(name); }

bool CPlayerManager::InsertHighScore() {
  // Read first, because GetCurrentProfile may correct currentPlayer, which is stored with the
  // score below.
  const int score = GetCurrentProfile().counters[PROFILE_TOTAL_SCORE];
  for (auto it = highScores.begin(); it != highScores.end(); ++it) {
    // Only higher scores are passed, so a tie goes ahead of the older entry. In the default table
    // 750 passes 1000, 900 and 800, lands before 700 and pushes out 300; 250 passes all entries
    // and changes nothing.
    if (it->score > score) continue;
    highScores.insert(it, {score, currentPlayer});
    highScores.pop_back();
    KW::CGameProperties* vars = KW::CGameProperties::GetInstance();
    vars->SetInt("NewHighScore", score);
    (*vars)["NewHighScoreName"] = currentPlayer;
    return true;
  }
  return false;
}

// Levels count from 1 and the table from 0: level 1 with offset 0 gives index 0, with offset 1 the
// level after it. A profile at level 0 gives -1, so callers have to check the range.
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

// Reports one artefact at a time, the lowest index whose condition is met and whose flag is not
// yet set, or -1. It sets no flag itself, so the same index comes back until the caller records
// it.
int CPlayerManager::GetArtefactDue() {
  const CPlayerProfile& p = GetCurrentProfile();
  const int* c = p.counters;
  const bool met[CPlayerProfile::kArtefactCount] = {
      c[PROFILE_GOLD_CELLS] > 199, c[PROFILE_SILVER_CELLS] > 299, c[PROFILE_SEGMENTAL] > 49,
      c[PROFILE_NEGATIVES] > 19,   c[PROFILE_WORDS] > 5,          c[PROFILE_ARTEFACTS] > 59,
      c[PROFILE_TOTAL_SCORE] >= 50000};
  for (int i = 0; i < CPlayerProfile::kArtefactCount; ++i)
    if (!p.artefacts[i] && met[i]) return i;
  return -1;
}

// The order here must match ReadBlock. The players are preceded by their count but the high scores
// are not: the reader expects exactly kHighScoreCount, so the table has to keep that size.
void CPlayerManager::WriteBlock(std::vector<std::uint8_t>& bytes) const {
  CByteWriter out(bytes);
  out.WriteWString(currentPlayer);
  out.WriteInt32(static_cast<int>(players.size()));
  for (const auto& [name, profile] : players) {
    out.WriteWString(name);
    profile.Write(out);
  }
  for (const CHighScoreEntry& e : highScores) {
    out.WriteInt32(e.score);
    out.WriteWString(e.name);
  }
}

// Everything is read into locals first, and the store changes only after the last field has been
// read, so a false result leaves the players and scores as they were.
bool CPlayerManager::ReadBlock(const void* data, std::size_t size) {
  CByteReader in(data, size);
  std::wstring current;
  int count = 0;
  if (!in.ReadWString(current, kMaxNameLength) || !in.ReadInt32(count)) return false;
  // A count with the top bit set reads as none; a count the bytes left cannot hold is broken.
  if (count > 0 && std::size_t(count) > in.Remaining() / kPlayerRecordMin) return false;
  std::vector<std::pair<std::wstring, CPlayerProfile>> read(count > 0 ? count : 0);
  for (auto& [name, profile] : read)
    if (!in.ReadWString(name, kMaxNameLength) || !profile.Read(in)) return false;
  std::vector<CHighScoreEntry> scores(kHighScoreCount);
  for (CHighScoreEntry& e : scores)
    if (!in.ReadInt32(e.score) || !in.ReadWString(e.name, kMaxNameLength)) return false;

  currentPlayer = std::move(current);
  // A player already in the store wins over one of the same name in the block, and of two equal
  // names in the block the first stays.
  for (auto& [name, profile] : read) players.try_emplace(name, std::move(profile));
  auto it = scores.begin();
  for (CHighScoreEntry& e : highScores) e = std::move(*it++);
  return true;
}
