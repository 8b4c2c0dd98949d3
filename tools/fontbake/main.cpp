// fontbake: renders a TrueType font with FreeType into a game font file ("HGEFN10": metrics and one record per
// glyph, 16-bit big-endian numbers) and its glyph pages N_000.png, N_001.png, ... (white-on-clear art tinted
// with a colour, with an optional one-pixel drop shadow).
//
// Usage: fontbake OUT.fnt PAGE_DIR FONT_ID FONT.ttf PIXEL_SIZE RRGGBB [SHADOW_RRGGBB]
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Page width and height in pixels; the packing, the pixel indexing and the PNG header all use it.
constexpr int kPageSize = 256;
// Clear pixels kept between neighbouring cells and along the page edges, so a glyph's pixels never
// touch those of the next cell.
constexpr int kPadding = 1;

struct Rgb {
  float r = 1, g = 1, b = 1;
};

// One record of the font file. A glyph with no pixels, such as a space, keeps page, x, y, w and h
// at 0 but still carries its left and right values.
struct Glyph {
  unsigned code = 0;
  int page = 0, left = 0, right = 0, top = 0, x = 0, y = 0, w = 0, h = 0;
};

// RGBA rows from the top down, 256 * 256 * 4 = 262144 bytes. All zero means fully transparent,
// which Blend relies on for the first pixel drawn at a place.
struct Page {
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(kPageSize * kPageSize * 4, 0);
};

// Wants exactly six characters that strtoul reads to the end as hex; out is untouched on failure.
// "FF8000" gives 1, 128/255 (about 0.502) and 0.
bool ParseRgb(const char* text, Rgb& out) {
  char* end = nullptr;
  const unsigned long v = std::strtoul(text, &end, 16);
  if (!end || *end || std::string(text).size() != 6) return false;
  out = {((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f};
  return true;
}

// The characters of our texts: ASCII, Latin-1 and the usual typographic punctuation.
std::vector<unsigned> CharacterSet() {
  // 95 + 96 + 10 = 201 codes; the control ranges 0-31 and 127-159 are left out. A code that the
  // font lacks is dropped later, in main.
  std::vector<unsigned> codes;
  for (unsigned c = 32; c < 127; ++c) codes.push_back(c);
  for (unsigned c = 160; c < 256; ++c) codes.push_back(c);
  for (unsigned c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2122u})
    codes.push_back(c);
  return codes;
}

// Straight-alpha "over": the glyph's coverage over what is already on the page (the shadow).
void Blend(std::uint8_t* px, const Rgb& c, float a) {
  const float da = px[3] / 255.f;
  // The colours are stored unmultiplied, so mix weights both layers by their alpha and divides by
  // the result oa. White at a = 0.5 over opaque black gives oa = 1 and a channel of 127.5 + 0.5 =
  // 128.
  const float oa = a + da * (1 - a);
  // Nothing drawn on a clear pixel: leaving here avoids the division by zero in mix.
  if (oa <= 0) return;
  auto mix = [&](int i, float src) { px[i] = std::uint8_t((src * a + px[i] / 255.f * da * (1 - a)) / oa * 255.f + 0.5f); };
  mix(0, c.r);
  mix(1, c.g);
  mix(2, c.b);
  px[3] = std::uint8_t(oa * 255.f + 0.5f);
}

bool WritePng(const std::string& path, const Page& page) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, so a failure in any png_ call below
  // lands in this branch and releases everything. The test of info comes first because png_jmpbuf
  // needs a valid png.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kPageSize, kPageSize, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kPageSize; ++y)
    png_write_row(png, const_cast<png_bytep>(&page.rgba[static_cast<std::size_t>(y) * kPageSize * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only at the close, so its result decides whether the page
  // counts as written.
  return std::fclose(f) == 0;
}

// High byte first. A negative value goes out in two's complement: -3 becomes FF FD.
void Put16(std::string& out, int v) {
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 7 || argc > 8) {
    std::cerr << "usage: fontbake OUT.fnt PAGE_DIR FONT_ID FONT.ttf PIXEL_SIZE RRGGBB [SHADOW_RRGGBB]\n";
    return 2;
  }
  const std::string outFile = argv[1];
  const std::filesystem::path pageDir = argv[2];
  const int fontId = std::atoi(argv[3]);
  const int pixelSize = std::atoi(argv[5]);
  Rgb color, shadowColor;
  const bool shadow = argc == 8;
  // atoi gives 0 for text that is not a number, so the lower bound also rejects a malformed size.
  if (pixelSize <= 0 || pixelSize > 128 || !ParseRgb(argv[6], color) || (shadow && !ParseRgb(argv[7], shadowColor))) {
    std::cerr << "fontbake: bad size or colour\n";
    return 2;
  }

  FT_Library ft;
  FT_Face face;
  // The || chain stops at the first failing call, so each step runs only with what the one before
  // it set up. Width 0 means the same as the height.
  if (FT_Init_FreeType(&ft) || FT_New_Face(ft, argv[4], 0, &face) || FT_Set_Pixel_Sizes(face, 0, pixelSize)) {
    std::cerr << "fontbake: can't open " << argv[4] << "\n";
    return 1;
  }
  // FreeType metrics are in 1/64 pixel. The descender is normally negative, and shifting before
  // negating rounds its depth up: -272 (4.25 pixels) becomes -5, then 5.
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descent = static_cast<int>(-(face->size->metrics.descender >> 6));
  const int extra = shadow ? 1 : 0;

  std::vector<Page> pages(1);
  std::vector<Glyph> glyphs;
  // Cells are packed left to right in rows. The pen is the top left corner of the next cell, and
  // rowHeight is the tallest cell so far in the current row.
  int penX = kPadding, penY = kPadding, rowHeight = 0;
  for (unsigned code : CharacterSet()) {
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 is FreeType's "no such glyph". Skipped codes get no record, so the glyph count in
    // the header is taken from the finished list.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) continue;
    const FT_GlyphSlot slot = face->glyph;
    // The slot is reused by the next FT_Load_Glyph, so the bitmap has to be copied to the page
    // within this iteration.
    const FT_Bitmap& bm = slot->bitmap;
    Glyph g;
    g.code = code;
    // Rounds 1/64 pixels to the nearest whole pixel: 672 (10.5) gives (672 + 32) >> 6 = 11.
    const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    // The cell starts at the pen: its blank left bearing is the glyph's left value (a negative bearing is
    // dropped), so the first glyph of a left-aligned line starts flush with its x.
    const int inkX = std::max(0, slot->bitmap_left);
    g.left = inkX;
    g.right = inkX + advance;
    g.top = slot->bitmap_top; // rows above the baseline; the game draws at baseline - top
    if (bm.width > 0 && bm.rows > 0) {
      g.w = inkX + static_cast<int>(bm.width) + extra;
      g.h = static_cast<int>(bm.rows) + extra;
      // With the pen at 230, a cell 25 wide still fits (230 + 25 + 1 = 256), while one 26 wide
      // starts a new row.
      if (penX + g.w + kPadding > kPageSize) {
        penX = kPadding;
        penY += rowHeight + kPadding;
        rowHeight = 0;
      }
      // Tested after the row change, because moving down a row is what can push the cell past the
      // bottom.
      if (penY + g.h + kPadding > kPageSize) {
        pages.emplace_back();
        penX = penY = kPadding;
        rowHeight = 0;
      }
      g.page = static_cast<int>(pages.size()) - 1;
      g.x = penX;
      g.y = penY;
      // Taken only after a possible emplace_back, which may move the pages in memory and leave an
      // earlier reference dangling.
      Page& page = pages.back();
      // Pass 0 draws the shadow one pixel right and down, pass 1 the glyph itself. The shadow must
      // come first because Blend puts the new colour on top; the extra pixel in g.w and g.h makes
      // room for it.
      for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        const int off = pass == 0 ? 1 : 0;
        for (unsigned row = 0; row < bm.rows; ++row)
          for (unsigned col = 0; col < bm.width; ++col) {
            const float a = bm.buffer[row * static_cast<unsigned>(bm.pitch) + col] / 255.f;
            if (a <= 0) continue;
            const int px = g.x + inkX + static_cast<int>(col) + off;
            const int py = g.y + static_cast<int>(row) + off;
            Blend(&page.rgba[(static_cast<std::size_t>(py) * kPageSize + px) * 4], pass == 0 ? shadowColor : color, a);
          }
      }
      penX += g.w + kPadding;
      rowHeight = std::max(rowHeight, g.h);
    }
    glyphs.push_back(g);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(ft);

  std::string fnt;
  // Length byte for the seven characters that follow.
  fnt.push_back(7);
  fnt += "HGEFN10";
  Put16(fnt, 0);                // metric 1: top of the line
  Put16(fnt, ascent);           // metric 2: baseline
  Put16(fnt, ascent + descent); // metric 3: bottom of the line
  Put16(fnt, 0);                // spacing
  Put16(fnt, static_cast<int>(pages.size()));
  Put16(fnt, static_cast<int>(glyphs.size()));
  // Nine numbers, 18 bytes per glyph, in this fixed order; a reader finds fields by position
  // alone.
  for (const Glyph& g : glyphs)
    for (int v : {static_cast<int>(g.code), g.page, g.left, g.right, g.top, g.x, g.y, g.w, g.h}) Put16(fnt, v);

  std::error_code ec;
  // The error code is not examined here: if the folder could not be made, opening the first page
  // in it fails and is reported.
  std::filesystem::create_directories(pageDir, ec);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%d_%03zu.png", fontId, i);
    if (!WritePng((pageDir / name).string(), pages[i])) {
      std::cerr << "fontbake: can't write " << (pageDir / name) << "\n";
      return 1;
    }
  }
  // Written after the pages, so a page failure ends the run before the old font file is touched.
  std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
  out.write(fnt.data(), static_cast<std::streamsize>(fnt.size()));
  if (!out.flush()) {
    std::cerr << "fontbake: can't write " << outFile << "\n";
    return 1;
  }
  return 0;
}
