// stagemap MAP.svg OUT.dat OUT.as: writes the stage map and the script's stage boxes from the map art.
#include "tools/stagemap/StageMapWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Loads the whole SVG, parses it once and feeds the same shapes to both outputs, so the raster and
// the script boxes agree. The outputs are opened only after parsing succeeds, so bad art leaves
// earlier ones untouched. Exit codes are 2 for wrong arguments and 1 for a failed read, parse or
// write.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: stagemap MAP.svg OUT.dat OUT.as\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "stagemap: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream svg;
  svg << in.rdbuf();
  std::vector<StageMap::Shape> shapes;
  std::string error;
  if (!StageMap::ParseShapes(svg.str(), shapes, error)) {
    std::fprintf(stderr, "stagemap: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  const std::vector<std::uint8_t> bytes = StageMap::Rasterise(shapes);
  std::ofstream map(argv[2], std::ios::binary | std::ios::trunc);
  map.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::ofstream script(argv[3], std::ios::trunc);
  script << StageMap::ScriptBoxes(shapes, 6);
  // Closing flushes the buffers, so a late write error shows in the test below.
  map.close();
  script.close();
  if (!map || !script) {
    std::fprintf(stderr, "stagemap: cannot write %s or %s\n", argv[2], argv[3]);
    return 1;
  }
  return 0;
}
