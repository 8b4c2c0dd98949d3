// The tutorial walker over a board: explanations that block the board until they close, the arrows of a
// forced move and its two selectable cells, each hint once per player, the new-bonus picture placed by its cell
// with its arrow, and the explanation screens' ways out.
#include "game/app/hints/CHintStrategy.h"

#include "core/input/CGameProperties.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/hints/CHintScreen.h"
#include "game/app/hints/CHintScreen2.h"
#include "game/app/hints/HintTables.h"
#include "game/app/play/CNoMoreMoves.h"
#include "game/app/players/CPlayerManager.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/game/app/support/ScreenStage.h"

#include <gtest/gtest.h>

using KW::THolder;

namespace {

// The explanation layouts are 100 ms a phase with "ok" at (150, 520) on the screen; the picture layouts have a
// 100x40 window.
const char* kLayouts =
    "r.CreateModule(\"hint_ingame_1\"); Layout(r, \"hint_1\"); Button(r, \"_item_ok\", -250, 200);"
    "Layout(r, \"hint_2\"); Button(r, \"_item_ok\", -250, 200);"
    "r.CreateModule(\"hint_in_game\"); Still(r, \"hint_bd\"); Still(r, \"bd_1\"); Still(r, \"hint_h\"); Still(r, \"h_1\");"
    "r.CreateModule(\"bonus_hint\"); Layout(r, \"bonus_2\"); Button(r, \"_item_ok\", -250, 200);"
    "Still(r, \"strelka_1\"); Still(r, \"strelka_2\");"
    "r.CreateModule(\"hint_combo\"); Layout(r, \"combo\"); Button(r, \"_item_ok\", -250, 200);"
    "r.CreateModule(\"screen_game\"); Layout(r, \"screen_game_process\");";

class Hints : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(stage.loaded);
    stage.manager->RegisterScreen("hint_screen", &CHintScreen::Create);
    stage.manager->RegisterScreen("hint_screen_2", &CHintScreen2::Create);
    // The level's screen under the hints; any screen of that name does.
    stage.manager->RegisterScreen(kGameProcessScreen, &CNoMoreMoves::Create);
    stage.manager->CreateScreen(kGameProcessScreen, "screen_game.screen_game_process", stage.scene, "");
    stage.manager->GetTopScreen()->Activate();
    CGameField::SetScene(stage.scene);
    player().Reset();
    // Level 1's first forced move makes a line.
    Lay({5, 3}, {6, 3}, true);
    board.levelNumber = 1;
  }
  void TearDown() override {
    walker.Reset();
    CGameField::SetScene({});
    player().Reset();
  }
  static CPlayerProfile& player() { return CPlayerManager::Instance().GetCurrentProfile(); }
  std::string Top() { return stage.manager->GetTopScreen()->GetName(); }
  // A board of 10 rows of 9 cells with no line; when `line` holds, swapping a and b lines up three of a
  // colour through a, else a and b hold one colour and their swap changes nothing. `cells` keeps only those.
  void Lay(const KW::TPoint<int>& a, const KW::TPoint<int>& b, bool line, const std::vector<KW::TPoint<int>>& cells = {}) {
    CLevelDescription level;
    level.grid.assign(10, std::vector<SLevelCell>(9, SLevelCell{0, 0, 0}));
    level.goalType = GOAL_EXPLODE_CHIPS;
    level.goalCount = 1000;
    ASSERT_TRUE(board.UseLevel(level, 1));
    auto put = [&](const KW::TPoint<int>& p, int type) {
      KW::THolder<CCell> cell = CCell::Create(SUBSTRATE_MARBLE);
      CChipHolder chip = CBaseChip::CreateOfType(type);
      chip->PlaceAtCell(p.x, p.y);
      cell->SetChip(chip);
      board.SetCellAt(p, cell);
    };
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 9; ++c) {
        const KW::TPoint<int> p{r, c};
        if (!cells.empty() && std::find(cells.begin(), cells.end(), p) == cells.end()) continue;
        // Colours 1-6, the first that makes no line with the chips laid before.
        int type = 1;
        while (type < 6 && board.FormsLine(type, p)) ++type;
        put(p, type);
      }
    if (!line) {
      put(b, board.GetChipKindAt(a.x, a.y));
      return;
    }
    // Colour 7 on b and on both neighbours of a along an axis that misses b: three of them only after the swap.
    for (const auto& axis : {std::pair{DIR_LEFT, DIR_RIGHT}, std::pair{DIR_UP_LEFT, DIR_DOWN_RIGHT},
                             std::pair{DIR_UP_RIGHT, DIR_DOWN_LEFT}}) {
      const KW::TPoint<int> n1 = GetNeighbour(axis.first, a), n2 = GetNeighbour(axis.second, a);
      if (n1 == b || n2 == b || !board.GetCellAt(n1) || !board.GetCellAt(n2)) continue;
      put(n1, 7);
      put(n2, 7);
      put(b, 7);
      return;
    }
    FAIL() << "no axis through the forced cell";
  }
  // Plays an explanation's "_show", clicks its "ok" and plays its "_hide".
  void Answer() {
    stage.Frames(4);
    stage.Click(200, 520);
    stage.Frames(5);
  }

  FakeHGE hge;
  stage::Stage stage{hge, kLayouts};
  CGameField board;
  THolder<CHintStrategy> walker;
};

TEST_F(Hints, ANewPlayersFirstLevelExplainsThenForcesTheMoveThenExplainsAgain) {
  walker = CHintStrategy::Create(board);
  board.SetHints(walker);
  board.inputAllowed = true;
  walker->ShowTutorialHint();
  EXPECT_EQ(Top(), "hint_screen");
  EXPECT_FALSE(board.inputAllowed);
  EXPECT_FALSE(player().tutorialHints[0]);

  Answer(); // the explanation closes: step 1 draws its arrows and opens the board for its move only
  EXPECT_EQ(Top(), kGameProcessScreen);
  EXPECT_TRUE(board.inputAllowed);
  EXPECT_EQ(walker->GetTutorialHintIndex(), 1);
  ASSERT_TRUE(walker->GetPicture(0));
  ASSERT_TRUE(walker->GetPicture(1));
  const KW::TPoint<float> a = CFieldGeometry::Instance().CellToPoint(5, 3), b = CFieldGeometry::Instance().CellToPoint(6, 3);
  EXPECT_EQ(walker->GetPicture(0)->GetPosition(), (KW::TPoint<float>{(a.x + b.x) / 2, (a.y + b.y) / 2}));
  EXPECT_EQ(walker->GetForcedCells(), (std::vector<KW::TPoint<int>>{{5, 3}, {6, 3}}));
  EXPECT_TRUE(walker->IsCellAllowed({5, 3}));
  EXPECT_TRUE(walker->IsCellAllowed({6, 3}));
  EXPECT_FALSE(walker->IsCellAllowed({4, 3}));
  EXPECT_FALSE(player().tutorialHints[1]);

  // The move is made: the arrows go, every cell is open, and the next idle board explains again.
  walker->Reset();
  EXPECT_FALSE(walker->GetPicture(0));
  EXPECT_TRUE(walker->IsCellAllowed({4, 3}));
  EXPECT_EQ(walker->GetTutorialHintIndex(), kNoTutorialHint);
  board.movesMade = 1;
  walker->ShowTutorialHint();
  EXPECT_EQ(Top(), "hint_screen");
  EXPECT_FALSE(player().tutorialHints[2]);
  EXPECT_TRUE(player().tutorialHints[3]);
}

TEST_F(Hints, EachStepShowsOncePerPlayer) {
  player().tutorialHints[0] = player().tutorialHints[1] = player().tutorialHints[2] = false;
  walker = CHintStrategy::Create(board);
  board.inputAllowed = true;
  walker->ShowTutorialHint();
  EXPECT_EQ(Top(), kGameProcessScreen);
  EXPECT_TRUE(board.inputAllowed);
  EXPECT_TRUE(walker->GetForcedCells().empty());
  // A level saved while the arrows of step 1 showed: that step shows again after the restore.
  walker->SetTutorialHintIndex(1);
  walker->ShowTutorialHint();
  EXPECT_EQ(walker->GetTutorialHintIndex(), 1);
  EXPECT_EQ(walker->GetForcedCells().size(), 2u);
}

TEST_F(Hints, ArrowsWithoutAnExplanationLeaveTheBoardOpenForTheirMove) {
  // Step 12: the second move of level 10 is shown by arrows alone.
  for (int i = 0; i < kTutorialHintCount; ++i) player().tutorialHints[i] = i == 12;
  Lay({7, 1}, {7, 2}, true);
  walker = CHintStrategy::Create(board);
  board.levelNumber = 10;
  board.movesMade = 1;
  walker->ShowTutorialHint();
  EXPECT_EQ(Top(), kGameProcessScreen);
  EXPECT_TRUE(board.inputAllowed);
  EXPECT_TRUE(walker->GetPicture(0)); // "hint_in_game.hint_h"
  EXPECT_EQ(walker->GetForcedCells(), (std::vector<KW::TPoint<int>>{{7, 1}, {7, 2}}));
}

TEST_F(Hints, AForcedStepWhoseSwapMakesNoLineIsDroppedAndTheBoardOpensToNoMoreMovesAndTheWhirlwind) {
  // Only the two forced cells, of one colour: their swap makes no line and no other move exists.
  Lay({5, 3}, {6, 3}, false, {{5, 3}, {6, 3}});
  board.levelNumber = 1;
  board.whirlwindCharge = 10;
  player().whirlwindHint = false;
  walker = CHintStrategy::Create(board);
  board.SetHints(walker);
  board.GoToIdle();
  EXPECT_EQ(Top(), kGameProcessScreen);
  EXPECT_TRUE(hge.HasLog("Tutorial step 0 dropped: the swap of (5, 3) and (6, 3) makes no line"));
  EXPECT_TRUE(hge.HasLog("Tutorial step 1 dropped: the swap of (5, 3) and (6, 3) makes no line"));
  EXPECT_TRUE(walker->GetForcedCells().empty());
  EXPECT_FALSE(walker->GetPicture(0));
  EXPECT_TRUE(board.inputAllowed);
  EXPECT_TRUE(walker->IsCellAllowed({5, 3}));
  // Not shown, so still to come on a board where the move works.
  EXPECT_TRUE(player().tutorialHints[0]);
  EXPECT_TRUE(player().tutorialHints[1]);
  // The waiting board finds no move of its own; the whirlwind is the way on, and without it no more moves.
  EXPECT_TRUE(board.GetStrategy()->IsNoMoveLeft());
  EXPECT_FALSE(board.IsNoMoreMoves());
  fake::SetMouse(hge, 63, 491);
  KW::GetKeyset()->flags[KW::GAMEKEY_SELECT] = 1;
  board.Update(16.f);
  EXPECT_EQ(board.GetState()->GetId(), STATE_BEFORE_WHIRLWIND);
  KW::GetKeyset()->flags[KW::GAMEKEY_SELECT] = 0;
  board.whirlwindCharge = 0;
  EXPECT_TRUE(board.IsNoMoreMoves());
}

TEST_F(Hints, ANewBonusOpensItsPictureOnceAboveALowCellWithAnArrowToIt) {
  walker = CHintStrategy::Create(board);
  const KW::TPoint<int> cell{8, 4};
  const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(cell);
  ASSERT_GT(p.y, 300.f);
  EXPECT_TRUE(walker->ShowNewBonusHint(2, cell));
  EXPECT_FALSE(player().bonusHints[1]);
  ASSERT_EQ(Top(), "hint_screen_2");
  THolder<KW::IScreen> picture = stage.manager->GetTopScreen();
  // The 100x40 window: two thirds of its height above the cell.
  EXPECT_FLOAT_EQ(picture->GetRoot()->GetPosition().y, p.y - 26.f);
  auto* screen = static_cast<CHintScreen2*>(picture.Get());
  ASSERT_TRUE(screen->GetArrow());
  EXPECT_STREQ(screen->GetArrow()->GetName(), "strelka_2");
  EXPECT_EQ(KW::GetGameProperties()->GetInt("NewBonusX"), 0);
  stage.Frames(4);
  EXPECT_EQ(screen->GetArrow()->GetLayer(), 25501);
  // Escape closes the picture.
  stage.Press(KW::GAMEKEY_ESCAPE);
  stage.Frames(5);
  EXPECT_EQ(Top(), kGameProcessScreen);
  // The same bonus again: nothing opens.
  EXPECT_FALSE(walker->ShowNewBonusHint(2, cell));
  EXPECT_EQ(Top(), kGameProcessScreen);
  EXPECT_FALSE(walker->ShowNewBonusHint(5, cell));
}

TEST_F(Hints, TheComboPictureWaitsWhileAnotherScreenIsOnTopAndHasNoArrow) {
  walker = CHintStrategy::Create(board);
  walker->ShowTutorialHint(); // the first explanation is on top
  ASSERT_EQ(Top(), "hint_screen");
  EXPECT_FALSE(walker->ShowComboHint());
  EXPECT_TRUE(player().comboHint);
  Answer();
  walker->Reset();
  EXPECT_TRUE(walker->ShowComboHint());
  EXPECT_FALSE(player().comboHint);
  EXPECT_FALSE(static_cast<CHintScreen2*>(stage.manager->GetTopScreen().Get())->GetArrow());
}

TEST_F(Hints, AnExplanationIgnoresEscapeAndClosesWithTheMoveMadeUnderIt) {
  walker = CHintStrategy::Create(board);
  walker->ShowTutorialHint();
  stage.Frames(4);
  stage.Press(KW::GAMEKEY_ESCAPE);
  stage.Frames(5);
  EXPECT_EQ(Top(), "hint_screen");
  board.moveMade = true;
  stage.Frames(1);
  EXPECT_NE(Top(), "hint_screen");
  board.moveMade = false;
}

} // namespace
