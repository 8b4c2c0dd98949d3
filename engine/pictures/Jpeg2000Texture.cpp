// JPEG-2000 files made into engine textures.
#include "engine/pictures/Jpeg2000Texture.h"

#include "engine/io/CResourceFile.h"
#include "platform/hgeHandle.h"

#include <cstring>

namespace KW::HGENS {

// Turns an opened JP2 resource into pixels, and those pixels into an engine texture. The && chain
// keeps the order open, header, decode, and stops at the first step that fails.
bool DecodeJpeg2000(const CResourceFile& file, CJpeg2000Image& image) {
  return file.IsOpen() && image.Open(file.Data(), file.Size()) && image.ReadInfo() == 0 && image.Decode() == 0;
}

HTEXTURE CreateTextureFromImage(CJpeg2000Image& image) {
  hgeHandle hge;
  if (!hge || !image.GetPixels()) return 0;
  const int w = image.GetWidth(), h = image.GetHeight();
  const HTEXTURE tex = hge->Texture_Create(w, h);
  // The engine may round the texture up: copy row by row at its real width.
  const int realW = tex ? hge->Texture_GetWidth(tex, false) : 0;
  const int realH = tex ? hge->Texture_GetHeight(tex, false) : 0;
  // A texture smaller than the picture is not locked, as the copy would run past its end; it is
  // freed below.
  DWORD* dst = realW >= w && realH >= h ? hge->Texture_Lock(tex, false, 0, 0, realW, realH) : nullptr;
  if (!dst) {
    if (tex) hge->Texture_Free(tex);
    return 0;
  }
  const auto* src = reinterpret_cast<const unsigned char*>(image.GetPixels());
  // The target steps in pixels, the source in bytes: for width 100 in a 128-wide texture, row 1
  // goes to dst + 128 and columns 100 to 127 stay unwritten.
  for (int i = 0; i < h; ++i)
    std::memcpy(dst + static_cast<std::size_t>(i) * realW, src + static_cast<std::size_t>(i) * image.GetPitch(),
                static_cast<std::size_t>(w) * 4);
  hge->Texture_Unlock(tex);
  return tex;
}

} // namespace KW::HGENS
