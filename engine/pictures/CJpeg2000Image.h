// One JPEG-2000 decode from memory with OpenJPEG, into 32-bit pixels 0xAARRGGBB (alpha in the fourth byte).
#pragma once

#include "platform/hgePictureLimits.h"

#include "platform/hgeTypes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace KW::HGENS {

class CJpeg2000Image {
public:
  CJpeg2000Image() = default;
  CJpeg2000Image(const CJpeg2000Image&) = delete;
  CJpeg2000Image& operator=(const CJpeg2000Image&) = delete;
  ~CJpeg2000Image() { Close(); }

  // Opens a JP2 file or a raw codestream held in memory (not copied: it must outlive Decode); false on failure.
  bool Open(const void* data, std::size_t size);
  // Reads the header; 0 on success, else an error code with its text in GetError.
  int ReadInfo();
  // Decodes the picture into the pixel buffer; 0 on success.
  int Decode();
  void Close();

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  int GetPitch() const { return pitch; } // bytes from one row to the next
  DWORD* GetPixels() { return pixels.empty() ? nullptr : pixels.data(); }
  const std::string& GetError() const { return error; }

  struct Codec; // the decoder's state while open

private:
  int Fail(int code, const char* text);

  Codec* codec = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  std::vector<DWORD> pixels;
  std::string error;
};

} // namespace KW::HGENS
