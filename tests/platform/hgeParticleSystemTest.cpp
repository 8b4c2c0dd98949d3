// The particle emitter: its file record, fixed steps, emission limits, stop, moves, bounds and drawing.
#include "platform/hgeParticleSystem.h"
#include "platform/hgeSprite.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

namespace {

// A still emitter: particles stay where they are born, live 1 s and fade from alpha 1 to 0.
hgeParticleSystemInfo StillInfo(int emission) {
  hgeParticleSystemInfo info;
  info.nEmission = emission;
  info.fLifetime = -1.f;
  info.fParticleLifeMin = info.fParticleLifeMax = 1.f;
  info.colColorStart = hgeColor(1, 1, 1, 1);
  info.colColorEnd = hgeColor(1, 1, 1, 0);
  return info;
}

std::string Record(const hgeParticleSystemInfo& info) {
  unsigned char bytes[HGE_PSI_SIZE];
  hgeParticleInfoWrite(info, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), HGE_PSI_SIZE);
}

void Advance(hgeParticleSystem& ps, int frames, float delta = 0.02f) {
  for (int i = 0; i < frames; ++i) ps.Update(delta);
}

TEST(hgeParticleSystem, ReadsItsFileAndRejectsAShortOne) {
  FakeHGE hge;
  hge.AddFile("Particle\\1.psi", Record(StillInfo(100)));
  hge.AddFile("Particle\\2.psi", Record(StillInfo(100)).substr(0, HGE_PSI_SIZE - 1));

  hgeParticleSystem good("Particle\\1.psi", nullptr, 50);
  EXPECT_TRUE(good.IsLoaded());
  EXPECT_EQ(good.info.nEmission, 100);

  hgeParticleSystem shortFile("Particle\\2.psi", nullptr, 50);
  EXPECT_FALSE(shortFile.IsLoaded());
  EXPECT_TRUE(hge.HasLog("Particle system Particle\\2.psi is not a 128-byte particle description (127 bytes)"));
  shortFile.Fire();
  Advance(shortFile, 10);
  EXPECT_EQ(shortFile.GetParticlesAlive(), 0);

  hgeParticleSystem missing("Particle\\3.psi", nullptr, 50);
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_TRUE(hge.HasLog("Can't load particle system Particle\\3.psi"));
  EXPECT_EQ(hge.OutstandingLoads(), 0);
}

TEST(hgeParticleSystem, StepsFiftyTimesASecondWhateverTheFrameLength) {
  FakeHGE hge;
  hgeParticleSystem ps(StillInfo(100), 50);
  ps.Fire();
  ps.Update(0.01f); // half a step: nothing yet
  EXPECT_EQ(ps.GetParticlesAlive(), 0);
  ps.Update(0.01f);
  EXPECT_EQ(ps.GetParticlesAlive(), 2); // 100 per second in a 1/50 s step
  // Half a second in frames of 5 ms and of 50 ms emits the same.
  Advance(ps, 100, 0.005f);
  const int fine = ps.GetParticlesAlive();
  hgeParticleSystem coarse(StillInfo(100), 50);
  coarse.Fire();
  Advance(coarse, 11, 0.05f);
  EXPECT_NEAR(fine, 52, 1);
  EXPECT_NEAR(coarse.GetParticlesAlive(), 54, 1);
}

TEST(hgeParticleSystem, NeverHoldsMoreThanFiveHundredParticles) {
  FakeHGE hge;
  hgeParticleSystem ps(StillInfo(100000), 50);
  ps.Fire();
  Advance(ps, 20);
  EXPECT_EQ(ps.GetParticlesAlive(), MAX_PARTICLES);
}

TEST(hgeParticleSystem, StopLetsLiveParticlesFinishAndLifetimeEndsTheEmitter) {
  FakeHGE hge;
  hgeParticleSystem ps(StillInfo(100), 50);
  ps.Fire();
  Advance(ps, 25);
  const int alive = ps.GetParticlesAlive();
  EXPECT_GT(alive, 40);
  ps.Stop();
  Advance(ps, 10);
  EXPECT_EQ(ps.GetParticlesAlive(), alive); // none new, none dead yet (they live 1 s)
  Advance(ps, 41); // one step more for the rounding of 50 steps of 0.02 s
  EXPECT_EQ(ps.GetParticlesAlive(), 0);

  ps.Fire();
  Advance(ps, 10);
  ps.Stop(true);
  EXPECT_EQ(ps.GetParticlesAlive(), 0);
  hgeRect box;
  EXPECT_TRUE(ps.GetBoundingBox(&box)->IsClean());

  hgeParticleSystemInfo brief = StillInfo(100);
  brief.fLifetime = 0.2f;
  hgeParticleSystem timed(brief, 50);
  timed.Fire();
  Advance(timed, 30);
  EXPECT_EQ(timed.GetAge(), -2.f);
  EXPECT_NEAR(timed.GetParticlesAlive(), 20, 1);
}

TEST(hgeParticleSystem, MovesItsParticlesOnlyWhenAskedAndBoundsThem) {
  FakeHGE hge;
  hgeParticleSystem ps(StillInfo(100), 50);
  ps.FireAt(100, 100);
  Advance(ps, 5);
  hgeRect box;
  ps.GetBoundingBox(&box);
  // Particles are born within 2 pixels of the emitter.
  EXPECT_GE(box.x1, 98.f);
  EXPECT_LE(box.x2, 102.f);

  ps.MoveTo(300, 100, true);
  Advance(ps, 1);
  ps.GetBoundingBox(&box);
  EXPECT_GE(box.x1, 298.f);

  ps.MoveTo(500, 100);
  Advance(ps, 1);
  ps.GetBoundingBox(&box);
  EXPECT_LT(box.x1, 303.f); // the old particles stayed behind
  EXPECT_GT(box.x2, 400.f); // the new ones spread along the way to 500
}

TEST(hgeParticleSystem, DrawsEachParticleWithTheSpritesBlendAndItsFadingAlpha) {
  FakeHGE hge;
  hge.AddTexture("Texture\\1", 32, 32);
  const HTEXTURE tex = hge.Texture_Load("Texture\\1");
  hgeSprite sprite(tex, 0, 0, 16, 16);
  sprite.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD); // additive
  sprite.SetColor(0x12345678);

  hgeParticleSystemInfo info = StillInfo(50);
  info.sprite = &sprite;
  hgeParticleSystem ps(info, 50);
  ps.Fire();
  Advance(ps, 1); // one particle
  ps.Stop();
  Advance(ps, 24); // born at the end of the first step, it is now 0.48 s into its 1 s life
  ASSERT_EQ(ps.GetParticlesAlive(), 1);
  hge.drawCalls.clear();
  ps.Render();
  ASSERT_EQ(hge.drawCalls.size(), 1u);
  EXPECT_EQ(hge.drawCalls[0].blend, BLEND_COLORMUL | BLEND_ALPHAADD);
  EXPECT_EQ(hge.drawCalls[0].tex, tex);
  EXPECT_NEAR(static_cast<int>(hge.drawCalls[0].col[0] >> 24), 132, 2); // alpha 0.52
  EXPECT_EQ(sprite.GetColor(), 0x12345678u); // the sprite's own colour comes back
}

} // namespace
