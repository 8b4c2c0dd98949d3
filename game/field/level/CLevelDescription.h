// One level as its file describes it: the grid, chip weights, word, goal and counts; and the table of levels.
#pragma once

#include "core/io/CInputStream.h"
#include "core/object/TPoint.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CFieldReader;

struct SLevelCell {
  int substrate = -1; // negative: no cell; 0 marble, 1 gold, 2 silver, 3 stone
  int chipType = -1;  // -1 empty, 0 drawn from the bag, 1-25 a fixed chip
  int decorations = -1;
  bool operator==(const SLevelCell&) const = default;
};

struct SSpecialCell {
  int row = -1;
  int col = -1;
  int kind = -1; // 0 magic pocket, 1 segmental gate
  bool operator==(const SSpecialCell&) const = default;
};

struct SLevelLetter {
  wchar_t character = L' ';
  int row = -1;
  int col = -1;
  bool operator==(const SLevelLetter&) const = default;
};

struct SLevelTableEntry {
  int stage;
  int levelInStage;
};

class CLevelDescription {
public:
  enum : int { kLevelCount = 80, kStageCount = 7, kMaxGridSide = 64, kMaxWordLength = 256 };
  enum : int { GOAL_ARTEFACTS = 4, GOAL_SEGMENTAL = 6, GOAL_LAST = 7 };

  // Reads the level of the "TestLevelFromLevelEditor" path when one is set and readable, else the numbered file.
  // The numbered level's file in the pack: "Binary\level_NN".
  static std::string FileName(int levelNumber);
  bool Load(int levelNumber);
  bool Load(int levelNumber, const std::wstring& testLevelPath);
  // Reads one level file through the resource loader. On any failure logs "Can't load level %s" and keeps
  // what the record held.
  bool ReadFile(const char* path);
  // Decodes a level file image with bounds; false, and the record untouched, when it is short or inconsistent.
  // `problem` then names the field that broke and its offset in the file.
  bool Parse(const void* data, std::size_t size, std::string* problem = nullptr);
  bool Parse(KW::CInputStream& stream, std::string* problem = nullptr);
  // The level file image of this record (the inverse of Parse).
  std::vector<std::uint8_t> Serialize() const;

  int GetSubstrate(int row, int col) const;
  int GetChipType(int row, int col) const;
  int GetDecorations(int row, int col) const;
  int GetColumnCount() const;
  int GetRowCount() const { return static_cast<int>(grid.size()); }
  // A weight, negative-chip count or extra value; entries past the end read as 0.
  int GetWeight(int chipType) const;
  int GetExtraValue(int index) const;
  KW::TPoint<float> GetCentrePoint() const;
  KW::TPoint<int> GetCentreCell() const;

  // Entry n - 1 is level n: {stage 1-7, place in the stage from 1}.
  static const std::vector<SLevelTableEntry>& LevelTable();

  bool operator==(const CLevelDescription&) const = default;

  std::vector<std::vector<SLevelCell>> grid;
  std::vector<int> weights;
  std::vector<int> extraValues;
  std::wstring word;
  int artefactCount = 0;
  int horizontalPairs = 0;
  int diagonalPairs = 0;
  int universalPairs = 0;
  int goalType = 0;
  int goalCount = 0;       // the target; goals 4 and 6 derive it from the counts of artefacts and pairs
  int storedGoalCount = 0; // for goals 4 and 6, the count the file stores (and nothing reads)
  int background = 0;
  float offsetX = 0.f;
  float offsetY = 0.f;
  int maxCol = -1;
  int maxRow = -1;
  int minCol = -1;
  int minRow = -1;
  std::vector<SSpecialCell> specialCells;
  std::vector<SSpecialCell> gates;
  std::vector<SLevelLetter> letters;

  bool IsGoalCountDerived() const;
  // The goal count the level file holds.
  int StoredGoalCount() const;

private:
  static bool ReadLevel(CFieldReader& in, CLevelDescription& level);
  const SLevelCell* CellAt(int row, int col) const;
};
