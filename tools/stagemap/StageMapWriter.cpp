// Stage shapes from the map art, their raster and their boxes for the description script.
#include "tools/stagemap/StageMapWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace StageMap {

namespace {

// Numbers separated by commas or blanks; false when anything else stands between them.
bool Numbers(const std::string& text, std::vector<float>& values) {
  std::string numbers = text;
  // With commas turned into blanks, "10,20 30,40" and "10 20 30 40" read the same.
  std::replace(numbers.begin(), numbers.end(), ',', ' ');
  std::istringstream in(numbers);
  for (float v; in >> v;) values.push_back(v);
  // The loop stops at the end of the text or at a character that can't begin a number. In "3 x 4"
  // the x stops it before the end, so eof stays unset and the result is false, with 3 already in
  // values. Empty text gives true and no values, so callers check the count.
  return in.eof();
}

// Every start tag <name ...> of the text, whole.
std::vector<std::string> Tags(const std::string& text, const std::string& name) {
  std::vector<std::string> tags;
  const std::string open = "<" + name;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const std::size_t after = at + open.size();
    // Without the blank after the name, a search for "g" would also pick up tags such as <glyph
    // ...>.
    if (after >= text.size() || !std::isspace(static_cast<unsigned char>(text[after]))) continue;
    const std::size_t close = text.find('>', after);
    // If no '>' follows this tag, none follows a later one either, so the search can end.
    if (close == std::string::npos) break;
    tags.push_back(text.substr(at, close + 1 - at));
  }
  return tags;
}

// The value of name="..." in a tag; empty when absent.
std::string Attribute(const std::string& tag, const std::string& name) {
  // The leading blank keeps "id" from matching the tail of a longer name such as data-id.
  const std::string key = " " + name + "=\"";
  const std::size_t at = tag.find(key);
  if (at == std::string::npos) return "";
  const std::size_t begin = at + key.size();
  const std::size_t end = tag.find('"', begin);
  return end == std::string::npos ? "" : tag.substr(begin, end - begin);
}

bool ParsePoints(const std::string& text, std::vector<Point>& points) {
  std::vector<float> values;
  // A polygon needs three points, so at least six numbers, in pairs. The test comes before the
  // first push, so points is unchanged on failure.
  if (!Numbers(text, values) || values.size() < 6 || values.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < values.size(); i += 2) points.push_back({values[i], values[i + 1]});
  return true;
}

// Even-odd rule on the pixel's centre.
bool Contains(const std::vector<Point>& polygon, float x, float y) {
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too and the art
  // needn't repeat the first point.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    // The first test holds only when the edge's ends lie on different sides of y, so b.y - a.y
    // can't be zero in the division. For the edge (10,0) to (20,10) and y = 5 the crossing is at x
    // = 15, and a pixel left of it flips the state.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

} // namespace

// Polygons are read first and groups second, because an offset is stored in a shape already found.
// After a false return shapes may hold the stages read so far.
bool ParseShapes(const std::string& svg, std::vector<Shape>& shapes, std::string& error) {
  shapes.clear();
  bool seen[kStageCount + 1] = {};
  for (const std::string& tag : Tags(svg, "polygon")) {
    const std::string id = Attribute(tag, "id");
    if (id.rfind("stage_", 0) != 0) continue;
    Shape shape;
    shape.stage = std::atoi(id.c_str() + 6);
    // An id without a number gives 0 from atoi and fails here. The range tests must stay ahead of
    // seen[], which has no slot past kStageCount.
    if (shape.stage < 1 || shape.stage > kStageCount || seen[shape.stage]) {
      error = "stage shape " + id.substr(6) + " is out of range or given twice";
      return false;
    }
    if (!ParsePoints(Attribute(tag, "points"), shape.points)) {
      error = "stage shape " + std::to_string(shape.stage) + " has no valid points";
      return false;
    }
    seen[shape.stage] = true;
    shapes.push_back(std::move(shape));
  }
  // Past this loop shapes holds exactly one entry per stage, though still in file order, so a
  // stage number is no index into it.
  for (int stage = 1; stage <= kStageCount; ++stage)
    if (!seen[stage]) {
      error = "stage shape " + std::to_string(stage) + " is missing";
      return false;
    }
  for (const std::string& tag : Tags(svg, "g")) {
    const std::string id = Attribute(tag, "id");
    const std::string transform = Attribute(tag, "transform");
    if (id.rfind("place_", 0) != 0 || transform.rfind("translate(", 0) != 0) continue;
    std::vector<float> offset;
    // The 10 is the length of "translate(": in "translate(12,-30)" the bracket is at 16, so six
    // characters, "12,-30", are read. A group without exactly two numbers is skipped and leaves
    // the place as it was.
    if (!Numbers(transform.substr(10, transform.find(')') - 10), offset) || offset.size() != 2) continue;
    const int stage = std::atoi(id.c_str() + 6);
    // If two groups name the same stage, the later one wins.
    for (Shape& shape : shapes)
      if (shape.stage == stage) shape.place = {offset[0], offset[1]};
  }
  return true;
}

std::vector<std::uint8_t> Rasterise(const std::vector<Shape>& shapes) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kWidth) * kHeight, 0);
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y)
      for (const Shape& shape : shapes)
        if (Contains(shape.points, x + 0.5f, y + 0.5f)) {
          // Columns lie one after another, so pixel (2, 5) is byte 2 * 600 + 5 = 1205. The break
          // gives a pixel shared by two shapes to the one that comes first in the list.
          bytes[static_cast<std::size_t>(x) * kHeight + y] = static_cast<std::uint8_t>(shape.stage);
          break;
        }
  return bytes;
}

std::string ScriptBoxes(const std::vector<Shape>& shapes, int pad) {
  std::ostringstream out;
  out << "// The box of each stage shape on the map, written by the pack build.\n"
         "int MapBox(int stage, int field) {\n";
  for (const Shape& shape : shapes) {
    // The edges start at the opposite ends of the screen, so points on the screen pull them in to
    // the shape's real extent.
    float left = kWidth, top = kHeight, right = 0.f, bottom = 0.f;
    for (const Point& p : shape.points) {
      left = std::min(left, p.x);
      top = std::min(top, p.y);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
    const int x = std::max(0, static_cast<int>(std::floor(left)) - pad);
    const int y = std::max(0, static_cast<int>(std::floor(top)) - pad);
    // Width is measured from the clipped x, so a box cut at the left edge doesn't run too far
    // right. With pad 6, a shape from 100.4 to 150.2 gets x = 100 - 6 = 94 and w = 151 + 6 - 94 =
    // 63.
    const int w = std::min(static_cast<int>(kWidth), static_cast<int>(std::ceil(right)) + pad) - x;
    const int h = std::min(static_cast<int>(kHeight), static_cast<int>(std::ceil(bottom)) + pad) - y;
    // The last branch of the chain has no test, so any field other than 0-4 returns the atlas y.
    // The place loses its fraction before it is added.
    out << "  if (stage == " << shape.stage << ") return field == 0 ? " << x << " : field == 1 ? " << y
        << " : field == 2 ? " << w << " : field == 3 ? " << h << " : field == 4 ? "
        << x + static_cast<int>(shape.place.x) << " : " << y + static_cast<int>(shape.place.y) << ";\n";
  }
  out << "  return 0;\n}\n";
  return out.str();
}

} // namespace StageMap
