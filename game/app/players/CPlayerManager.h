// The player store: profiles by name, the current player and the table of eight high scores.
#pragma once

#include "core/io/CInputStream.h"
#include "core/io/COutputStream.h"
#include "game/app/players/CPlayerProfile.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

struct CHighScoreEntry {
  int score = 0;
  std::wstring name;
  bool operator==(const CHighScoreEntry&) const = default;
};

class CPlayerManager {
public:
  enum : int { kHighScoreCount = 8, kMaxNameLength = 256 };
  enum : std::uint32_t { kBlockTag = 0x001F0010 };

  // The one store of the process.
  static CPlayerManager& Instance();

  CPlayerManager();

  // The profile under the name, a default one inserted first when the name is new.
  CPlayerProfile& GetProfile(const std::wstring& name);
  // The current player's profile; an unknown current name becomes the first stored player's. With no player
  // stored, a default profile that is not saved.
  CPlayerProfile& GetCurrentProfile();
  void AddPlayer(const std::wstring& name);
  void RemovePlayer(const std::wstring& name);
  bool HasPlayer(const std::wstring& name) const { return players.count(name) != 0; }

  // Enters the current player's total score into the table; sets "NewHighScore" and "NewHighScoreName".
  bool InsertHighScore();
  // The stage (0 before the first level, 8 after the last) and place in the stage of the current level + offset.
  int GetStage(int offset);
  int GetLevelInStage(int offset);
  // The first artefact not yet awarded whose threshold the current profile meets; -1 when none.
  int GetArtefactDue();

  // The players block after its tag: the current name, the profiles, the high scores.
  void Write(KW::COutputStream& out) const;
  // Reads a players block with bounds. On short or inconsistent data returns false and changes nothing.
  bool Read(KW::CInputStream& in);

  std::map<std::wstring, CPlayerProfile> players;
  std::wstring currentPlayer;
  std::list<CHighScoreEntry> highScores; // best first, always eight

private:
  int LevelIndex(int offset);

  CPlayerProfile unsavedProfile;
};
