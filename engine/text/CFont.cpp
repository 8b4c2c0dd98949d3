// Font loading (bounded reads of the font file) and text layout: alignment, line breaks, tracking, scale.
#include "engine/text/CFont.h"

#include "engine/io/CResourceFile.h"
#include "platform/hgeHandle.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>

namespace KW::HGENS {

namespace {

// Turns a font file into a table of glyphs indexed by UTF-16 unit, and draws text by walking a pen
// along that table. Load fills the metrics, pages and glyphs that measuring and drawing read;
// before it, glyph lookups give null, so text measures zero wide and draws nothing. Render and
// GetWidth share Advance and IsBreak, so a line is aligned by the same widths it is drawn with.
constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kRecordSize = 18;

// Numbers in the file are big-endian; the 16-bit cast restores the sign, so the bytes FF FE give
// -2.
int Signed16(const std::uint8_t* p) { return static_cast<std::int16_t>((p[0] << 8) | p[1]); }
int Unsigned16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

// A line break is a backslash followed by n or N.
bool IsBreak(std::wstring_view text, std::size_t i) {
  return i + 1 < text.size() && text[i] == L'\\' && (text[i + 1] == L'n' || text[i + 1] == L'N');
}

std::wstring_view FirstLine(std::wstring_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsBreak(text, i)) return text.substr(0, i);
  return text;
}

} // namespace

CFont::CFont() : glyphs(kGlyphCount) {}

bool CFont::Load(int id) {
  char name[32];
  std::snprintf(name, sizeof name, "Font\\%d.fnt", id);
  CResourceFile file(name);
  if (!file.IsOpen()) return false;
  hgeHandle hge;
  hge->System_Log("%s", name);
  const std::uint8_t* data = file.Data();
  const std::size_t size = file.Size();
  if (size < kHeaderSize || data[0] != 7 || std::memcmp(data + 1, "HGEFN10", 7) != 0) {
    hge->System_Log("Font %s is not a font file", name);
    return false;
  }
  const int pageCount = Signed16(data + 16);
  const std::size_t glyphCount = static_cast<std::size_t>(Unsigned16(data + 18));
  // Records follow the header directly, so two glyphs need 20 + 2 * 18 = 56 bytes. Refusing here,
  // before a member is assigned, leaves the font as it was.
  if (pageCount < 0 || pageCount > kMaxPages || size < kHeaderSize + glyphCount * kRecordSize) {
    hge->System_Log("Font %s is damaged", name);
    return false;
  }
  metric1 = Signed16(data + 8);
  metric2 = Signed16(data + 10);
  metric3 = Signed16(data + 12);
  spacing = Signed16(data + 14);

  pages.clear();
  for (int i = 0; i < pageCount; ++i) {
    char path[48];
    std::snprintf(path, sizeof path, "Font\\%d\\%d_%03d", id, id, i);
    THolder<CTexture> page = MakeHolder<CTexture>(path, path);
    // A missing page leaves its glyphs on a texture without a handle, which draws nothing.
    if (!page->Load()) page->LogNotLoaded(name);
    pages.push_back(page);
  }
  for (std::size_t g = 0; g < glyphCount; ++g) {
    const std::uint8_t* r = data + kHeaderSize + g * kRecordSize;
    const int unit = Unsigned16(r);
    const int page = Unsigned16(r + 2);
    // A record with unit 65535 or a page outside the file's count is skipped, which keeps both
    // indexings below in range.
    if (unit >= kGlyphCount || page >= pageCount) continue;
    THolder<tagChar> glyph = MakeHolder<tagChar>();
    glyph->left = Signed16(r + 4);
    glyph->right = Signed16(r + 6);
    glyph->top = Signed16(r + 8);
    glyph->sprite = MakeHolder<CHGESprite>(pages[page]->GetHandle(), float(Signed16(r + 10)), float(Signed16(r + 12)),
                                           float(Signed16(r + 14)), float(Signed16(r + 16)));
    glyphs[unit] = glyph;
  }
  return true;
}

const tagChar* CFont::GetGlyph(wchar_t unit) const {
  // The unsigned cast turns a negative wchar_t, where that type is signed, into a large value that
  // the range test refuses.
  const auto u = static_cast<std::uint32_t>(unit);
  return u < static_cast<std::uint32_t>(kGlyphCount) ? glyphs[u].Get() : nullptr;
}

float CFont::Advance(const tagChar& glyph) const {
  // With tracking 1, spacing 2, left 3 and right 11 the pen moves 1 + 2 + 8 = 11, or 22 at a
  // horizontal scale of 2.
  return static_cast<float>(tracking + spacing + std::abs(glyph.right - glyph.left)) * scaleX;
}

float CFont::GetWidth(std::wstring_view text) {
  float width = 0.f;
  for (wchar_t c : FirstLine(text))
    if (const tagChar* glyph = GetGlyph(c)) width += Advance(*glyph);
  return width;
}

float CFont::GetHeight() { return scaleY * static_cast<float>(std::abs(metric3 - metric1)); }

int CFont::GetLineHeight() { return std::abs(metric3 - metric2); }

float CFont::AlignedX(float x, std::wstring_view line, int alignment) {
  if (alignment == 2) return x - GetWidth(line);
  if (alignment == 1) return x - GetWidth(line) / 2;
  return x;
}

void CFont::Render(float x, float y, std::wstring_view text, int alignment) {
  float penX = AlignedX(x, text, alignment);
  float lineY = y;
  // Opacity is clamped to 0-1 and replaces the colour's own alpha: 0.5 gives trunc(127.5) = 127.
  const float alpha = opacity <= 0.f ? 0.f : (opacity >= 1.f ? 255.f : std::trunc(opacity * 255.f));
  const DWORD col = (color.GetHWColor() & 0x00FFFFFFu) | (static_cast<DWORD>(alpha) << 24);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsBreak(text, i)) {
      lineY += static_cast<float>(std::abs(metric3 - metric1) + lineSpacing) * scaleY;
      ++i;
      // Here i stands on the n, so the next line starts at i + 1; GetWidth stops at the following
      // break, so each line is aligned by its own width.
      penX = AlignedX(x, text.substr(i + 1), alignment);
      continue;
    }
    const tagChar* glyph = GetGlyph(text[i]);
    if (!glyph) continue;
    // True while the pen has not left x, as at the start of a left-aligned line; a centred or
    // right-aligned line of some width starts elsewhere and gets no shift.
    if (penX == x) penX -= static_cast<float>(glyph->left);
    // Unscaled text is drawn on whole pixels, while penX keeps its fraction for the glyphs after
    // it.
    const float drawX = scaleX == 1.f ? std::trunc(penX) : penX;
    const float drawY = scaleY == 1.f ? std::trunc(lineY - static_cast<float>(glyph->top)) : lineY - glyph->top;
    CHGESprite& sprite = *glyph->sprite;
    // A glyph of a page that did not load keeps its place in the line but shows nothing.
    if (sprite.GetTexture()) {
      sprite.SetColor(col);
      sprite.SetBlendMode(blend);
      sprite.RenderEx(drawX, drawY, 0.f, scaleX, scaleY);
    }
    penX += Advance(*glyph);
  }
}

void CFont::Printf(float x, float y, const wchar_t* format, ...) {
  wchar_t buffer[256];
  va_list args;
  va_start(args, format);
  const int n = std::vswprintf(buffer, 256, format, args);
  va_end(args);
  if (n < 0) {
    // Longer than the buffer: format in full and keep the first 255 characters.
    std::wstring big(65536, L'\0');
    // The first pass used up the argument list, so it has to be started again.
    va_start(args, format);
    const int m = std::vswprintf(big.data(), big.size(), format, args);
    va_end(args);
    if (m < 0) return;
    big.resize(static_cast<std::size_t>(m) < 255 ? static_cast<std::size_t>(m) : 255);
    Render(x, y, big, 0);
    return;
  }
  Render(x, y, std::wstring_view(buffer, static_cast<std::size_t>(n)), 0);
}

void CFont::SetMode(int mode) {
  switch (mode) {
  case 0:
    blend = BLEND_COLORMUL | BLEND_ALPHABLEND;
    // Only mode 0 touches the colour, so a SetColor meant to last must come after it.
    color = hgeColor(1.f, 1.f, 1.f, 1.f);
    break;
  case 1: blend = BLEND_COLORADD | BLEND_ALPHABLEND; break;
  case 2: blend = BLEND_COLORMUL | BLEND_ALPHABLEND; break;
  default: break;
  }
}

} // namespace KW::HGENS
