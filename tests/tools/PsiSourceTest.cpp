// The psi tool's text form: a complete source round-trips through the 128-byte record; faults name their line.
#include "tools/psi/PsiSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

// Checks the text form of particle effects against the binary record. The first test takes this
// source through ParseSource, hgeParticleInfoWrite and hgeParticleInfoRead and looks at the values
// that come back. The fault test makes its bad inputs mostly by changing this same text, so its
// line count and its one-key-per-line layout matter there. The last test parses the effects in the
// content folder.
const char* const completeSource = R"(# a test effect
emission = 120
lifetime = -1
particle_life = 0.5 1.5
direction = 90
spread = 180
relative = 1
speed = 10 20
gravity = 1 2
radial_accel = 3 4
tangential_accel = 5 6
size = 1 0.5 0.25
spin = 0 360 0.5
color_start = 1 0.5 0.25 1
color_end = 0 0 0 0
color_var = 0.1
alpha_var = 0.2
)";

TEST(PsiSource, CompleteSourceRoundTripsThroughTheRecord) {
  hgeParticleSystemInfo info;
  std::string error;
  ASSERT_TRUE(psi::ParseSource(completeSource, &info, &error)) << error;
  unsigned char record[HGE_PSI_SIZE];
  hgeParticleInfoWrite(info, record);

  hgeParticleSystemInfo back;
  ASSERT_TRUE(hgeParticleInfoRead(record, sizeof record, &back));
  const float pi = std::numbers::pi_v<float>;
  EXPECT_EQ(back.nEmission, 120);
  EXPECT_EQ(back.fLifetime, -1.f);
  EXPECT_EQ(back.fParticleLifeMax, 1.5f);
  // The source gives angles in degrees and the record holds radians: 90 becomes pi / 2, and the
  // spin of 360 becomes 2 pi.
  EXPECT_FLOAT_EQ(back.fDirection, pi / 2);
  EXPECT_FLOAT_EQ(back.fSpread, pi);
  EXPECT_TRUE(back.bRelative);
  EXPECT_EQ(back.fTangentialAccelMax, 6.f);
  EXPECT_EQ(back.fSizeVar, 0.25f);
  EXPECT_FLOAT_EQ(back.fSpinEnd, 2 * pi);
  EXPECT_EQ(back.colColorStart, hgeColor(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(back.fAlphaVar, 0.2f);
  // Fixed offsets of the file: emission at 4, bRelative at 28, the start alpha at 100.
  EXPECT_EQ(record[4], 120);
  EXPECT_EQ(record[28], 1);
  // The alpha's four bytes start at 100, so 103 is the highest one.
  EXPECT_EQ(record[103], 0x3F); // 1.0f little-endian is 00 00 80 3F
}

TEST(PsiSource, FaultsAreRejectedWithTheirLine) {
  struct Case {
    std::string edit; // appended or replacing
    bool replaceAll;
    std::string expected;
  };
  const Case cases[] = {
      {"emission = 5\n", false, "line 18: \"emission\" given twice"},
      {"colour = 1\n", false, "unknown key \"colour\""},
      {"speed 10 20\n", false, "expected \"key = values\""},
      {"emission = 120\n", true, "missing: relative lifetime"},
  };
  for (const Case& c : cases) {
    std::string text = c.replaceAll ? c.edit : std::string(completeSource) + c.edit;
    hgeParticleSystemInfo info;
    std::string error;
    EXPECT_FALSE(psi::ParseSource(text, &info, &error)) << c.edit;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // A wrong number of values, and a value that is no number.
  for (const char* bad : {"size = 1 0.5", "speed = 10 fast", "emission = 1.5", "emission = -3"}) {
    std::string text = completeSource;
    const std::string key = std::string(bad).substr(0, std::string(bad).find(' '));
    // The newline and the space around the key make it match a whole key at the start of a line.
    // The source opens with a comment, so even the first key has a newline before it.
    const auto at = text.find("\n" + key + " ");
    // Swaps the line but keeps its newline. For emission, `at` is 15 and the next newline is at
    // 30, so 30 - 15 - 1 = 14 characters go, the length of "emission = 120".
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, bad);
    hgeParticleSystemInfo info;
    std::string error;
    EXPECT_FALSE(psi::ParseSource(text, &info, &error)) << bad;
  }
}

TEST(PsiSource, TheShippedEffectsParse) {
  const auto folder = std::filesystem::path(__FILE__).parent_path() / "../../content/particles";
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".psi.txt")) continue;
    // Counted before parsing, so a faulty effect is reported by its own check and does not also
    // lower the count.
    ++count;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    hgeParticleSystemInfo info;
    std::string error;
    EXPECT_TRUE(psi::ParseSource(text.str(), &info, &error)) << name << ": " << error;
  }
  EXPECT_GE(count, 2);
}

} // namespace
