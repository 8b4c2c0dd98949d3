// The particle child: commands on its clock, opacity, a detached system running out, and the particle list.
#include "engine/scene/CParticle.h"

#include "tests/engine/support/SceneScript.h"

#include <gtest/gtest.h>

namespace {

using KW::HGENS::GetParticleListSize;

// A still emitter of 100 particles a second that live 1 s and fade from alpha 1 to 0.
std::string Record() {
  hgeParticleSystemInfo info;
  info.nEmission = 100;
  // A lifetime of -1 makes the engine emit without end, so in these tests emission stops through
  // commands or detaching.
  info.fLifetime = -1.f;
  // Equal limits take the randomness out of the lifetimes, which makes the particle counts below
  // predictable.
  info.fParticleLifeMin = info.fParticleLifeMax = 1.f;
  info.colColorStart = hgeColor(1, 1, 1, 1);
  info.colColorEnd = hgeColor(1, 1, 1, 0);
  unsigned char bytes[HGE_PSI_SIZE];
  hgeParticleInfoWrite(info, bytes);
  // The length is passed because the binary record may hold zero bytes, at which a plain C string
  // would end.
  return std::string(reinterpret_cast<const char*>(bytes), HGE_PSI_SIZE);
}

// A particle child of file 1 and sprite 0 whose command keys are given as "value, duration" pairs.
std::string ParticleScript(const std::string& commands, int opacity = 255) {
  // The commands come last and so apply to the particle system created just before. The other keys
  // last the full 2000 ms of the part.
  return "r.AddTexture(\"t\"); r.AddHGESpriteInfo(\"dot\", 0, 0, 0, 8, 8);"
         "r.CreateModule(\"fx\"); r.CreateAnimationData(\"sparks\"); r.AddNamedPart(\"all\", 0, 2000, 1);"
         "r.CreateParticleSystem(\"_fx\"); r.AddParticleID(1, 2000); r.AddParticleIDSprite(0, 2000);"
         "r.AddBlendMode(1, 2000); r.AddOpaque(" + std::to_string(opacity) + ", 0, 2000);" + commands;
}

// The engine belongs to the fixture and each stage is local to a test, so the engine outlives the
// stage.
struct ParticleTest : ::testing::Test {
  ParticleTest() {
    hge.AddTexture("Texture\\0.png", 16, 16);
    hge.AddFile("Particle\\1.psi", Record());
    // The engine's delta in seconds matches the 20 ms steps of the scene. At 100 particles a
    // second a step gives about two.
    hge.SetDelta(0.02f);
  }
  KW::HGENS::CParticle* System(const KW::CAnimationHandle& a) {
    return dynamic_cast<KW::HGENS::CParticle*>(a->GetDrawable(0).Get());
  }
  // Gives -1 when there is no system, to tell that apart from 0, a system whose particles have run
  // out.
  int Alive(const KW::CAnimationHandle& a) {
    auto* p = System(a);
    return p && p->GetSystem() ? p->GetSystem()->GetParticlesAlive() : -1;
  }
  FakeHGE hge;
};

TEST_F(ParticleTest, EmitsBetweenFireAndStopAndItsParticlesFinishTheirLives) {
  SceneScript::Stage stage(hge, ParticleScript("r.AddParticleCommand(1, 200); r.AddParticleCommand(2, 1800);"));
  const KW::CAnimationHandle a = stage.Play("fx.sparks");
  ASSERT_TRUE(a);
  stage.Step(20.f);
  EXPECT_GT(Alive(a), 0);
  // This makes 16 steps, 320 ms. Emission ran for 200 ms, so about 20 particles exist, and none is
  // old enough to have died.
  for (int i = 0; i < 15; ++i) stage.Step(20.f); // past 200 ms: stopped
  const int stopped = Alive(a);
  EXPECT_NEAR(stopped, 20, 2);
  stage.Step(20.f);
  EXPECT_EQ(Alive(a), stopped);
  // Now 72 steps, 1440 ms, have passed. The last particles were born near 200 ms and ended near
  // 1200 ms.
  for (int i = 0; i < 55; ++i) stage.Step(20.f);
  EXPECT_EQ(Alive(a), 0);

  // Additive blending, drawn with the particle sprite about its centre.
  EXPECT_EQ(System(a)->GetSystem()->info.sprite->GetBlendMode(), BLEND_COLORMUL | BLEND_ALPHAADD);
}

TEST_F(ParticleTest, CommandThreeDropsEveryParticleAtOnce) {
  SceneScript::Stage stage(hge, ParticleScript("r.AddParticleCommand(1, 200); r.AddParticleCommand(3, 1800);"));
  const KW::CAnimationHandle a = stage.Play("fx.sparks");
  for (int i = 0; i < 5; ++i) stage.Step(20.f);
  EXPECT_GT(Alive(a), 0);
  for (int i = 0; i < 10; ++i) stage.Step(20.f);
  // The system itself is gone, not merely empty, which is why this is -1 and not 0 as after
  // command 2.
  EXPECT_EQ(Alive(a), -1);
  EXPECT_EQ(System(a)->GetBoundingRect(), KW::CRect{});
}

TEST_F(ParticleTest, OpacityFadesOnlyTheParticlesBornWhileItHolds) {
  SceneScript::Stage stage(hge, ParticleScript("r.AddParticleCommand(1, 2000);", 128));
  const KW::CAnimationHandle a = stage.Play("fx.sparks");
  // One step is enough to have particles, and it leaves their own fade over 1 s no time to pull
  // the alpha away from 128.
  stage.Step(20.f);
  hge.drawCalls.clear();
  stage.scene->Render();
  // With no draw calls the loop below would check nothing and pass.
  ASSERT_FALSE(hge.drawCalls.empty());
  for (const auto& call : hge.drawCalls) EXPECT_NEAR(static_cast<int>(call.col[0] >> 24), 128, 2);
  // The description itself keeps its alpha.
  EXPECT_EQ(System(a)->GetSystem()->info.colColorStart.a, 1.f);
}

TEST_F(ParticleTest, ADetachedSystemRunsOutAndThenLeavesItsSceneAndTheList) {
  SceneScript::Stage stage(hge, ParticleScript("r.AddParticleCommand(1, 2000);"));
  KW::CAnimationHandle a = stage.Play("fx.sparks");
  for (int i = 0; i < 10; ++i) stage.Step(20.f);
  // This extra reference keeps the object alive once its owner has let go, so that it can still be
  // examined.
  KW::THolder<KW::HGENS::CParticle> particle(System(a));
  ASSERT_EQ(GetParticleListSize(), 1);
  a->Clear(); // the owner lets go: emission stops, live particles go on
  a = KW::CAnimationHandle();
  EXPECT_TRUE(particle->IsDetached());
  stage.Step(20.f);
  EXPECT_TRUE(particle->HasLiveParticles());
  hge.drawCalls.clear();
  stage.scene->Render();
  EXPECT_FALSE(hge.drawCalls.empty()); // still drawn
  // 1200 ms is longer than the 1 s a particle lives, so those born just before the detach are gone
  // too.
  for (int i = 0; i < 60; ++i) stage.Step(20.f);
  EXPECT_FALSE(particle->HasLiveParticles());
  EXPECT_EQ(GetParticleListSize(), 0);
  EXPECT_FALSE(particle->GetScene());
}

TEST_F(ParticleTest, ADetachedObjectWithoutASystemDoesNotStayInTheList) {
  // The fixture has already added the file, so it must go before the stage plays the animation.
  hge.RemoveFile("Particle\\1.psi");
  SceneScript::Stage stage(hge, ParticleScript("r.AddParticleCommand(1, 2000);"));
  KW::CAnimationHandle a = stage.Play("fx.sparks");
  stage.Step(20.f);
  EXPECT_EQ(Alive(a), -1);
  ASSERT_EQ(GetParticleListSize(), 1);
  a->Clear();
  // With no live particles to wait for, a single step after the detach takes the object off the
  // list.
  stage.Step(20.f);
  EXPECT_EQ(GetParticleListSize(), 0);
}

TEST_F(ParticleTest, ClearingAnySceneEmptiesTheList) {
  SceneScript::Stage stage(hge, ParticleScript("r.AddParticleCommand(1, 2000);"));
  const KW::CAnimationHandle a = stage.Play("fx.sparks");
  stage.Step(20.f);
  const KW::THolder<KW::IScene> other = KW::HGENS::CreateScene();
  // The list is shared between scenes: clearing this empty one also takes the particle out of the
  // first scene, though its animation is still held.
  other->Clear();
  EXPECT_EQ(GetParticleListSize(), 0);
  EXPECT_FALSE(System(a)->GetScene());
}

} // namespace
