// The waiting board: possible moves and the no-move flag, the hint, the combo meter's decay and the glare sweep.
#include "game/field/states/CIdleGameFieldState.h"

#include "game/field/board/CRightDownGlare.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "tests/game/field/support/BoardFixture.h"

#include <gtest/gtest.h>

namespace {

// Enters idle on small boards and checks what the state works out on entry, the possible move and
// the goal's noMoveLeft flag, then what it does as time passes: the hint, the combo meter's loss
// and the cheat keys. Most tests go through Idle(), which hands back the running state so that
// GetPossibleMove can be read. The glare is driven directly by its own Update, and the ice test
// starts from the explosion and follows the turn back to idle.
struct IdleTest : ::testing::Test, BoardFixture {
  // The cast gives null if the field's state is of another class, so callers that use the result
  // rely on GoToIdle staying in idle.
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
  // Swapping these two turns a b a into a a a. The cells come in row order, the upper one first.
  EXPECT_EQ(idle->GetPossibleMove(), (std::vector<CellPoint>{{0, 1}, {1, 1}}));
  EXPECT_FALSE(goal->noMoveLeft);
  EXPECT_TRUE(hge.HasLog("0, 1"));
  EXPECT_TRUE(hge.HasLog("1, 1"));
}

TEST_F(IdleTest, APossibleMoveNeedsAChipThatCanMove) {
  Build({"abaM",
         "MaMM"});
  // The board is the one from the test above, so the chain alone takes the move away.
  field.GetChipAt(1, 1)->SetDecorations(DECOR_CHAIN_1);
  KW::THolder<CIdleGameFieldState> idle = Idle();
  EXPECT_TRUE(idle->GetPossibleMove().empty());
  EXPECT_TRUE(goal->noMoveLeft);
}

TEST_F(IdleTest, APossibleMoveIsOneTheMouseCanMake) {
  // Swapping the b at (0,2) with the a at (1,2) lines up row 0; a cell with a pocket or a gate cannot be selected.
  struct Case {
    const char* what;
    std::vector<SSpecialCell> blocks;
    bool found;
  } cases[] = {
      {"no block", {}, true},
      {"the a stands in a pocket", {{1, 2, BLOCK_POCKET}}, false},
      {"the a stands in a gate", {{1, 2, BLOCK_GATE}}, false},
      {"the b stands in a pocket", {{0, 2, BLOCK_POCKET}}, false},
  };
  // Every case uses the same chips and changes only the block, which must rule the move out from
  // either end of the swap.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build({"aab",
           "MMa"},
          L"", {}, c.blocks);
    KW::THolder<CIdleGameFieldState> idle = Idle();
    if (c.found) {
      EXPECT_EQ(idle->GetPossibleMove(), (std::vector<CellPoint>{{0, 2}, {1, 2}}));
    } else {
      EXPECT_TRUE(idle->GetPossibleMove().empty());
    }
    EXPECT_EQ(goal->noMoveLeft, !c.found);
  }
}

TEST_F(IdleTest, NoMoveLeftShowsTheWhirlwindPromptWhenOneIsCharged) {
  Build({"abcd",
         "efgh"});
  // Ten is enough for a whirlwind here and nine is not, as the end of the test shows. The eight
  // different chips leave no move on the board.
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
  // 99 updates make 990 ms, so the hint must not show yet; the next two pass the 1000 ms time-out.
  for (int t = 0; t < 990; t += 10) field.Update(10.f);
  EXPECT_FALSE(field.GetChipAt(0, 1)->GetHint());
  field.Update(10.f);
  field.Update(10.f);
  EXPECT_TRUE(field.GetChipAt(0, 1)->GetHint());
  EXPECT_TRUE(field.GetChipAt(1, 1)->GetHint());
  // The second chip's delay starts at 500 and has lost at most a few updates of 10 ms by now, so
  // it is still above 450.
  EXPECT_GT(field.GetChipAt(1, 1)->GetHint()->startDelay, 450.f); // 500 ms after the first, counting down
  field.GoToExplode(); // leaving idle stops the wobble
  EXPECT_FALSE(field.GetChipAt(0, 1)->GetHint());
  // The properties are a singleton that outlives the test, so the time-out is put back for the
  // tests that follow.
  KW::CGameProperties::GetInstance()->SetInt("HintTimeOut", 0);
}

TEST_F(IdleTest, TheComboMeterLosesAPointPerWindow) {
  Build({"abcd"});
  Idle();
  field.comboMeter = 5;
  field.comboWindow = 100.f;
  // Ten updates of 10 ms use up the window of 100 exactly: one point goes, 5 to 4, and a new
  // window of 5000 begins.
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
  // The cap of 20 makes a sweep that never finishes fail the count below instead of hanging the
  // test.
  while (!glare.IsFinished() && steps < 20) {
    glare.Update(200.f);
    ++steps;
  }
  EXPECT_EQ(steps, 4); // three columns from row 0, then row 1 from the last column
  // One chip is iced, so one glare is shown; the others get none.
  EXPECT_EQ(scene->Count("ice.freeze_glare"), 1);
}

struct MoveCase {
  const char* name;
  std::vector<std::string> rows;
  std::vector<CellPoint> frozen;
  std::vector<CellPoint> move; // sorted by row and column; empty: no move
};

TEST_F(IdleTest, PossibleMoveSearchOnSmallBoards) {
  // In the first case the a at (1,2) moves up to (0,2) and completes a a a. In the diagonal case
  // the b at (3,0) moves to (2,1), in line with (0,0) and (1,0). Since artefacts never pair, M can
  // fill the other cells without adding moves. The two frozen cases repeat the first board, so
  // only the ice can make their result empty.
  const MoveCase cases[] = {
      {"a pair, then a neighbour of the odd cell", {"aaMb", "MMaM"}, {}, {{0, 2}, {1, 2}}},
      {"a down-right diagonal", {"bMMM", "bMMM", "MMMM", "bMMM"}, {}, {{2, 1}, {3, 0}}},
      {"negative chips pair too", {"NNMM", "MMNM"}, {}, {{0, 2}, {1, 2}}},
      {"all colours differ", {"abcd", "efgh", "ijkl"}, {}, {}},
      {"a pair without a partner", {"aaMM", "MMMM"}, {}, {}},
      {"artefacts never pair", {"MMbM", "MMMM"}, {}, {}},
      {"the odd cell is frozen", {"aaMb", "MMaM"}, {{0, 2}}, {}},
      {"the partner is frozen", {"aaMb", "MMaM"}, {{1, 2}}, {}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.rows);
    for (const CellPoint& p : c.frozen) {
      field.GetChipAt(p)->SetDecorations(DECOR_ICE);
      for (int i = 0; i < 3; ++i) field.GetChipAt(p)->ThickenIce();
    }
    KW::THolder<CIdleGameFieldState> idle = Idle();
    EXPECT_EQ(idle->GetPossibleMove(), c.move);
    EXPECT_EQ(goal->noMoveLeft, c.move.empty());
  }
}

TEST_F(IdleTest, CheatDigitsGiveTheChipUnderTheMouseABonus) {
  Build({"abcd",
         "efgh"});
  Idle();
  const KW::TPoint<float> at = CFieldGeometry::Instance().CellToPoint(1, 2);
  KW::CMouse::GetInstance()->fx = at.x;
  KW::CMouse::GetInstance()->fy = at.y;
  KW::CKeyset* keys = KW::CKeyset::GetInstance();
  // Set once for both updates: the first, outside cheat mode, must leave the flag alone, and the
  // second uses it and clears it.
  keys->flags[8] = 1; // the digit 3
  field.Update(16.f);
  EXPECT_EQ(field.GetChipAt(1, 2)->GetBonusType(), BONUS_NONE); // only in cheat mode
  CFieldContext::Instance().cheatMode = true;
  field.Update(16.f);
  // Switched off before the checks, because the context is shared beyond this test.
  CFieldContext::Instance().cheatMode = false;
  EXPECT_EQ(field.GetChipAt(1, 2)->GetBonusType(), BONUS_X_LINES);
  EXPECT_EQ(keys->flags[8], 0);
}

TEST_F(IdleTest, SpreadingIceWaitsAtLeast300MsBeforeTheTurnEnds) {
  Build({"abcd",
         "efgh"});
  // The ice spreads one step, to the neighbours (0,1) and (1,0); (0,2) is two cells away and stays
  // free.
  field.GetCellAt({0, 0})->SetFlags(CELL_ICE);
  field.GoToExplode(); // no line: the turn ends with the ice spreading
  EXPECT_EQ(StateId(), STATE_WAIT_FREEZ);
  EXPECT_TRUE(field.GetChipAt(0, 1)->IsIced());
  EXPECT_TRUE(field.GetChipAt(1, 0)->IsIced());
  EXPECT_FALSE(field.GetChipAt(0, 2)->IsIced());
  float waited = 0.f;
  while (StateId() == STATE_WAIT_FREEZ && waited < 1000.f) {
    field.Update(16.f);
    waited += 16.f;
  }
  // In steps of 16 ms, 18 updates give 288 and 19 give 304, so the two bounds together allow only
  // the 19th.
  EXPECT_GE(waited, 300.f);
  EXPECT_LT(waited, 320.f);
  EXPECT_EQ(StateId(), STATE_IDLE); // the fire burn had nothing to do
}

} // namespace
