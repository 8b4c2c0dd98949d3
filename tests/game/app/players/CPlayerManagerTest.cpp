// The player store: its block of the settings file byte for byte, hostile blocks, high scores, stages, artefacts.
#include "game/app/players/CPlayerManager.h"

#include "core/input/CGameProperties.h"
#include "core/io/CMemoryStream.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Serialises the store through its own Write into memory, so the tests compare exactly the bytes
// that would land in the settings file.
Bytes Block(const CPlayerManager& store) {
  KW::CMemoryOutputStream out;
  store.Write(out);
  return out.bytes;
}

bool ReadBlock(CPlayerManager& store, const std::uint8_t* data, std::size_t size) {
  KW::CMemoryInputStream in(data, size);
  return store.Read(in);
}

// The shared fixture. Its values sit away from the defaults in every kind of field: a counter, a
// cleared hint, an awarded artefact, a saved level and a name outside ASCII. The hostile-block
// offsets are worked out from this layout, so a change to Al's name or to the players' order moves
// them.
CPlayerManager TwoPlayers() {
  CPlayerManager store;
  store.AddPlayer(L"Al");
  CPlayerProfile& al = store.GetProfile(L"Al");
  al.counters[PROFILE_TOTAL_SCORE] = 258;
  al.counters[PROFILE_LEVEL] = 5;
  al.tutorialHints[30] = false;
  al.artefacts[6] = true;
  // The explicit length 4 keeps the zero byte and the 'z' behind it; built from the bare literal,
  // the string would end after "xy". A saved level is binary data, so its length must be stored
  // and not found by a terminator.
  al.savedLevel = std::string("xy\0z", 4);
  store.AddPlayer(L"B\u00E9a");
  store.currentPlayer = L"Al";
  store.highScores.front() = {1234, L"Al"};
  return store;
}

TEST(CPlayerManager, BlockBytes) {
  CPlayerManager store;
  store.AddPlayer(L"Al");
  store.currentPlayer = L"Al";
  CPlayerProfile& p = store.GetProfile(L"Al");
  p.counters[PROFILE_TOTAL_SCORE] = 258;
  p.counters[PROFILE_STAGES] = 1;
  p.gameCompleted = true;
  p.tutorialHints[0] = false;
  p.savedLevel = "xyz";
  // The current player's name comes first, as a length of 2 characters and two bytes for each,
  // high byte first. The player count follows in four bytes, then the first player's name in the
  // same form.
  Bytes expected = {0x02, 0x00, 'A', 0x00, 'l', 0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 'A', 0x00, 'l'};
  for (int i = 0; i < 17; ++i) {
    // Index 12 is the total score. Of the two 1s at 15 and 16, one is the stage count set above
    // and the other is a default the profile starts with.
    const int v = i == 12 ? 258 : i == 15 ? 1 : i == 16 ? 1 : 0;
    // Counters are big-endian, so 258 becomes 00 00 01 02. The upper two bytes can be fixed at 0
    // because no value here reaches 65536.
    expected.insert(expected.end(), {0, 0, std::uint8_t(v >> 8), std::uint8_t(v & 0xFF)});
  }
  // Three flags, then the seven artefacts, none of them awarded.
  expected.insert(expected.end(), {1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
  for (int i = 0; i < 31; ++i) expected.push_back(i == 0 ? 0 : 1);
  // Six more flags, then the saved level as a length and its raw bytes.
  expected.insert(expected.end(), {1, 1, 1, 1, 1, 1, 3, 'x', 'y', 'z'});
  // The first default high score, then seven more entries.
  expected.insert(expected.end(), {0x00, 0x00, 0x03, 0xE8, 0x08, 0, 'M', 0, 'A', 0, 'R', 0, 'I', 0, 'G', 0, 'O', 0,
                                   'L', 0, 'D'});
  const Bytes actual = Block(store);
  // Checked first because the next line builds an iterator expected.size() bytes into the block,
  // which must not run past its end.
  ASSERT_GT(actual.size(), expected.size());
  EXPECT_EQ(Bytes(actual.begin(), actual.begin() + expected.size()), expected);
  // TOM 900 follows, and the block ends with BARNABAS 300.
  EXPECT_EQ(actual[expected.size() + 3], 900 & 0xFF);
  const Bytes tail = {0x00, 0x00, 0x01, 0x2C, 0x08, 0, 'B', 0, 'A', 0, 'R', 0, 'N', 0, 'A', 0, 'B', 0, 'A', 0, 'S'};
  EXPECT_EQ(Bytes(actual.end() - tail.size(), actual.end()), tail);
}

TEST(CPlayerManager, BlockRoundTrip) {
  const CPlayerManager original = TwoPlayers();
  const Bytes bytes = Block(original);
  CPlayerManager read;
  ASSERT_TRUE(ReadBlock(read, bytes.data(), bytes.size()));
  EXPECT_EQ(read.players, original.players);
  EXPECT_EQ(read.currentPlayer, L"Al");
  EXPECT_EQ(read.highScores, original.highScores);
  // Writing the read store again also covers anything Write emits that the three comparisons above
  // do not look at.
  EXPECT_EQ(Block(read), bytes);
}

// Al is in both the block and the store, so his stored profile stays as it was; players the store
// lacks come in with level held to 0..81 and stages to 0..7.
TEST(CPlayerManager, ReadKeepsStoredPlayersAndClampsIndexes) {
  CPlayerManager source = TwoPlayers();
  source.GetProfile(L"Al").counters[PROFILE_LEVEL] = 500;
  source.GetProfile(L"Al").counters[PROFILE_STAGES] = 99;
  source.GetProfile(L"B\u00E9a").counters[PROFILE_LEVEL] = -4;
  source.GetProfile(L"B\u00E9a").counters[PROFILE_STAGES] = -1;
  const Bytes bytes = Block(source);
  CPlayerManager store;
  store.AddPlayer(L"Al");
  store.GetProfile(L"Al").counters[PROFILE_COMBOS] = 77;
  ASSERT_TRUE(ReadBlock(store, bytes.data(), bytes.size()));
  EXPECT_EQ(store.GetProfile(L"Al").counters[PROFILE_COMBOS], 77); // the stored profile wins
  EXPECT_EQ(store.GetProfile(L"B\u00E9a").counters[PROFILE_LEVEL], 0);
  EXPECT_EQ(store.GetProfile(L"B\u00E9a").counters[PROFILE_STAGES], 0);
  // An empty store has no Al to protect, so his out-of-range values from the block arrive here:
  // level 500 becomes 81 and stages 99 becomes 7.
  CPlayerManager fresh;
  ASSERT_TRUE(ReadBlock(fresh, bytes.data(), bytes.size()));
  EXPECT_EQ(fresh.GetProfile(L"Al").counters[PROFILE_LEVEL], 81);
  EXPECT_EQ(fresh.GetProfile(L"Al").counters[PROFILE_STAGES], 7);
}

TEST(CPlayerManager, NoPlayersStillRestoresTheHighScores) {
  for (int count : {0, -1, int(0x80000000u)}) {
    CPlayerManager source;
    // A changed last entry tells scores read from the block apart from the defaults a new store
    // already holds.
    source.highScores.back() = {5, L"Z"};
    Bytes bytes = Block(source);
    // With no current player the name is a single length byte, so the count occupies bytes 1 to 4.
    // A count of zero or below means no players, and reading goes on with the high scores right
    // behind it.
    bytes[1] = std::uint8_t(count >> 24);
    bytes[2] = std::uint8_t(count >> 16);
    bytes[3] = std::uint8_t(count >> 8);
    bytes[4] = std::uint8_t(count);
    CPlayerManager store;
    ASSERT_TRUE(ReadBlock(store, bytes.data(), bytes.size())) << count;
    EXPECT_TRUE(store.players.empty());
    EXPECT_EQ(store.highScores.back(), (CHighScoreEntry{5, L"Z"}));
  }
}

TEST(CPlayerManager, HostileBlocksAreRejectedAndChangeNothing) {
  const Bytes good = Block(TwoPlayers());
  // Offsets in the block of TwoPlayers: current name "Al" (5 bytes), the count (4), "Al" (5), Al's profile.
  const std::size_t countAt = 5, nameAt = 9, savedAt = nameAt + 5 + 17 * 4 + 3 + 7 + 31 + 4 + 2;
  // The count of 3 exceeds the two players present. The length FF FF 03, taken low seven bits
  // first, is 127 + 127*128 + 3*16384 = 65535, far beyond the block. In the run of five FF bytes
  // each one has its continuation bit set, so the length does not end there.
  struct Case {
    const char* what;
    std::size_t at;
    Bytes bytes;
  } cases[] = {
      {"player count beyond the data", countAt, {0x00, 0x00, 0x00, 0x03}},
      {"huge player count", countAt, {0x7F, 0xFF, 0xFF, 0xFF}},
      {"name longer than the data", nameAt, {0xFF, 0xFF, 0x03}},
      {"overlong varint", nameAt, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"saved level longer than the data", savedAt, {0xF0, 0xFF, 0x01}},
  };
  for (const Case& c : cases) {
    Bytes bytes = good;
    // Overwrites in place without changing the size, so only the patched field differs from a good
    // block.
    std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + c.at);
    // A failed read must leave the store as new, even when the fault lies behind a name or players
    // already parsed.
    CPlayerManager store;
    EXPECT_FALSE(ReadBlock(store, bytes.data(), bytes.size())) << c.what;
    EXPECT_TRUE(store.players.empty()) << c.what;
    EXPECT_EQ(store.highScores, CPlayerManager().highScores) << c.what;
    EXPECT_TRUE(store.currentPlayer.empty()) << c.what;
  }
  // Each proper prefix must fail, from no bytes up to one byte short, so no trailing part of the
  // block is optional.
  for (std::size_t n = 0; n < good.size(); ++n) {
    CPlayerManager store;
    EXPECT_FALSE(ReadBlock(store, good.data(), n)) << "prefix of " << n;
    EXPECT_TRUE(store.players.empty());
  }
}

TEST(CPlayerManager, HighScoreInsertion) {
  struct Case {
    int score;
    bool entered;
    int rank; // 0-based place of the new entry
  } cases[] = {{300, true, 7}, {1000, true, 0}, {299, false, -1}, {850, true, 2}, {5000, true, 0}};
  for (const Case& c : cases) {
    KW::CGameProperties* vars = KW::CGameProperties::GetInstance();
    // The properties are shared by all cases, so the variable is set back each time; -7 is no
    // case's score and shows that a rejected score leaves it alone.
    vars->SetInt("NewHighScore", -7);
    CPlayerManager store;
    store.AddPlayer(L"Me");
    store.currentPlayer = L"Me";
    store.GetProfile(L"Me").counters[PROFILE_TOTAL_SCORE] = c.score;
    EXPECT_EQ(store.InsertHighScore(), c.entered) << c.score;
    ASSERT_EQ(store.highScores.size(), 8u);
    EXPECT_EQ(vars->GetInt("NewHighScore"), c.entered ? c.score : -7);
    if (!c.entered) {
      EXPECT_EQ(store.highScores, CPlayerManager().highScores);
      continue;
    }
    // A new score goes in front of an equal one: 300 takes rank 7 from BARNABAS, who drops out as
    // the list stays at eight. 850 lands behind 1000 and 900.
    auto it = std::next(store.highScores.begin(), c.rank);
    EXPECT_EQ(*it, (CHighScoreEntry{c.score, L"Me"})) << c.score;
    EXPECT_EQ(vars->GetString("NewHighScoreName"), L"Me");
    EXPECT_NE(store.highScores.back().name, L"BARNABAS") << c.score;
  }
}

TEST(CPlayerManager, StagesAndArtefacts) {
  CPlayerManager store;
  store.AddPlayer(L"P");
  store.currentPlayer = L"P";
  // Points into the stored profile, so writes through it reach the store; it holds only while the
  // player stays in it.
  int* c = store.GetProfile(L"P").counters;
  struct StageCase {
    int level, offset, stage, inStage;
  } stages[] = {{0, 0, 0, 1}, {1, 0, 1, 1}, {7, 0, 2, 1}, {7, -1, 1, 6}, {80, 0, 7, 15}, {80, 1, 8, 1}, {81, 0, 8, 1}};
  // The level within a stage counts from 1. Stage 1 starts at level 1 and stage 2 at 7, so level 7
  // with offset -1 is the sixth level of stage 1.
  for (const StageCase& s : stages) {
    c[PROFILE_LEVEL] = s.level;
    EXPECT_EQ(store.GetStage(s.offset), s.stage) << s.level << "+" << s.offset;
    EXPECT_EQ(store.GetLevelInStage(s.offset), s.inStage) << s.level << "+" << s.offset;
  }
  EXPECT_EQ(store.GetArtefactDue(), -1);
  c[PROFILE_TOTAL_SCORE] = 49999;
  EXPECT_EQ(store.GetArtefactDue(), -1);
  c[PROFILE_TOTAL_SCORE] = 50000;
  EXPECT_EQ(store.GetArtefactDue(), 6);
  c[PROFILE_GOLD_CELLS] = 200;
  c[PROFILE_WORDS] = 6;
  EXPECT_EQ(store.GetArtefactDue(), 0);
  store.GetProfile(L"P").artefacts[0] = true;
  // The lowest index due and not yet awarded is returned: 0 first, then 4, although the score
  // still qualifies for 6.
  EXPECT_EQ(store.GetArtefactDue(), 4);
}

TEST(CPlayerManager, CurrentProfile) {
  CPlayerManager store;
  CPlayerProfile& fallback = store.GetCurrentProfile();
  EXPECT_EQ(fallback.counters[PROFILE_SPARE], 1);
  EXPECT_TRUE(fallback.noLevelInProgress);
  EXPECT_TRUE(store.players.empty());
  store.AddPlayer(L"");
  EXPECT_TRUE(store.players.empty());
  store.AddPlayer(L"Zed");
  store.AddPlayer(L"Ann");
  store.currentPlayer = L"Nobody";
  // An unknown current name falls back to the first player in name order, Ann, though Zed was
  // added earlier. The write goes through a reference to her stored profile.
  store.GetCurrentProfile().counters[PROFILE_COMBOS] = 3;
  EXPECT_EQ(store.currentPlayer, L"Ann");
  EXPECT_EQ(store.GetProfile(L"Ann").counters[PROFILE_COMBOS], 3);
  store.RemovePlayer(L"Ann");
  EXPECT_FALSE(store.HasPlayer(L"Ann"));
}

TEST(CPlayerProfile, ResetKeepsTheSavedLevel) {
  CPlayerProfile p;
  p.counters[PROFILE_LEVEL] = 9;
  p.comboHint = false;
  p.savedLevel = "board";
  // Reset puts counters and hints back to their defaults but leaves the saved level, so a caller
  // that wants it gone has to clear it separately.
  p.Reset();
  EXPECT_EQ(p.counters[PROFILE_LEVEL], 0);
  EXPECT_TRUE(p.comboHint);
  EXPECT_EQ(p.savedLevel, "board");
  EXPECT_EQ(p.tutorialHints.size(), 31u);
}

} // namespace
