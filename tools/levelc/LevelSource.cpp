// Compiles the level source text into a level record and writes a record back as source.
#include "tools/levelc/LevelSource.h"

#include "game/field/FieldIds.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

const char kSubstrates[] = "MGST"; // marble, gold, silver, stone
struct DecorationLetter {
  char letter;
  int flag;
};
const DecorationLetter kDecorations[] = {{'i', DECOR_ICE},          {'f', DECOR_FIRE},
                                         {'c', DECOR_CHAIN_1},      {'C', DECOR_CHAIN_2},
                                         {'s', DECOR_SIDE_CHAIN_1}, {'S', DECOR_SIDE_CHAIN_2}};
const char* const kBlockNames[] = {"pocket", "gate"};

struct Failure {
  std::string message;
};

[[noreturn]] void Fail(const std::string& message) { throw Failure{message}; }

int ParseInt(const std::string& token, int low = -32768, int high = 32767) {
  std::size_t used = 0;
  long v = 0;
  try {
    v = std::stol(token, &used, 10);
  } catch (...) {
    Fail("not a number: '" + token + "'");
  }
  if (used != token.size()) Fail("not a number: '" + token + "'");
  if (v < low || v > high) Fail("out of range " + std::to_string(low) + ".." + std::to_string(high) + ": " + token);
  return static_cast<int>(v);
}

int ParseDecorations(const std::string& s) {
  int flags = 0;
  for (char ch : s) {
    auto it = std::find_if(std::begin(kDecorations), std::end(kDecorations),
                           [ch](const DecorationLetter& d) { return d.letter == ch; });
    if (it == std::end(kDecorations)) Fail(std::string("unknown decoration '") + ch + "'");
    flags |= it->flag;
  }
  return flags;
}

SLevelCell ParseCell(const std::string& token) {
  if (token == ".") return {-1, -1, 0};
  if (token.front() == '(') {
    if (token.back() != ')') Fail("raw cell needs (SUBSTRATE,CHIP,DECORATIONS): " + token);
    std::vector<std::string> parts;
    std::stringstream in(token.substr(1, token.size() - 2));
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    if (parts.size() != 3) Fail("raw cell needs three values: " + token);
    return {ParseInt(parts[0]), ParseInt(parts[1]), ParseInt(parts[2], 0, 0xFFFF)};
  }
  const char* s = std::strchr(kSubstrates, token.front());
  if (!s || token.size() < 2) Fail("bad cell '" + token + "'");
  SLevelCell cell{static_cast<int>(s - kSubstrates), 0, 0};
  std::size_t pos = 1;
  if (token[pos] == '*') {
    cell.chipType = CHIP_RANDOM;
    ++pos;
  } else if (token[pos] == '-') {
    cell.chipType = CHIP_NONE;
    ++pos;
  } else {
    const std::size_t end = token.find_first_not_of("0123456789", pos);
    const std::string digits = token.substr(pos, end - pos);
    if (digits.empty()) Fail("cell '" + token + "' needs a chip: *, - or 1-25");
    cell.chipType = ParseInt(digits, CHIP_FIRST_COLOUR, CHIP_MAGIC);
    pos = end == std::string::npos ? token.size() : end;
  }
  cell.decorations = ParseDecorations(token.substr(pos));
  return cell;
}

// Letters and digits stand for themselves; U+XXXX for any UTF-16 unit.
std::wstring ParseText(const std::string& token) {
  std::wstring text;
  for (std::size_t i = 0; i < token.size();) {
    if (token.compare(i, 2, "U+") == 0 && i + 6 <= token.size()) {
      const std::string hex = token.substr(i + 2, 4);
      if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) Fail("bad U+XXXX in " + token);
      text.push_back(static_cast<wchar_t>(std::stoi(hex, nullptr, 16)));
      i += 6;
    } else if (std::isalnum(static_cast<unsigned char>(token[i]))) {
      text.push_back(static_cast<wchar_t>(token[i++]));
    } else {
      Fail("write '" + token.substr(i, 1) + "' as U+XXXX");
    }
  }
  return text;
}

std::string FormatText(const std::wstring& text) {
  std::string out;
  for (wchar_t ch : text) {
    if (ch < 0x80 && std::isalnum(static_cast<int>(ch))) {
      out.push_back(static_cast<char>(ch));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof(buf), "U+%04X", static_cast<unsigned>(ch) & 0xFFFF);
      out += buf;
    }
  }
  return out;
}

std::string FormatCell(const SLevelCell& c) {
  if (c.substrate == -1 && c.chipType == -1 && c.decorations == 0) return ".";
  int known = 0;
  for (const auto& d : kDecorations) known |= d.flag;
  const bool readable = c.substrate >= 0 && c.substrate < SUBSTRATE_COUNT && c.chipType >= CHIP_NONE &&
                        c.chipType <= CHIP_MAGIC && (c.decorations & ~known) == 0;
  if (!readable) {
    return "(" + std::to_string(c.substrate) + "," + std::to_string(c.chipType) + "," + std::to_string(c.decorations) +
           ")";
  }
  std::string out(1, kSubstrates[c.substrate]);
  out += c.chipType == CHIP_RANDOM ? "*" : c.chipType == CHIP_NONE ? "-" : std::to_string(c.chipType);
  for (const auto& d : kDecorations)
    if (c.decorations & d.flag) out.push_back(d.letter);
  return out;
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

void Expect(const std::vector<std::string>& t, std::size_t n) {
  if (t.size() != n + 1) Fail("'" + t[0] + "' takes " + std::to_string(n) + " value" + (n == 1 ? "" : "s"));
}

int ParseBlockKind(const std::string& token) {
  for (int k = 0; k < 2; ++k)
    if (token == kBlockNames[k]) return k;
  return ParseInt(token);
}

class CSourceCompiler {
public:
  explicit CSourceCompiler(CLevelDescription& target) : level(target) {}

  void Line(const std::vector<std::string>& t) {
    if (rowsPending > 0) return GridRow(t);
    const std::string& key = t[0];
    if (key == "grid") {
      Expect(t, 2);
      if (!level.grid.empty()) Fail("a second grid");
      rowsPending = ParseInt(t[1], 1, CLevelDescription::kMaxGridSide);
      columns = ParseInt(t[2], 1, CLevelDescription::kMaxGridSide);
    } else if (key == "weights" || key == "extra") {
      std::vector<int>& values = key == "weights" ? level.weights : level.extraValues;
      values.clear();
      for (std::size_t i = 1; i < t.size(); ++i) values.push_back(ParseInt(t[i]));
    } else if (key == "word") {
      if (t.size() > 2) Fail("'word' takes one value (write a space as U+0020)");
      level.word = t.size() == 2 ? ParseText(t[1]) : std::wstring();
    } else if (key == "artefacts") {
      Expect(t, 1);
      level.artefactCount = ParseInt(t[1]);
    } else if (key == "pairs") {
      Expect(t, 3);
      level.horizontalPairs = ParseInt(t[1]);
      level.diagonalPairs = ParseInt(t[2]);
      level.universalPairs = ParseInt(t[3]);
    } else if (key == "goal") {
      Expect(t, 2);
      level.goalType = ParseInt(t[1], 0, CLevelDescription::GOAL_LAST);
      level.goalCount = ParseInt(t[2]);
    } else if (key == "background") {
      Expect(t, 1);
      level.background = ParseInt(t[1]);
    } else if (key == "offset") {
      Expect(t, 2);
      level.offsetX = static_cast<float>(ParseInt(t[1]));
      level.offsetY = static_cast<float>(ParseInt(t[2]));
    } else if (key == "special") {
      Expect(t, 3);
      level.specialCells.push_back({ParseInt(t[2]), ParseInt(t[3]), ParseBlockKind(t[1])});
    } else if (key == "letter") {
      Expect(t, 3);
      const std::wstring ch = ParseText(t[1]);
      if (ch.size() != 1) Fail("a letter is one character");
      level.letters.push_back({ch[0], ParseInt(t[2]), ParseInt(t[3])});
    } else {
      Fail("unknown statement '" + key + "'");
    }
  }

  void Finish() {
    if (rowsPending > 0) Fail("the grid needs " + std::to_string(rowsPending) + " more row(s)");
    if (level.grid.empty()) Fail("no grid");
  }

private:
  void GridRow(const std::vector<std::string>& t) {
    if (static_cast<int>(t.size()) != columns)
      Fail("a grid row needs " + std::to_string(columns) + " cells, not " + std::to_string(t.size()));
    std::vector<SLevelCell> row;
    for (const std::string& token : t) row.push_back(ParseCell(token));
    level.grid.push_back(row);
    --rowsPending;
  }

  CLevelDescription& level;
  int rowsPending = 0;
  int columns = 0;
};

} // namespace

bool CompileLevelSource(const std::string& text, CLevelDescription& level, std::string& error) {
  CLevelDescription source;
  CSourceCompiler compiler(source);
  std::istringstream in(text);
  int lineNumber = 0;
  try {
    for (std::string line; std::getline(in, line);) {
      ++lineNumber;
      const std::vector<std::string> tokens = Tokens(line);
      if (!tokens.empty()) compiler.Line(tokens);
    }
    ++lineNumber;
    compiler.Finish();
  } catch (const Failure& f) {
    error = "line " + std::to_string(lineNumber) + ": " + f.message;
    return false;
  }
  // The game's own reader has the last word, and fills in the bounds, gates and derived goal counts.
  const std::vector<std::uint8_t> bytes = source.Serialize();
  if (!level.Parse(bytes.data(), bytes.size())) {
    error = "the game would not load this level: check that special cells and letters lie inside the grid and "
            "that every letter chip (18) has its letter";
    return false;
  }
  return true;
}

std::string DumpLevelSource(const CLevelDescription& level) {
  std::ostringstream out;
  out << "grid " << level.GetRowCount() << " " << (level.grid.empty() ? 0 : level.GetColumnCount()) << "\n";
  std::size_t width = 1;
  for (const auto& row : level.grid)
    for (const auto& c : row) width = std::max(width, FormatCell(c).size());
  for (const auto& row : level.grid) {
    std::string line = " ";
    for (const auto& c : row) {
      const std::string token = FormatCell(c);
      line += " " + token + std::string(width - token.size(), ' ');
    }
    out << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
  }
  auto list = [&out](const char* key, const std::vector<int>& values) {
    out << key;
    for (int v : values) out << " " << v;
    out << "\n";
  };
  list("weights", level.weights);
  list("extra", level.extraValues);
  out << (level.word.empty() ? "word" : "word " + FormatText(level.word)) << "\n";
  out << "artefacts " << level.artefactCount << "\n";
  out << "pairs " << level.horizontalPairs << " " << level.diagonalPairs << " " << level.universalPairs << "\n";
  out << "goal " << level.goalType << " " << level.goalCount << "\n";
  out << "background " << level.background << "\n";
  out << "offset " << static_cast<int>(level.offsetX) << " " << static_cast<int>(level.offsetY) << "\n";
  for (const SSpecialCell& s : level.specialCells) {
    out << "special " << (s.kind == 0 || s.kind == 1 ? kBlockNames[s.kind] : std::to_string(s.kind).c_str()) << " "
        << s.row << " " << s.col << "\n";
  }
  for (const SLevelLetter& l : level.letters)
    out << "letter " << FormatText(std::wstring(1, l.character)) << " " << l.row << " " << l.col << "\n";
  return out.str();
}
