// The game's bitmap font: "Font\%d.fnt" (metrics and glyph records) over glyph pages "Font\%d\%d_%03d".
#pragma once

#include "core/object/THolder.h"
#include "engine/pictures/CHGESprite.h"
#include "engine/pictures/CTexture.h"
#include "engine/text/IFont.h"

#include <vector>

namespace KW::HGENS {

// One glyph: advance |right - left|, left also shifts the first glyph of a left-aligned line, top above the baseline.
struct tagChar : CRefCount {
  int left = 0;
  int right = 0;
  int top = 0;
  THolder<CHGESprite> sprite;
};

class CFont : public IFont {
public:
  static constexpr int kGlyphCount = 65535; // one entry per UTF-16 code unit 0-65534
  static constexpr int kMaxPages = 256;

  CFont();

  void Render(float x, float y, std::wstring_view text, int alignment) override;
  void Printf(float x, float y, const wchar_t* format, ...) override;
  float GetWidth(std::wstring_view text) override;
  float GetHeight() override;
  int GetLineHeight() override;
  void SetTracking(int t) override { tracking = t; }
  void SetLineSpacing(int s) override { lineSpacing = s; }
  void SetOpacity(float o) override { opacity = o; }
  float GetOpacity() override { return opacity; }
  bool Load(int id) override;
  void SetColor(const hgeColor& c) override { color = c; }
  const hgeColor& GetColor() override { return color; }
  void SetScale(float x, float y) override {
    scaleX = x;
    scaleY = y;
  }
  void SetMode(int mode) override;
  int GetTracking() override { return tracking; }
  int GetLineSpacing() override { return lineSpacing; }

  const tagChar* GetGlyph(wchar_t unit) const;
  int GetPageCount() const { return static_cast<int>(pages.size()); }

private:
  float Advance(const tagChar& glyph) const;
  float AlignedX(float x, std::wstring_view line, int alignment);

  int spacing = 0;
  int metric1 = 0;
  int metric2 = 0;
  int metric3 = 0;
  std::vector<THolder<CTexture>> pages;
  std::vector<THolder<tagChar>> glyphs;
  int tracking = 0;
  int lineSpacing = 0;
  float opacity = 1.f;
  hgeColor color{1.f, 1.f, 1.f, 1.f};
  float scaleX = 1.f;
  float scaleY = 1.f;
  int blend = BLEND_COLORMUL | BLEND_ALPHABLEND;
};

} // namespace KW::HGENS
