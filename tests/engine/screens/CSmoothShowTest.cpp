// The cross-fade as the screen manager draws it, frame by frame.
#include "engine/screens/CSmoothShow.h"

#include "core/input/CGameProperties.h"
#include "engine/screens/CGameManager.h"
#include "tests/engine/screens/FakeScreen.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>

using namespace KW;
using namespace KW::HGENS;

namespace {

// Drives a cross-fade through a screen manager on the fake engine and reads its progress from the
// recorded draw calls. The fixture puts one fake screen on show at 800 x 600, and StartFade hands
// a started effect to that manager. Frame then runs one 50 ms update and returns the snapshot's
// alpha. A texture counts as the snapshot while it belongs to a live render target of the fake
// engine, so the same list shows when a fade lets its target go. Each test ends by shutting the
// manager down and expecting no target to be left.
THolder<IScreen> MakeFake() { return THolder<IScreen>(new FakeScreen); }

class CSmoothShowTest : public ::testing::Test {
protected:
  void SetUp() override {
    GetGameProperties()->width = 800;
    GetGameProperties()->height = 600;
    manager = CGameManager::GetInstance();
    manager->RegisterScreen("a", &MakeFake);
    manager->CreateScreen("a", "x.a", {}, "");
  }
  void TearDown() override {
    manager->Shutdown();
    manager.Reset();
    EXPECT_TRUE(hge.targets.empty());
  }
  THolder<CSmoothShow> StartFade(float ms) {
    THolder<CSmoothShow> fade(new CSmoothShow);
    fade->Start({}, ms);
    // A second holder is built from the raw pointer, which works only because the reference count
    // lives in the object itself.
    manager->SetEffect(THolder<IGfxEffect>(fade.Get()));
    return fade;
  }
  // Runs one 50 ms frame; the alpha of the snapshot drawn over the screen, or -1 when none was drawn.
  int Frame() {
    hge.drawCalls.clear();
    hge.gfxCalls.clear();
    float dt = 50.f;
    EXPECT_TRUE(manager->Update(&dt));
    int alpha = -1;
    // Target 0 is the screen, so draws into render targets are skipped. The top byte of the first
    // vertex colour is the alpha; if several draws match, the last one counts.
    for (const auto& call : hge.drawCalls)
      if (call.target == 0 && IsSnapshot(call.tex)) alpha = static_cast<int>(call.col[0] >> 24);
    return alpha;
  }
  bool IsSnapshot(HTEXTURE tex) const {
    for (const auto& [handle, target] : hge.targets)
      if (target.texture == tex) return true;
    return false;
  }

  // Declared before the manager, so it is built first and destroyed after it.
  FakeHGE hge;
  THolder<CGameManager> manager;
};

TEST_F(CSmoothShowTest, ASecondFadeAt50msFramesIsDrawn19TimesWithFallingAlpha) {
  StartFade(1000.f);
  ASSERT_EQ(hge.targets.size(), 1u);
  EXPECT_EQ(hge.targets.begin()->second.width, 800);
  EXPECT_EQ(hge.targets.begin()->second.height, 600);
  std::vector<int> alphas;
  for (int frame = 0; frame < 19; ++frame) alphas.push_back(Frame());
  std::vector<int> expected;
  // Truncated, not rounded: k = 1 gives 242.25 and so 242, k = 19 gives 12.75 and so 12.
  for (int k = 1; k <= 19; ++k) expected.push_back(static_cast<int>(255.f * (1000.f - 50.f * k) / 1000.f));
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(alphas.front(), 242);
  EXPECT_EQ(alphas.back(), 12);
  EXPECT_EQ(Frame(), -1); // the 20th frame drops it before drawing
  EXPECT_FALSE(manager->GetRenderer().GetEffect());
}

TEST_F(CSmoothShowTest, WhileTheFadeRunsTheFrameBeginsWithoutTheTransform) {
  StartFade(1000.f);
  Frame();
  EXPECT_EQ(hge.CountGfx(FakeHGE::GfxKind::BeginScene), 1);
  EXPECT_EQ(hge.CountGfx(FakeHGE::GfxKind::SetTransform), 0);
}

TEST_F(CSmoothShowTest, RegainingFocusEndsTheFadeAtTheNextFrame) {
  auto fade = StartFade(1000.f);
  EXPECT_EQ(Frame(), 242);
  manager->FireRestore();
  EXPECT_EQ(Frame(), -1);
  EXPECT_FALSE(manager->GetRenderer().GetEffect());
}

TEST_F(CSmoothShowTest, ANewFadeReleasesTheRunningOneAndItsTarget) {
  // The returned holder is dropped at once, so the manager's reference is what keeps this fade
  // alive until the next one replaces it.
  StartFade(1000.f);
  Frame();
  StartFade(500.f);
  EXPECT_EQ(hge.targets.size(), 1u);
  EXPECT_EQ(Frame(), static_cast<int>(255.f * 450.f / 500.f));
  EXPECT_TRUE(hge.HasLog("CSmoothShow::~CSmoothShow()"));
}

TEST_F(CSmoothShowTest, AFadeWithoutARenderTargetIsSkippedWithALogLine) {
  hge.failTargets = true;
  StartFade(1000.f);
  EXPECT_TRUE(hge.HasLog("transition skipped"));
  EXPECT_EQ(Frame(), -1);
  EXPECT_TRUE(hge.drawCalls.empty());
  EXPECT_FALSE(manager->GetRenderer().GetEffect());
}

TEST_F(CSmoothShowTest, AZeroDurationEndsAtOnce) {
  StartFade(0.f);
  EXPECT_EQ(Frame(), -1);
}

} // namespace
