// The stage map's hit-test table: the stage number under each screen pixel, read from "TarnoviaMap.dat".
#pragma once

#include <string>
#include <vector>

class CStageMap {
public:
  enum : int { kWidth = 800, kHeight = 600 };

  CStageMap();

  // Reads up to 800 columns of 600 bytes; a missing or short file leaves the unread pixels at no stage.
  // False when the file was missing or short.
  bool Load(const std::string& path);
  // The stage under the pixel, 0 for none or outside the screen.
  int At(int x, int y) const;

private:
  std::vector<int> table; // column after column
};
