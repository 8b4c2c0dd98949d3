// The board of the first level on the SDL engine with the built pack, played as a new player plays it: the
// tutorial's move is made with the mouse, and while the chips fall and new ones come in from above, nothing is
// drawn above the board's top edge; once all is still, every chip rests at its kind's angle.
#include "game/app/play/CGameProcessScreen.h"
#include "game/field/chips/CBaseChip.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/ScriptedGame.h"

#include "tests/integration/Shot.h"

#include <cmath>

namespace {

class BoardEdgeTest : public scripted::ScriptedGame {
protected:
  void SetUp() override {
    ScriptedGame::SetUp();
    // A first board on which the move the tutorial asks for makes a line (on most the swap is refused: the level
    // does not place the chips of its first lesson).
    std::srand(29);
  }
  CGameField& Field() {
    return dynamic_cast<CGameProcessScreen*>(manager->FindScreen("game_process_screen").Get())->GetField();
  }
  void ClickCell(KW::TPoint<int> cell) {
    auto at = std::make_shared<KW::TPoint<float>>();
    Do([at, cell] {
      *at = CFieldGeometry::Instance().CellToPoint(cell);
      PushMouse(SDL_MOUSEMOTION, static_cast<int>(at->x), static_cast<int>(at->y));
    });
    Do([at] { PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(at->x), static_cast<int>(at->y)); });
    Do([at] { PushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(at->x), static_cast<int>(at->y)); });
  }
};

TEST_F(BoardEdgeTest, NewChipsShowOnlyBelowTheBoardsEdgeAndEveryChipRestsAtItsKindsAngle) {
  StartFirstLevel();
  Wait(10);
  Snapshot("board_edge_still.png");
  // The first explanation's move, the one its arrows show.
  ClickCell({5, 3});
  ClickCell({6, 3});
  Do([] { PushMouse(SDL_MOUSEMOTION, 790, 590); });
  // Every other frame: where the chips still above the board's edge stand, and the picture of that frame.
  struct Entering {
    int shot;
    KW::TPoint<int> at;
  };
  auto entering = std::make_shared<std::vector<Entering>>();
  auto top = std::make_shared<float>();
  constexpr int kShots = 40;
  for (int i = 0; i < kShots; ++i) {
    Wait(1);
    Do([this, i, entering, top] {
      *top = CFieldGeometry::Instance().CellToPoint(0, 0).y - CFieldGeometry::Instance().size / 2.f;
      CGameField& field = Field();
      for (int r = 0; r < field.GetRowCount(); ++r)
        for (int c = 0; c < field.GetColumnCount(); ++c)
          if (const CChipHolder chip = field.GetChipAt(r, c); chip && chip->GetAnimation()) {
            const KW::TPoint<float> p = chip->GetAnimation()->GetPosition();
            if (p.y < *top - 4.f) entering->push_back({i, {static_cast<int>(p.x), static_cast<int>(p.y)}});
          }
      engine->System_Snapshot((shots + "/board_edge_fall_" + std::to_string(i) + ".png").c_str());
    });
  }
  auto idle = std::make_shared<int>(500);
  Do([this, idle] {
    const auto state = Field().GetState();
    if (!(state && state->GetId() == STATE_IDLE && Field().movesMade > 0) && --*idle > 0) --nextStep;
  });
  Wait(20);
  auto angles = std::make_shared<std::vector<std::pair<int, float>>>();
  Do([this, angles] {
    CGameField& field = Field();
    ASSERT_GT(field.movesMade, 0) << "the tutorial's move was not made";
    for (int r = 0; r < field.GetRowCount(); ++r)
      for (int c = 0; c < field.GetColumnCount(); ++c)
        if (const CChipHolder chip = field.GetChipAt(r, c); chip && chip->GetAnimation())
          angles->push_back({chip->GetType(), chip->GetAnimation()->GetRotation()});
  });
  Run();

  // New chips came in from above, and where each stood above the edge only the background shows.
  ASSERT_GT(*top, 90.f);
  EXPECT_FALSE(entering->empty());
  const Shot still(shots + "/board_edge_still.png");
  ASSERT_TRUE(still);
  for (const Entering& e : *entering) {
    const Shot shot(shots + "/board_edge_fall_" + std::to_string(e.shot) + ".png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.At(e.at.x, e.at.y), still.At(e.at.x, e.at.y))
        << "a chip shows at " << e.at.x << "," << e.at.y << " above the edge " << *top << " in shot " << e.shot;
  }

  // The coloured and negative chips turn half a turn with each move; letters, segments and artefacts never turn.
  ASSERT_FALSE(angles->empty());
  const float half = 3.14159265f;
  for (const auto& [type, angle] : *angles) {
    if (type <= CHIP_NEGATIVE) {
      const float turns = angle / half;
      EXPECT_NEAR(turns, std::round(turns), 1e-4f) << "type " << type << " rests at " << angle;
    } else {
      EXPECT_FLOAT_EQ(angle, 0.f) << "type " << type;
    }
  }
  ExpectCleanLog();
}

} // namespace
