// Which renderer draws the game: the setting first, then SDL's own choice by name, then what OpenGL runs on.
#include "platform/sdl/CRendererChoice.h"

#include <gtest/gtest.h>

namespace {

using Kind = CRendererChoice::Kind;

TEST(CRendererChoiceTest, ASoftwareRasteriserGivesTheSoftwareRendererUnlessOneIsForced) {
  struct Case {
    const char* forced;
    const char* named;
    bool headless;
    const char* gl;
    Kind kind;
    bool probed;
  };
  const Case cases[] = {
      {nullptr, nullptr, false, "llvmpipe (LLVM 15.0.6, 256 bits)", Kind::Software, true},
      {nullptr, nullptr, false, "softpipe", Kind::Software, true},
      {"", "", false, "Mesa X11 swrast", Kind::Software, true},
      {nullptr, nullptr, false, "Software Rasterizer", Kind::Software, true},
      {nullptr, nullptr, false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Kind::Accelerated, true},
      {nullptr, nullptr, false, "", Kind::Software, true}, // no OpenGL at all
      {"accelerated", nullptr, false, "llvmpipe", Kind::Accelerated, false},
      {"Software", nullptr, false, "AMD Radeon RX 6600", Kind::Software, false},
      {"accelerated", nullptr, true, "", Kind::Accelerated, false}, // forced beats headless
      {nullptr, "opengl", false, "llvmpipe", Kind::Accelerated, false},
      {nullptr, "software", false, "AMD Radeon RX 6600", Kind::Software, false},
      {nullptr, nullptr, true, "AMD Radeon RX 6600", Kind::Software, false}, // no display: no OpenGL to load
      {"something else", nullptr, false, "llvmpipe", Kind::Software, true},  // an unknown setting is no setting
  };
  for (const Case& c : cases) {
    bool probed = false;
    const CRendererChoice choice = CRendererChoice::Choose(c.forced, c.named, c.headless, [&] {
      probed = true;
      return std::string(c.gl);
    });
    EXPECT_EQ(choice.kind, c.kind) << (c.forced ? c.forced : "-") << " " << (c.named ? c.named : "-") << " " << c.gl;
    EXPECT_EQ(probed, c.probed) << c.gl;
    EXPECT_FALSE(choice.reason.empty());
  }
}

} // namespace
