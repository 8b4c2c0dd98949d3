// The waiting board: possible moves and the no-move flag, the hint, the combo meter's decay and the glare sweep.
#include "game/field/CIdleGameFieldState.h"

#include "game/field/CBaseGameStrategy.h"
#include "game/field/CRightDownGlare.h"
#include "tests/game/field/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

struct IdleTest : ::testing::Test, BoardFixture {
  KW::THolder<CIdleGameFieldState> Idle() {
    field.GoToIdle();
    return KW::THolder<CIdleGameFieldState>(dynamic_cast<CIdleGameFieldState*>(field.GetState().Get()));
  }
};

TEST_F(IdleTest, APossibleMoveIsFoundAcrossAGap) {
  // a b a in row 0: the b between them can swap with the a at (1,1), its down-right neighbour.
  Build({"abaM",
         "MaMM"});
  KW::THolder<CIdleGameFieldState> idle = Idle();
  EXPECT_EQ(idle->GetPossibleMove(), (std::vector<CellPoint>{{0, 1}, {1, 1}}));
  EXPECT_FALSE(goal->noMoveLeft);
  EXPECT_TRUE(hge.HasLog("0, 1"));
  EXPECT_TRUE(hge.HasLog("1, 1"));
}

TEST_F(IdleTest, APossibleMoveNeedsAChipThatCanMove) {
  Build({"abaM",
         "MaMM"});
  field.GetChipAt(1, 1)->SetDecorations(DECOR_CHAIN_1);
  KW::THolder<CIdleGameFieldState> idle = Idle();
  EXPECT_TRUE(idle->GetPossibleMove().empty());
  EXPECT_TRUE(goal->noMoveLeft);
}

TEST_F(IdleTest, NoMoveLeftShowsTheWhirlwindPromptWhenOneIsCharged) {
  Build({"abcd",
         "efgh"});
  player.counters[PLAYER_WHIRLWIND] = 10;
  field.AttachHud(KW::CAnimationHandle());
  Idle();
  EXPECT_TRUE(goal->noMoveLeft);
  FakeAnimation* prompt = scene->Last("main_menu.hint_whirl");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->played, std::vector<std::string>{"all"});
  EXPECT_FALSE(field.IsNoMoreMoves()); // a whirlwind can still be bought
  field.whirlwindCharge = 9;
  EXPECT_TRUE(field.IsNoMoreMoves());
}

TEST_F(IdleTest, TheHintWobblesTheMoveAfterItsTimeOut) {
  KW::CGameProperties::GetInstance()->SetInt("HintTimeOut", 1000);
  Build({"abaM",
         "MaMM"});
  Idle();
  for (int t = 0; t < 990; t += 10) field.Update(10.f);
  EXPECT_FALSE(field.GetChipAt(0, 1)->GetHint());
  field.Update(10.f);
  field.Update(10.f);
  EXPECT_TRUE(field.GetChipAt(0, 1)->GetHint());
  EXPECT_TRUE(field.GetChipAt(1, 1)->GetHint());
  EXPECT_GT(field.GetChipAt(1, 1)->GetHint()->startDelay, 450.f); // 500 ms after the first, counting down
  field.GoToExplode(); // leaving idle stops the wobble
  EXPECT_FALSE(field.GetChipAt(0, 1)->GetHint());
  KW::CGameProperties::GetInstance()->SetInt("HintTimeOut", 0);
}

TEST_F(IdleTest, TheComboMeterLosesAPointPerWindow) {
  Build({"abcd"});
  Idle();
  field.comboMeter = 5;
  field.comboWindow = 100.f;
  for (int t = 0; t < 100; t += 10) field.Update(10.f);
  EXPECT_EQ(field.comboMeter, 4);
  EXPECT_EQ(field.comboWindow, 5000.f);
}

TEST_F(IdleTest, TheGlareSweepsTheDiagonals) {
  Build({"abc",
         "def",
         "ghi"});
  field.GetChipAt(2, 0)->SetDecorations(DECOR_ICE);
  for (int i = 0; i < 3; ++i) field.GetChipAt(2, 0)->ThickenIce();
  CRightDownGlare glare;
  glare.Init(field);
  int steps = 0;
  while (!glare.IsFinished() && steps < 20) {
    glare.Update(200.f);
    ++steps;
  }
  EXPECT_EQ(steps, 4); // three columns from row 0, then row 1 from the last column
  EXPECT_EQ(scene->Count("ice.freeze_glare"), 1);
}

} // namespace
