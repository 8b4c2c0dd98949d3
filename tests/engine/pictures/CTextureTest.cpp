// Texture loading: file choice, JPEG-2000 pixels with the GIF mask's alpha, row order and pitch, bad files.
#include "engine/pictures/CTexture.h"

#include "tests/engine/support/TestImages.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

using KW::HGENS::CTexture;

// Picture pixels that tell rows and columns apart: red = column, green = row, blue fixed.
std::uint32_t Picture(int x, int y) { return 0xFF000000u | (std::uint32_t(10 + x) << 16) | (std::uint32_t(20 + y) << 8) | 0x30; }

TEST(CTexture, MaskNameHasThePrefixBeforeTheFilePart) {
  const std::pair<const char*, const char*> cases[] = {
      {"Texture\\12", "Texture\\m_12.gif"},
      {"Font\\3\\3_000", "Font\\3\\m_3_000.gif"},
      {"plain", "m_plain.gif"},
  };
  for (const auto& [path, mask] : cases) EXPECT_EQ(CTexture::MaskName(path), mask);
}

TEST(CTexture, PngWinsOverJpeg2000AndTheMaskIsNeverRead) {
  FakeHGE hge;
  hge.AddTexture("Texture\\12.png", 4, 4);
  hge.AddFile("Texture\\12.jp2", TestImages::EncodeJp2(2, 2, 3, Picture));
  hge.AddFile("Texture\\m_12.gif", TestImages::EncodeGreyGif(2, 2, [](int, int) { return 0; }));
  CTexture tex("twelve", "Texture\\12");
  ASSERT_TRUE(tex.Load());
  EXPECT_EQ(hge.FindTexture(tex.GetHandle())->name, "Texture\\12.png");
  EXPECT_TRUE(hge.loadRequests.empty());
}

TEST(CTexture, Jpeg2000TakesItsAlphaFromTheMaskRowForRow) {
  FakeHGE hge;
  hge.createPadding = 3; // the engine's texture is wider than the picture
  hge.AddFile("Texture\\5.jp2", TestImages::EncodeJp2(3, 2, 3, Picture));
  // Grey 0 is clear, 255 opaque; the top row of the mask lands on the top row of the picture.
  hge.AddFile("Texture\\m_5.gif", TestImages::EncodeGreyGif(3, 2, [](int x, int y) { return y == 0 ? x * 100 : 255; }));
  CTexture tex("five", "Texture\\5");
  ASSERT_TRUE(tex.Load());
  const FakeHGE::Texture* t = hge.FindTexture(tex.GetHandle());
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->width, 6);
  EXPECT_FALSE(t->locked);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const std::uint32_t alpha = y == 0 ? std::uint32_t(x * 100) : 255u;
      EXPECT_EQ(t->pixels[y * 6 + x], (alpha << 24) | (Picture(x, y) & 0xFFFFFF)) << x << "," << y;
    }
  EXPECT_EQ(t->pixels[3], 0u); // the padding is left alone
  EXPECT_EQ(hge.OutstandingLoads(), 0);
}

TEST(CTexture, GreyPicturesAndMasksOfAnotherSizeLineUpAtTheBottomLeft) {
  FakeHGE hge;
  hge.AddFile("Texture\\4.jp2", TestImages::EncodeJp2(3, 3, 1, [](int x, int y) { return std::uint32_t(x * 10 + y); }));
  // A 2x2 mask covers the two bottom rows and the two left columns; the rest keeps the decoded (opaque) alpha.
  hge.AddFile("Texture\\m_4.gif", TestImages::EncodeGreyGif(2, 2, [](int x, int y) { return 1 + x + 2 * y; }));
  CTexture tex("four", "Texture\\4");
  ASSERT_TRUE(tex.Load());
  const auto& px = hge.FindTexture(tex.GetHandle())->pixels;
  auto grey = [](int v) { return std::uint32_t(v) * 0x010101u; };
  EXPECT_EQ(px[0], 0xFF000000u | grey(0));           // top row: not covered
  EXPECT_EQ(px[3 + 0], (1u << 24) | grey(1));        // mask row 0 on picture row 1
  EXPECT_EQ(px[3 + 1], (2u << 24) | grey(11));
  EXPECT_EQ(px[6 + 1], (4u << 24) | grey(12));       // mask row 1 on picture row 2
  EXPECT_EQ(px[6 + 2], 0xFF000000u | grey(22));      // right column: not covered
}

TEST(CTexture, WithoutAUsableMaskTheDecodedAlphaStays) {
  auto translucent = [](int x, int y) { return (Picture(x, y) & 0xFFFFFF) | 0x80000000u; };
  for (const std::string& mask : {std::string(), std::string("GIF89a not really")}) {
    FakeHGE hge;
    hge.AddFile("Texture\\1.jp2", TestImages::EncodeJp2(2, 2, 4, translucent));
    if (!mask.empty()) hge.AddFile("Texture\\m_1.gif", mask);
    CTexture tex("one", "Texture\\1");
    ASSERT_TRUE(tex.Load());
    EXPECT_EQ(hge.FindTexture(tex.GetHandle())->pixels[3], translucent(1, 1));
    EXPECT_TRUE(hge.logLines.empty());
  }
}

TEST(CTexture, Jpeg2000InTheYccColourSpaceComesOutInRgb) {
  const std::uint32_t colours[] = {0xFFC0302A, 0xFF2A40C0, 0xFF40B050, 0xFFFFFFFF, 0xFF000000, 0xFFF0C020};
  const auto picture = [&](int x, int y) { return colours[y * 3 + x]; };
  FakeHGE hge;
  hge.AddFile("Texture\6.jp2", TestImages::EncodeSyccJp2(3, 2, picture));
  CTexture tex("six", "Texture\6");
  ASSERT_TRUE(tex.Load());
  const FakeHGE::Texture* t = hge.FindTexture(tex.GetHandle());
  ASSERT_NE(t, nullptr);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const std::uint32_t got = t->pixels[y * t->width + x], want = picture(x, y);
      EXPECT_EQ(got >> 24, 0xFFu);
      for (int shift : {16, 8, 0})
        EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 2)
            << std::hex << got << " for " << want;
    }
}

TEST(CTexture, MissingFilesLeaveNoHandleAndNoLogLine) {
  FakeHGE hge;
  CTexture tex("none", "Texture\\7");
  EXPECT_FALSE(tex.Load());
  EXPECT_EQ(tex.GetHandle(), 0u);
  EXPECT_TRUE(hge.logLines.empty());
}

TEST(CTexture, UndecodableJpeg2000IsLoggedAndLeavesNoHandle) {
  const std::string good = TestImages::EncodeJp2(4, 4, 3, Picture);
  ASSERT_GT(good.size(), 60u);
  const std::string cases[] = {
      "not a picture",
      good.substr(0, 12),               // the signature box alone
      good.substr(0, good.size() / 2),  // cut in the middle of the code stream
      std::string("\xFF\x4F\xFF\x51", 4) + std::string(40, '\xFF'),
  };
  for (const auto& bytes : cases) {
    FakeHGE hge;
    hge.AddFile("Texture\\3.jp2", bytes);
    CTexture tex("three", "Texture\\3");
    EXPECT_FALSE(tex.Load());
    EXPECT_EQ(tex.GetHandle(), 0u);
    EXPECT_TRUE(hge.HasLog("Can't load Texture\\3.jp2"));
    EXPECT_TRUE(hge.textures.empty());
    EXPECT_EQ(hge.OutstandingLoads(), 0);
  }
}

TEST(CTexture, ReleasingTheLastReferenceFreesTheEngineTexture) {
  FakeHGE hge;
  hge.AddTexture("Texture\\2.png", 2, 2);
  auto* tex = new CTexture("two", "Texture\\2");
  tex->AddRef();
  ASSERT_TRUE(tex->Load());
  EXPECT_EQ(hge.textures.size(), 1u);
  tex->Release();
  EXPECT_TRUE(hge.textures.empty());
}

} // namespace
