// Compiles the level source text into a level record and writes a record back as source.
#include "tools/levelc/LevelSource.h"

#include "game/field/common/FieldIds.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// A letter's position is its substrate number, so 'G' is 1. Cell and FormatCell both index this
// string, so it needs a letter for each value below SUBSTRATE_COUNT, in the same order.
const char kSubstrates[] = "MGST"; // marble, gold, silver, stone
struct DecorationLetter {
  char letter;
  int flag;
};
// Read in both directions: Decorations looks up letters, FormatCell looks up flags and writes the
// letters in this order. A flag without an entry here makes FormatCell fall back to the raw form.
const DecorationLetter kDecorations[] = {{'i', DECOR_ICE},          {'f', DECOR_FIRE},
                                         {'c', DECOR_CHAIN_1},      {'C', DECOR_CHAIN_2},
                                         {'s', DECOR_SIDE_CHAIN_1}, {'S', DECOR_SIDE_CHAIN_2}};
// The position is the block kind: BlockKind reads these names and DumpLevelSource writes them.
const char* const kBlockNames[] = {"pocket", "gate"};

// The first error of a compilation, with the values that it reads on the way.
class CSourceParser {
public:
  const std::string& Error() const { return error; }

  // Returns false so that callers can write "return Fail(...)". Only the first message is kept,
  // because later ones may merely follow from it.
  bool Fail(const std::string& message) {
    if (error.empty()) error = message;
    return false;
  }

  // Accepts the whole token or nothing, and leaves out unchanged on failure. The default limits
  // are those of a signed 16-bit number.
  bool Int(const std::string& token, int& out, int low = -32768, int high = 32767) {
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so a stale value would reject a good
    // number.
    errno = 0;
    const long v = token.empty() ? 0 : std::strtol(token.c_str(), &end, 10);
    // The empty test comes first because end is still null then. For "12x", end stops at 'x' and
    // the token is refused.
    if (token.empty() || errno != 0 || *end != '\0') return Fail("not a number: '" + token + "'");
    if (v < low || v > high)
      return Fail("out of range " + std::to_string(low) + ".." + std::to_string(high) + ": " + token);
    out = static_cast<int>(v);
    return true;
  }

  bool Decorations(const std::string& s, int& flags) {
    // Flags are combined with OR, so the order of letters does not matter and a repeated letter
    // changes nothing. An empty string gives 0.
    flags = 0;
    for (char ch : s) {
      auto it = std::find_if(std::begin(kDecorations), std::end(kDecorations),
                             [ch](const DecorationLetter& d) { return d.letter == ch; });
      if (it == std::end(kDecorations)) return Fail(std::string("unknown decoration '") + ch + "'");
      flags |= it->flag;
    }
    return true;
  }

  // Reads three forms: "." for an empty cell, "(substrate,chip,decorations)" for raw numbers, and
  // the short form. "G12iC" is substrate 1, chip 12, with DECOR_ICE and DECOR_CHAIN_2 set. The
  // token must not be empty; Tokens never yields an empty one.
  bool Cell(const std::string& token, SLevelCell& cell) {
    if (token == ".") {
      cell = {-1, -1, 0};
      return true;
    }
    if (token.front() == '(') {
      if (token.back() != ')') return Fail("raw cell needs (SUBSTRATE,CHIP,DECORATIONS): " + token);
      std::vector<std::string> parts;
      std::stringstream in(token.substr(1, token.size() - 2));
      for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
      if (parts.size() != 3) return Fail("raw cell needs three values: " + token);
      // Decorations are a set of bits, hence the unsigned 16-bit range where the other two values
      // are signed.
      return Int(parts[0], cell.substrate) && Int(parts[1], cell.chipType) && Int(parts[2], cell.decorations, 0, 0xFFFF);
    }
    const char* s = std::strchr(kSubstrates, token.front());
    if (!s || token.size() < 2) return Fail("bad cell '" + token + "'");
    cell = {static_cast<int>(s - kSubstrates), 0, 0};
    std::size_t pos = 1;
    if (token[pos] == '*' || token[pos] == '-') {
      cell.chipType = token[pos] == '*' ? CHIP_RANDOM : CHIP_NONE;
      ++pos;
    } else {
      // When the digits run to the end of the token, end is npos; substr then clips the length,
      // and pos is set to the token's size below, so that no decorations are left to read.
      const std::size_t end = token.find_first_not_of("0123456789", pos);
      const std::string digits = token.substr(pos, end - pos);
      if (digits.empty()) return Fail("cell '" + token + "' needs a chip: *, - or 1-25");
      if (!Int(digits, cell.chipType, CHIP_FIRST_COLOUR, CHIP_MAGIC)) return false;
      pos = end == std::string::npos ? token.size() : end;
    }
    return Decorations(token.substr(pos), cell.decorations);
  }

  // Letters and digits stand for themselves; U+XXXX for any UTF-16 unit.
  bool Text(const std::string& token, std::wstring& text) {
    text.clear();
    for (std::size_t i = 0; i < token.size();) {
      // Tested before the letter case, since 'U' is itself a letter. "AU+0020B" gives 'A', a space
      // and 'B'. With fewer than four characters after "U+", the 'U' is taken as a letter and the
      // '+' is then refused.
      if (token.compare(i, 2, "U+") == 0 && i + 6 <= token.size()) {
        const std::string hex = token.substr(i + 2, 4);
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
          return Fail("bad U+XXXX in " + token);
        text.push_back(static_cast<wchar_t>(std::strtol(hex.c_str(), nullptr, 16)));
        i += 6;
      } else if (std::isalnum(static_cast<unsigned char>(token[i]))) {
        text.push_back(static_cast<wchar_t>(token[i++]));
      } else {
        return Fail("write '" + token.substr(i, 1) + "' as U+XXXX");
      }
    }
    return true;
  }

private:
  std::string error;
};

// The inverse of CSourceParser::Text: each unit that Text would not take as itself becomes U+XXXX,
// so the result never contains a space or '#' that would split or cut the line.
std::string FormatText(const std::wstring& text) {
  std::string out;
  for (wchar_t ch : text) {
    // The range test guards isalnum, which is defined only for unsigned char values and EOF.
    if (ch < 0x80 && std::isalnum(static_cast<int>(ch))) {
      out.push_back(static_cast<char>(ch));
    } else {
      // Six characters and the terminator; the mask below keeps the number to four digits.
      char buf[8];
      std::snprintf(buf, sizeof(buf), "U+%04X", static_cast<unsigned>(ch) & 0xFFFF);
      out += buf;
    }
  }
  return out;
}

// The inverse of CSourceParser::Cell. The short form is used only if substrate, chip and all
// decoration bits can be expressed in it; otherwise the numbers are written raw, so no bits are
// lost. Substrate -1 with chip 3 becomes "(-1,3,0)".
std::string FormatCell(const SLevelCell& c) {
  if (c.substrate == -1 && c.chipType == -1 && c.decorations == 0) return ".";
  int known = 0;
  for (const auto& d : kDecorations) known |= d.flag;
  const bool readable = c.substrate >= 0 && c.substrate < SUBSTRATE_COUNT && c.chipType >= CHIP_NONE &&
                        c.chipType <= CHIP_MAGIC && (c.decorations & ~known) == 0;
  if (!readable) {
    // Appended piece by piece: GCC 12 at -O3 takes "(" + std::string&& for an overlapping copy.
    std::string raw = "(";
    raw += std::to_string(c.substrate);
    raw += ',';
    raw += std::to_string(c.chipType);
    raw += ',';
    raw += std::to_string(c.decorations);
    raw += ')';
    return raw;
  }
  std::string out(1, kSubstrates[c.substrate]);
  out += c.chipType == CHIP_RANDOM ? "*" : c.chipType == CHIP_NONE ? "-" : std::to_string(c.chipType);
  for (const auto& d : kDecorations)
    if (c.decorations & d.flag) out.push_back(d.letter);
  return out;
}

std::vector<std::string> Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  // Without a '#', find gives npos and the whole line is kept. A blank or comment line yields an
  // empty list, which the caller skips.
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// Works line by line in two modes. A "grid" statement sets rowsPending, and each line passed in
// then counts as a grid row until that reaches zero; after that, lines are keyword statements
// again. Values go straight into the target, so the target is half filled after an error and must
// be discarded.
class CSourceCompiler : public CSourceParser {
public:
  explicit CSourceCompiler(CLevelDescription& target) : level(target) {}

  // Needs at least one token. The caller stops at the first false, so a failed statement is never
  // followed by another.
  bool Line(const std::vector<std::string>& t) {
    if (rowsPending > 0) return GridRow(t);
    const std::string& key = t[0];
    if (key == "grid") {
      if (!Takes(t, 2)) return false;
      // Checking for rows is enough: a grid has at least one, and no other statement is read until
      // all of them are in.
      if (!level.grid.empty()) return Fail("a second grid");
      return Int(t[1], rowsPending, 1, CLevelDescription::kMaxGridSide) &&
             Int(t[2], columns, 1, CLevelDescription::kMaxGridSide);
    }
    // The list is as long as the values given, and may be empty; a repeated statement replaces the
    // earlier one. "weights 5 3 2" gives {5, 3, 2}.
    if (key == "weights" || key == "extra") {
      std::vector<int>& values = key == "weights" ? level.weights : level.extraValues;
      values.assign(t.size() - 1, 0);
      for (std::size_t i = 1; i < t.size(); ++i)
        if (!Int(t[i], values[i - 1])) return false;
      return true;
    }
    if (key == "word") {
      if (t.size() > 2) return Fail("'word' takes one value (write a space as U+0020)");
      level.word.clear();
      // "word" alone is valid and means an empty word, which is how DumpLevelSource writes one.
      return t.size() < 2 || Text(t[1], level.word);
    }
    if (key == "artefacts") return Takes(t, 1) && Int(t[1], level.artefactCount);
    if (key == "pairs")
      return Takes(t, 3) && Int(t[1], level.horizontalPairs) && Int(t[2], level.diagonalPairs) &&
             Int(t[3], level.universalPairs);
    // The one count fills both fields; DumpLevelSource writes back StoredGoalCount().
    if (key == "goal")
      return Takes(t, 2) && Int(t[1], level.goalType, 0, CLevelDescription::GOAL_LAST) && Int(t[2], level.goalCount) &&
             Int(t[2], level.storedGoalCount);
    if (key == "background") return Takes(t, 1) && Int(t[1], level.background);
    if (key == "offset") {
      // The source holds whole numbers only, though the fields are floats; the dump casts them
      // back to int.
      int x = 0, y = 0;
      if (!Takes(t, 2) || !Int(t[1], x) || !Int(t[2], y)) return false;
      level.offsetX = static_cast<float>(x);
      level.offsetY = static_cast<float>(y);
      return true;
    }
    if (key == "special") {
      SSpecialCell special;
      if (!Takes(t, 3) || !BlockKind(t[1], special.kind) || !Int(t[2], special.row) || !Int(t[3], special.col))
        return false;
      level.specialCells.push_back(special);
      return true;
    }
    if (key == "letter") {
      std::wstring ch;
      SLevelLetter letter;
      if (!Takes(t, 3) || !Text(t[1], ch)) return false;
      // Counted after decoding, so "U+0041" is one character and "AB" is refused.
      if (ch.size() != 1) return Fail("a letter is one character");
      letter.character = ch[0];
      if (!Int(t[2], letter.row) || !Int(t[3], letter.col)) return false;
      level.letters.push_back(letter);
      return true;
    }
    return Fail("unknown statement '" + key + "'");
  }

  // Call once after the last line: only here does a grid cut short, or absent, become an error.
  // "grid 8 8" followed by six rows reports 2 more.
  bool Finish() {
    if (rowsPending > 0) return Fail("the grid needs " + std::to_string(rowsPending) + " more row(s)");
    if (level.grid.empty()) return Fail("no grid");
    return true;
  }

private:
  // t includes the keyword itself, so n values make n + 1 tokens.
  bool Takes(const std::vector<std::string>& t, std::size_t n) {
    if (t.size() == n + 1) return true;
    return Fail("'" + t[0] + "' takes " + std::to_string(n) + " value" + (n == 1 ? "" : "s"));
  }

  bool BlockKind(const std::string& token, int& kind) {
    for (int k = 0; k < 2; ++k)
      if (token == kBlockNames[k]) {
        kind = k;
        return true;
      }
    // Kinds without a name are given by number, which is also how the dump writes them.
    return Int(token, kind);
  }

  // The row is parsed in full before it is added, so the grid holds only complete rows of equal
  // width.
  bool GridRow(const std::vector<std::string>& t) {
    if (static_cast<int>(t.size()) != columns)
      return Fail("a grid row needs " + std::to_string(columns) + " cells, not " + std::to_string(t.size()));
    std::vector<SLevelCell> row(t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
      if (!Cell(t[i], row[i])) return false;
    level.grid.push_back(row);
    --rowsPending;
    return true;
  }

  // Not owned; it must outlive the compiler.
  CLevelDescription& level;
  // Grid rows still to be read. Above zero, it makes Line treat its input as cells instead of
  // keywords.
  int rowsPending = 0;
  int columns = 0;
};

} // namespace

bool CompileLevelSource(const std::string& text, CLevelDescription& level, std::string& error) {
  // Compiled into a local record, so an error in the text leaves the caller's level as it was.
  CLevelDescription source;
  CSourceCompiler compiler(source);
  std::istringstream in(text);
  int lineNumber = 0;
  bool ok = true;
  // ok is tested before the next line is read, so after an error lineNumber still names the line
  // that caused it. Blank and comment lines are counted too.
  for (std::string line; ok && std::getline(in, line);) {
    ++lineNumber;
    const std::vector<std::string> tokens = Tokens(line);
    ok = tokens.empty() || compiler.Line(tokens);
  }
  if (ok) {
    // Errors found by Finish are reported one past the last line, where the missing text would go.
    ++lineNumber;
    ok = compiler.Finish();
  }
  if (!ok) {
    error = "line " + std::to_string(lineNumber) + ": " + compiler.Error();
    return false;
  }
  // The game's own reader has the last word, and fills in the bounds, gates and derived goal counts.
  const std::vector<std::uint8_t> bytes = source.Serialize();
  std::string problem;
  // The result comes from parsing the serialized bytes, not from copying source, so the caller
  // gets what the game would load.
  if (!level.Parse(bytes.data(), bytes.size(), &problem)) {
    error = "the game would not load this level: " + problem;
    return false;
  }
  return true;
}

std::string DumpLevelSource(const CLevelDescription& level) {
  std::ostringstream out;
  out << "grid " << level.GetRowCount() << " " << (level.grid.empty() ? 0 : level.GetColumnCount()) << "\n";
  // First pass: the widest cell sets one width for all columns. The second pass pads to it so the
  // columns line up.
  std::size_t width = 1;
  for (const auto& row : level.grid)
    for (const auto& c : row) width = std::max(width, FormatCell(c).size());
  for (const auto& row : level.grid) {
    std::string line = " ";
    for (const auto& c : row) {
      const std::string token = FormatCell(c);
      line += " " + token + std::string(width - token.size(), ' ');
    }
    // Drops the padding after the last cell.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << "\n";
  }
  auto list = [&out](const char* key, const std::vector<int>& values) {
    // The space goes before each value, so an empty list leaves the bare keyword, which Line
    // accepts.
    out << key;
    for (int v : values) out << " " << v;
    out << "\n";
  };
  list("weights", level.weights);
  list("extra", level.extraValues);
  out << (level.word.empty() ? "word" : "word " + FormatText(level.word)) << "\n";
  out << "artefacts " << level.artefactCount << "\n";
  out << "pairs " << level.horizontalPairs << " " << level.diagonalPairs << " " << level.universalPairs << "\n";
  out << "goal " << level.goalType << " " << level.StoredGoalCount() << "\n";
  out << "background " << level.background << "\n";
  out << "offset " << static_cast<int>(level.offsetX) << " " << static_cast<int>(level.offsetY) << "\n";
  for (const SSpecialCell& s : level.specialCells) {
    // The string made by to_string lives until the end of this whole statement, so its c_str()
    // stays valid while it is printed.
    out << "special " << (s.kind == 0 || s.kind == 1 ? kBlockNames[s.kind] : std::to_string(s.kind).c_str()) << " "
        << s.row << " " << s.col << "\n";
  }
  // A character such as a space goes out as U+0020, which keeps it a single token.
  for (const SLevelLetter& l : level.letters)
    out << "letter " << FormatText(std::wstring(1, l.character)) << " " << l.row << " " << l.col << "\n";
  return out.str();
}
