// Reading and writing the level file, the grid queries and the table of 80 levels in 7 stages.
#include "game/field/level/CLevelDescription.h"

#include "core/input/CGameProperties.h"
#include "core/io/CMemoryStream.h"
#include "engine/startup/Services.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/FieldIds.h"
#include "game/field/level/CFieldReader.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cstdio>

namespace {

// Decodes a level from 16-bit fields into a scratch record and replaces the caller's record only
// after everything has been read and checked. Load picks the path, ReadFile opens it, and Parse
// runs ReadLevel, whose helpers consume the stream in file order. The grid has to come first,
// because the placements and letters read later are checked against it. Serialize writes the same
// order back and leaves out what reading derives: the used bounds, the gates and the computed goal
// count. The cell and weight queries give -1 or 0 for positions outside the record.
void LogLine(const char* format, const char* path) {
  hgeHandle hge;
  if (hge) hge->System_Log(format, path);
}

// The row test has to come first: GetColumnCount looks at the first row, so it may run only when
// the grid has one. With no rows the && stops before it.
bool InGrid(const CLevelDescription& level, int row, int col) {
  return row >= 0 && row < level.GetRowCount() && col >= 0 && col < level.GetColumnCount();
}

// Counts are 16-bit, so a vector of them stays small; a count beyond the data fails on the first short read.
bool ReadValues(CFieldReader& in, const char* field, std::vector<int>& values) {
  in.Field(field);
  int n = 0;
  if (!in.U16(n)) return false;
  values.assign(n, 0);
  for (int& v : values) in.S16(v);
  return in.Ok();
}

// Both sides must lie in 1 to 64 and are checked before anything is allocated from them, so later
// code can rely on a first row.
bool ReadGrid(CFieldReader& in, CLevelDescription& level) {
  int rows = 0, cols = 0;
  in.Field("row count");
  if (in.S16(rows) && (rows < 1 || rows > CLevelDescription::kMaxGridSide)) in.Fail();
  in.Field("column count");
  if (in.S16(cols) && (cols < 1 || cols > CLevelDescription::kMaxGridSide)) in.Fail();
  if (!in.Ok()) return false;
  in.Field("grid cell");
  // The bounds start inside out so that the first used cell sets both ends. In a grid 7 columns
  // wide with cells in columns 2 to 4, minCol goes from 7 to 2 and maxCol from -1 to 4. With no
  // used cell at all they stay inside out.
  level.minCol = cols;
  level.minRow = rows;
  level.maxCol = -1;
  level.maxRow = -1;
  level.grid.assign(rows, std::vector<SLevelCell>(cols));
  for (int r = 0; r < rows; ++r) {
    bool used = false;
    for (int c = 0; c < cols; ++c) {
      SLevelCell& cell = level.grid[r][c];
      in.Mark();
      in.S16(cell.substrate);
      in.S16(cell.chipType);
      in.U16(cell.decorations);
      // A place without a cell still takes up its three fields in the file, but its chip type is
      // not checked and it does not widen the bounds.
      if (cell.substrate < 0) continue;
      // The substrate and the chip type index the game's tables.
      if (cell.substrate >= SUBSTRATE_COUNT || cell.chipType < CHIP_NONE || cell.chipType > CHIP_MAGIC)
        return in.Fail();
      used = true;
      level.maxCol = std::max(level.maxCol, c);
      level.minCol = std::min(level.minCol, c);
    }
    if (used) {
      level.maxRow = std::max(level.maxRow, r);
      level.minRow = std::min(level.minRow, r);
    }
  }
  return in.Ok();
}

// Needs the grid already in the level, since each position is checked against it. Either list may
// be empty.
bool ReadPlacements(CFieldReader& in, CLevelDescription& level) {
  in.Field("special cells");
  int k = 0;
  if (!in.U16(k)) return false;
  level.specialCells.assign(k, SSpecialCell{});
  level.gates.clear();
  for (SSpecialCell& s : level.specialCells) {
    in.Mark();
    in.S16(s.kind);
    in.S16(s.row);
    in.S16(s.col);
    // Ok is asked first so that a read that ran short is not reported as a position outside the
    // grid.
    if (in.Ok() && !InGrid(level, s.row, s.col)) return in.Fail("outside the grid");
    // Gates are copies of entries that also stay in specialCells, in the same order; Serialize
    // writes only specialCells, so a change to one list has to be made in both.
    if (s.kind == BLOCK_GATE) level.gates.push_back(s);
  }
  in.Field("letters");
  int l = 0;
  if (!in.U16(l)) return false;
  level.letters.assign(l, SLevelLetter{});
  for (SLevelLetter& letter : level.letters) {
    in.Mark();
    int ch = 0;
    in.U16(ch);
    in.S16(letter.row);
    in.S16(letter.col);
    letter.character = static_cast<wchar_t>(ch);
    if (in.Ok() && !InGrid(level, letter.row, letter.col)) return in.Fail("outside the grid");
  }
  return in.Ok();
}

// Every letter chip on a cell needs its letter.
bool LettersComplete(const CLevelDescription& level) {
  for (int r = 0; r < level.GetRowCount(); ++r)
    for (int c = 0; c < level.GetColumnCount(); ++c) {
      const SLevelCell& cell = level.grid[r][c];
      if (cell.substrate < 0 || cell.chipType != CHIP_LETTER) continue;
      // The check runs one way only: a letter placed where there is no letter chip is accepted.
      const bool found = std::any_of(level.letters.begin(), level.letters.end(),
                                     [&](const SLevelLetter& l) { return l.row == r && l.col == c; });
      if (!found) return false;
    }
  return true;
}

} // namespace

bool CLevelDescription::Load(int levelNumber) {
  // The level editor starts the game with one level file to play instead of the numbered ones.
  return Load(levelNumber, KW::CGameProperties::GetInstance()->GetString("TestLevelFromLevelEditor"));
}

// A test level that can't be read is not the end: the numbered level is loaded in its place, and
// the result is then that of the second attempt.
bool CLevelDescription::Load(int levelNumber, const std::wstring& testLevelPath) {
  char buffer[512];
  if (!testLevelPath.empty()) {
    std::size_t n = 0;
    // Stops one short of the buffer to leave room for the terminator, so at most 511 characters of
    // the path are used, each narrowed to one char.
    for (; n < testLevelPath.size() && n + 1 < sizeof(buffer); ++n)
      buffer[n] = static_cast<char>(testLevelPath[n]);
    buffer[n] = '\0';
    if (ReadFile(buffer)) return true;
  }
  return ReadFile(FileName(levelNumber).c_str());
}

// Numbers below 10 get a leading zero: 7 gives "level_07" and 80 gives "level_80".
std::string CLevelDescription::FileName(int levelNumber) {
  char name[32];
  std::snprintf(name, sizeof name, "Binary\\level_%02d", levelNumber);
  return name;
}

bool CLevelDescription::ReadFile(const char* path) {
  KW::THolder<KW::IBlobReader> blob = KW::CreateBlobReader();
  // Parse runs only if the file opened, and both kinds of failure end in the same log line.
  const bool ok = blob->Open(path) && Parse(blob->Stream());
  LogLine(ok ? "Load level %s" : "Can't load level %s", path);
  return ok;
}

bool CLevelDescription::Parse(const void* data, std::size_t size, std::string* problem) {
  KW::CMemoryInputStream stream(data, size);
  return Parse(stream, problem);
}

// Fills a local level and moves it over this one at the end, so a failure halfway leaves no
// mixture of old and new fields. The problem text is written before the result is tested, on
// success as well.
bool CLevelDescription::Parse(KW::CInputStream& stream, std::string* problem) {
  CFieldReader in(stream);
  CLevelDescription level;
  const bool read = ReadLevel(in, level);
  if (problem) *problem = in.Problem();
  if (!read) return false;
  *this = std::move(level);
  return true;
}

// The order of the reads is the file format; a field moved here must move in Serialize too.
bool CLevelDescription::ReadLevel(CFieldReader& in, CLevelDescription& level) {
  if (!ReadGrid(in, level) || !ReadValues(in, "weights", level.weights) ||
      !ReadValues(in, "extra values", level.extraValues))
    return false;
  in.Field("word");
  if (!in.WString(level.word, kMaxWordLength)) return false;
  const std::pair<const char*, int*> counts[] = {
      {"artefact count", &level.artefactCount}, {"horizontal pairs", &level.horizontalPairs},
      {"diagonal pairs", &level.diagonalPairs}, {"universal pairs", &level.universalPairs},
      {"goal type", &level.goalType},           {"goal count", &level.goalCount},
      {"background", &level.background}};
  for (const auto& [name, field] : counts) {
    in.Field(name);
    // Only the goal type has a range check among these seven; it must be 0 to 7.
    if (in.S16(*field) && field == &level.goalType && (level.goalType < 0 || level.goalType > GOAL_LAST)) in.Fail();
  }
  if (!in.Ok()) return false;
  // Goals 4 and 6 ignore the stored count for the one the level's artefacts and pairs give; the stored one is
  // kept so that the file writes back as it was.
  if (level.IsGoalCountDerived()) {
    // With goal type 4, 5 artefacts and a stored count of 9, goalCount becomes 5 and
    // storedGoalCount 9. With type 6 and pairs of 2, 1 and 3 it becomes 6. For the other goals
    // storedGoalCount keeps its 0.
    level.storedGoalCount = level.goalCount;
    level.goalCount = level.goalType == GOAL_ARTEFACTS
                          ? level.artefactCount
                          : level.horizontalPairs + level.diagonalPairs + level.universalPairs;
  }
  int ox = 0, oy = 0;
  in.Field("offset");
  in.S16(ox);
  in.S16(oy);
  level.offsetX = static_cast<float>(ox);
  level.offsetY = static_cast<float>(oy);
  if (!in.Ok() || !ReadPlacements(in, level)) return false;
  in.Field("letters");
  return LettersComplete(level) || in.Fail("a letter chip without its letter");
}

bool CLevelDescription::IsGoalCountDerived() const { return goalType == GOAL_ARTEFACTS || goalType == GOAL_SEGMENTAL; }

int CLevelDescription::StoredGoalCount() const { return IsGoalCountDerived() ? storedGoalCount : goalCount; }

std::vector<std::uint8_t> CLevelDescription::Serialize() const {
  KW::CMemoryOutputStream out;
  // Every field of the file is 16 bits, most significant byte first.
  auto put = [&out](int v) {
    // The high byte goes first: 300 is written as 01 2C, and -1 as FF FF, which a signed read
    // turns back into -1.
    const unsigned char b[2] = {static_cast<unsigned char>((v >> 8) & 0xFF), static_cast<unsigned char>(v & 0xFF)};
    out.Write(b, 2);
  };
  put(GetRowCount());
  // GetColumnCount must not be called on an empty grid, hence the 0.
  put(grid.empty() ? 0 : GetColumnCount());
  for (const auto& row : grid)
    for (const SLevelCell& cell : row)
      for (int v : {cell.substrate, cell.chipType, cell.decorations}) put(v);
  for (const std::vector<int>* values : {&weights, &extraValues}) {
    put(static_cast<int>(values->size()));
    for (int v : *values) put(v);
  }
  KW::WriteWString(word, out);
  // StoredGoalCount rather than goalCount, or a derived target would overwrite the number the file
  // came with. The offsets were read as whole numbers, so the casts lose nothing of a loaded
  // level.
  for (int v : {artefactCount, horizontalPairs, diagonalPairs, universalPairs, goalType, StoredGoalCount(), background,
                static_cast<int>(offsetX), static_cast<int>(offsetY)})
    put(v);
  put(static_cast<int>(specialCells.size()));
  for (const SSpecialCell& s : specialCells)
    for (int v : {s.kind, s.row, s.col}) put(v);
  put(static_cast<int>(letters.size()));
  for (const SLevelLetter& l : letters)
    for (int v : {static_cast<int>(l.character), l.row, l.col}) put(v);
  return out.bytes;
}

// Measures the row itself and not the first one, so it holds for rows of unequal length and for an
// empty grid. The three getters below turn its null into -1, which callers can't tell from a
// stored -1.
const SLevelCell* CLevelDescription::CellAt(int row, int col) const {
  if (row < 0 || row >= GetRowCount() || col < 0 || col >= static_cast<int>(grid[row].size())) return nullptr;
  return &grid[row][col];
}

int CLevelDescription::GetSubstrate(int row, int col) const {
  const SLevelCell* c = CellAt(row, col);
  return c ? c->substrate : -1;
}

int CLevelDescription::GetChipType(int row, int col) const {
  const SLevelCell* c = CellAt(row, col);
  return c ? c->chipType : -1;
}

int CLevelDescription::GetDecorations(int row, int col) const {
  const SLevelCell* c = CellAt(row, col);
  return c ? c->decorations : -1;
}

// The grid must not be empty: the width is taken from its first row.
int CLevelDescription::GetColumnCount() const { return static_cast<int>(grid.front().size()); }

int CLevelDescription::GetWeight(int chipType) const {
  return chipType >= 0 && chipType < static_cast<int>(weights.size()) ? weights[chipType] : 0;
}

int CLevelDescription::GetExtraValue(int index) const {
  return index >= 0 && index < static_cast<int>(extraValues.size()) ? extraValues[index] : 0;
}

// Halfway between the two opposite corners of the used cells, not of the whole grid, so empty
// margins don't shift it. It relies on the bounds ReadGrid worked out.
KW::TPoint<float> CLevelDescription::GetCentrePoint() const {
  const CFieldGeometry& g = CFieldGeometry::Instance();
  const KW::TPoint<float> a = g.CellToPoint(minRow, minCol);
  const KW::TPoint<float> b = g.CellToPoint(maxRow, maxCol);
  return {(a.x + b.x) / 2.f, (a.y + b.y) / 2.f};
}

KW::TPoint<int> CLevelDescription::GetCentreCell() const {
  return CFieldGeometry::Instance().PointToCell(GetCentrePoint());
}

const std::vector<SLevelTableEntry>& CLevelDescription::LevelTable() {
  // Built once, on the first call, and shared by reference afterwards. The stage sizes add up to
  // 80, so level 6 is {1, 6}, level 7 is {2, 1} and level 80 is {7, 15}.
  static const std::vector<SLevelTableEntry> table = [] {
    std::vector<SLevelTableEntry> t;
    const int perStage[kStageCount] = {6, 8, 10, 12, 14, 15, 15};
    for (int stage = 0; stage < kStageCount; ++stage)
      for (int i = 1; i <= perStage[stage]; ++i) t.push_back({stage + 1, i});
    return t;
  }();
  return table;
}
