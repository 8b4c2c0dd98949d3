// Fonts: the file's bounds, metrics, and text layout (alignment, line breaks, widths, scale, colour and opacity).
#include "engine/text/CFont.h"

#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using KW::HGENS::CFont;

struct GlyphRecord {
  int unit, page, left, right, top, x, y, w, h;
};

void Put16(std::string& out, int v) {
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
  out.push_back(static_cast<char>(v & 0xFF));
}

std::string FontFile(int m1, int m2, int m3, int pages, const std::vector<GlyphRecord>& glyphs) {
  std::string out("\x07HGEFN10");
  for (int v : {m1, m2, m3, 0, pages, static_cast<int>(glyphs.size())}) Put16(out, v);
  for (const auto& g : glyphs)
    for (int v : {g.unit, g.page, g.left, g.right, g.top, g.x, g.y, g.w, g.h}) Put16(out, v);
  return out;
}

// A: advance 10 with a left bearing of 1; B: 8; C: 6; D: 4. Lines are 20 high, the baseline 16 down.
const std::vector<GlyphRecord> kGlyphs = {
    {'A', 0, 1, 11, 12, 0, 0, 11, 12}, {'B', 0, 0, 8, 12, 11, 0, 8, 12},
    {'C', 0, 0, 6, 12, 19, 0, 6, 12},  {'D', 0, 0, 4, 12, 25, 0, 4, 12},
};

class CFontTest : public ::testing::Test {
protected:
  void SetUp() override {
    hge.AddTexture("Font\\1\\1_000.png", 64, 64);
    hge.AddFile("Font\\1.fnt", FontFile(0, 16, 20, 1, kGlyphs));
    font = KW::MakeHolder<CFont>();
    ASSERT_TRUE(font->Load(1));
  }
  std::vector<float> DrawnX() const {
    std::vector<float> xs;
    for (const auto& call : hge.drawCalls) xs.push_back(call.quad.v[0].x);
    return xs;
  }
  FakeHGE hge;
  KW::THolder<CFont> font;
};

TEST_F(CFontTest, LoadReadsMetricsAndLogsTheFileName) {
  EXPECT_TRUE(hge.HasLog("Font\\1.fnt"));
  EXPECT_EQ(font->GetPageCount(), 1);
  EXPECT_FLOAT_EQ(font->GetHeight(), 20.f);
  EXPECT_EQ(font->GetLineHeight(), 4);
  font->SetScale(1.f, 2.f);
  EXPECT_FLOAT_EQ(font->GetHeight(), 40.f);
  EXPECT_EQ(font->GetLineHeight(), 4);
}

TEST_F(CFontTest, WidthStopsAtTheFirstBreakAndSkipsMissingGlyphs) {
  EXPECT_FLOAT_EQ(font->GetWidth(L"AB\\nCD"), 18.f);
  EXPECT_FLOAT_EQ(font->GetWidth(L"A?B"), 18.f);
  EXPECT_FLOAT_EQ(font->GetWidth(L"???"), 0.f);
  font->SetTracking(2);
  font->SetScale(2.f, 1.f);
  EXPECT_FLOAT_EQ(font->GetWidth(L"AB"), 2 * (12.f + 10.f));
}

TEST_F(CFontTest, AlignmentPlacesEachLineByItsOwnWidth) {
  struct Case {
    const wchar_t* text;
    int alignment;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {L"AB\\nCD", 1, {91, 101, 95, 101}},  // centred: line widths 18 and 10 around 100
      {L"AB\\NCD", 2, {82, 92, 90, 96}},    // right: a capital N breaks too
      {L"AB\\nCD", 0, {99, 109, 100, 106}}, // left: the first glyph of a line moves back by its left bearing
      {L"?A", 0, {99}},                     // a missing glyph advances nothing, so A is still first
  };
  for (const auto& c : cases) {
    hge.drawCalls.clear();
    font->Render(100.f, 50.f, c.text, c.alignment);
    EXPECT_EQ(DrawnX(), c.xs) << c.alignment;
  }
  // The second line is one line height (20) lower; glyphs hang from the baseline by their top.
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[0].y, 50.f - 12.f);
  hge.drawCalls.clear();
  font->SetLineSpacing(5);
  font->Render(100.f, 50.f, L"A\\nB", 0);
  ASSERT_EQ(hge.drawCalls.size(), 2u);
  EXPECT_FLOAT_EQ(hge.drawCalls[1].quad.v[0].y, 50.f + 25.f - 12.f);
}

TEST_F(CFontTest, WholePixelsOnlyAtNaturalScale) {
  font->Render(10.7f, 20.6f, L"B", 1);
  font->SetScale(1.5f, 1.5f);
  font->Render(10.7f, 20.6f, L"B", 1);
  ASSERT_EQ(hge.drawCalls.size(), 2u);
  EXPECT_FLOAT_EQ(hge.drawCalls[0].quad.v[0].x, 6.f);        // 10.7 - 4 truncated
  EXPECT_FLOAT_EQ(hge.drawCalls[1].quad.v[0].x, 10.7f - 6.f); // 10.7 - 12 / 2, kept fractional
  EXPECT_FLOAT_EQ(hge.drawCalls[1].quad.v[0].y, 20.6f - 12.f);
}

TEST_F(CFontTest, ColourTakesItsAlphaFromTheOpacityAndModesSetTheBlend) {
  font->SetColor(hgeColor(1.f, 0.f, 0.f, 0.f));
  font->SetOpacity(0.5f);
  font->Render(0, 0, L"A", 0);
  ASSERT_EQ(hge.drawCalls.size(), 1u);
  for (DWORD c : hge.drawCalls[0].col) EXPECT_EQ(c, 0x7FFF0000u);
  EXPECT_EQ(hge.drawCalls[0].blend, BLEND_COLORMUL | BLEND_ALPHABLEND);
  font->SetMode(1);
  font->Render(0, 0, L"A", 0);
  EXPECT_EQ(hge.drawCalls[1].blend, BLEND_COLORADD | BLEND_ALPHABLEND);
  font->SetMode(7); // unknown: nothing changes
  EXPECT_EQ(font->GetColor(), hgeColor(1.f, 0.f, 0.f, 0.f));
  font->SetMode(0); // back to white
  EXPECT_EQ(font->GetColor(), hgeColor(1.f, 1.f, 1.f, 1.f));
}

TEST_F(CFontTest, PrintfDrawsAtMost255Characters) {
  const std::wstring longText(300, L'B');
  font->Printf(0, 0, L"%ls", longText.c_str());
  EXPECT_EQ(hge.drawCalls.size(), 255u);
  hge.drawCalls.clear();
  font->Printf(0, 0, L"%d%ls", 7, L"AB");
  EXPECT_EQ(hge.drawCalls.size(), 2u);
}

TEST(CFontFile, BadFilesFailWithALogLineAndNeverPartly) {
  const std::string good = FontFile(0, 16, 20, 1, kGlyphs);
  struct Case {
    std::string bytes;
    const char* log;
  };
  const Case cases[] = {
      {good.substr(0, 19), "Font\\2.fnt is not a font file"},
      {"\x07HGEFN11" + good.substr(8), "Font\\2.fnt is not a font file"},
      {good.substr(0, good.size() - 1), "Font\\2.fnt is damaged"},           // the last record cut short
      {FontFile(0, 16, 20, -1, {}), "Font\\2.fnt is damaged"},             // negative page count
      {FontFile(0, 16, 20, 30000, {}), "Font\\2.fnt is damaged"},          // absurd page count
  };
  for (const auto& c : cases) {
    FakeHGE hge;
    hge.AddFile("Font\\2.fnt", c.bytes);
    CFont font;
    EXPECT_FALSE(font.Load(2));
    EXPECT_TRUE(hge.HasLog(c.log)) << c.log;
    EXPECT_TRUE(hge.textureLoads.empty());
    EXPECT_EQ(hge.OutstandingLoads(), 0);
  }
  FakeHGE hge;
  CFont font;
  EXPECT_FALSE(font.Load(2)); // missing: the store logs it
  EXPECT_TRUE(hge.logLines.empty());
}

TEST(CFontFile, GlyphsOfAPageThatDidNotLoadDrawNothingButKeepTheirWidths) {
  FakeHGE hge; // no Font\1\1_000.png
  hge.AddFile("Font\\1.fnt", FontFile(0, 16, 20, 1, kGlyphs));
  CFont font;
  ASSERT_TRUE(font.Load(1));
  ASSERT_NE(font.GetGlyph(L'A'), nullptr);
  font.Render(100.f, 50.f, L"ABC", 0);
  EXPECT_TRUE(hge.drawCalls.empty());
  EXPECT_EQ(font.GetWidth(L"ABC"), 24.f);
}

TEST(CFontFile, GlyphsOnMissingPagesOrAtUnitFFFFAreSkippedAndLaterRecordsWin) {
  FakeHGE hge;
  hge.AddFile("Font\\3.fnt", FontFile(0, 16, 20, 1,
                                      {{'A', 1, 0, 5, 0, 0, 0, 5, 5},
                                       {0xFFFF, 0, 0, 5, 0, 0, 0, 5, 5},
                                       {'B', 0, 0, 5, 0, 0, 0, 5, 5},
                                       {'B', 0, 0, 9, 0, 0, 0, 5, 5}}));
  CFont font;
  ASSERT_TRUE(font.Load(3));
  EXPECT_EQ(font.GetGlyph(L'A'), nullptr);
  ASSERT_NE(font.GetGlyph(L'B'), nullptr);
  EXPECT_EQ(font.GetGlyph(L'B')->right, 9);
  EXPECT_EQ(font.GetGlyph(wchar_t(0xFFFF)), nullptr);
  EXPECT_EQ(hge.textureLoads, std::vector<std::string>{"Font\\3\\3_000.png"});
}

// A header that counts more pages than the font has: each page that loads from neither file gets one line
// naming it and the font; the glyphs on the pages that load still draw.
TEST(CFontFile, PagesThatDoNotLoadAreLoggedWithTheirFont) {
  FakeHGE hge;
  hge.AddTexture("Font\\4\\4_000.png", 16, 16);
  hge.AddFile("Font\\4.fnt", FontFile(0, 16, 20, 3, {{'A', 0, 0, 5, 0, 0, 0, 5, 5}, {'B', 2, 0, 5, 0, 0, 0, 5, 5}}));
  CFont font;
  ASSERT_TRUE(font.Load(4));
  EXPECT_NE(font.GetGlyph(L'A'), nullptr);
  const std::vector<std::string> expected = {
      "Font\\4.fnt",
      "Can't load page Font\\4\\4_001 of Font\\4.fnt: neither Font\\4\\4_001.png nor Font\\4\\4_001.jp2 loads",
      "Can't load page Font\\4\\4_002 of Font\\4.fnt: neither Font\\4\\4_002.png nor Font\\4\\4_002.jp2 loads"};
  EXPECT_EQ(hge.logLines, expected);
}

} // namespace
