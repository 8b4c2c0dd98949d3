// Reads the stage shapes of the map art and rasterises them into the stage map's column-by-column bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace StageMap {

enum : int { kWidth = 800, kHeight = 600, kStageCount = 7 };

struct Point {
  float x = 0.f, y = 0.f;
};

struct Shape {
  int stage = 0; // 1-7
  std::vector<Point> points;
  Point place; // where the art atlas draws the stage: atlas position = screen position + place
};

// Every <polygon id="stage_N" points="..."/> of the SVG text, in file order, with the translation of the group
// <g id="place_N" transform="translate(dx,dy)"> that puts it into the atlas (none: 0, 0). False with a message
// when a stage shape is malformed, missing or given twice.
bool ParseShapes(const std::string& svg, std::vector<Shape>& shapes, std::string& error);

// 800 columns of 600 bytes: the stage whose shape holds the pixel's centre, 0 where none does.
std::vector<std::uint8_t> Rasterise(const std::vector<Shape>& shapes);

// Script declarations: "MapBox(stage, field)" gives x, y, width and height (fields 0-3) of each stage's box on
// the screen, padded by `pad` pixels and clipped to the screen, and the box's x and y in the atlas (fields 4-5).
std::string ScriptBoxes(const std::vector<Shape>& shapes, int pad);

} // namespace StageMap
