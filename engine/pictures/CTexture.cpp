// Texture loading: PNG through the engine, or JPEG-2000 decoded here with the grey levels of a GIF as alpha.
#include "engine/pictures/CTexture.h"

#include "engine/io/CResourceFile.h"
#include "engine/pictures/CGifMask.h"
#include "engine/pictures/CJpeg2000Image.h"
#include "engine/pictures/Jpeg2000Texture.h"
#include "platform/hgeHandle.h"

namespace KW::HGENS {

namespace {

// The mask's grey levels replace the picture's alpha. The mask lines up with the picture's bottom-left corner,
// row for row when both have the same size; pixels it does not cover keep the decoded alpha.
void ApplyMask(CJpeg2000Image& image, const CGifMask& mask) {
  const int w = image.GetWidth(), h = image.GetHeight();
  const int rowShift = h - mask.GetHeight();
  DWORD* pixels = image.GetPixels();
  for (int i = 0; i < h; ++i) {
    DWORD* row = pixels + static_cast<std::size_t>(i) * (image.GetPitch() / 4);
    for (int j = 0; j < w; ++j) {
      const int grey = mask.GetGray(j, i - rowShift);
      if (grey >= 0) row[j] = (row[j] & 0x00FFFFFFu) | (static_cast<DWORD>(grey) << 24);
    }
  }
}

} // namespace

CTexture::~CTexture() { Free(); }

void CTexture::Free() {
  if (!handle) return;
  hgeHandle hge;
  if (hge) hge->Texture_Free(handle);
  handle = 0;
}

std::string CTexture::MaskName(const std::string& path) {
  const auto slash = path.find_last_of("\\/");
  const std::size_t file = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, file) + "m_" + path.substr(file) + ".gif";
}

bool CTexture::Load() {
  Free();
  hgeHandle hge;
  if (!hge) return false;
  handle = hge->Texture_Load((path + ".png").c_str());
  return handle != 0 || LoadJpeg2000();
}

void CTexture::LogNotLoaded(const std::string& owner) const {
  hgeHandle hge;
  if (!hge) return;
  const char* p = path.c_str();
  if (owner.empty()) hge->System_Log("Can't load texture %s: neither %s.png nor %s.jp2 loads", p, p, p);
  else hge->System_Log("Can't load page %s of %s: neither %s.png nor %s.jp2 loads", p, owner.c_str(), p, p);
}

bool CTexture::LoadJpeg2000() {
  hgeHandle hge;
  const std::string file = path + ".jp2";
  CResourceFile jp2(file);
  if (!jp2.IsOpen()) return false;
  CJpeg2000Image image;
  const bool decoded = DecodeJpeg2000(jp2, image);
  jp2.Close();
  if (!decoded) {
    hge->System_Log("Can't load %s", file.c_str());
    return false;
  }

  CResourceFile gif(MaskName(path));
  CGifMask mask;
  if (gif.IsOpen() && mask.Decode(gif.Data(), gif.Size())) ApplyMask(image, mask);
  gif.Close();

  handle = CreateTextureFromImage(image);
  if (!handle) hge->System_Log("Can't load %s", file.c_str());
  return handle != 0;
}

} // namespace KW::HGENS
