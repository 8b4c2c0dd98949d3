// PNG pictures decoded from memory with libpng, the only picture format the engine reads itself. The size is
// checked from the header before any pixel is allocated, a damaged chunk or a file cut short stops the decode at
// once, and the library's warnings are kept for the caller to log instead of going to standard error.
#pragma once

#include "platform/hgeTypes.h"

#include <cstddef>
#include <string>
#include <vector>

class hgePngImage {
public:
  // False when the bytes are not a whole PNG picture within the picture limits; GetError() says why.
  bool Decode(const void* data, std::size_t size);

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  // Rows of 0xAARRGGBB pixels, top row first.
  const std::vector<DWORD>& GetPixels() const { return pixels; }
  const std::string& GetError() const { return error; }
  // The library's first warning about the file, decoded or not; empty when it had none.
  const std::string& GetWarning() const { return warning; }

private:
  int width = 0, height = 0;
  std::vector<DWORD> pixels;
  std::string error, warning;
};

// Whether a file name says PNG (".png" in any case).
bool hgeIsPngName(const std::string& name);
