// The tutorial levels of the built pack cannot lock a new player: on every seed of the fill no line stands when the
// level starts, and each forced swap of the tutorial table makes a line, the later ones on the board that the
// earlier forced moves leave behind.
#include "engine/resources/CResource.h"
#include "engine/scene/CScene.h"
#include "game/app/flow/GameProcessSettings.h"
#include "game/app/hints/HintTables.h"
#include "game/field/board/CGameField.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/IFieldPlayer.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/SdlTestEngine.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr int kSeeds = 60;

struct ForcedStep {
  int moves;
  CellPoint first, second;
};

// The forced moves of each tutorial level, in the order of the moves they wait for (a step and its explanation
// share their cells, so each move appears once).
std::map<int, std::vector<ForcedStep>> ForcedStepsByLevel() {
  std::map<int, std::vector<ForcedStep>> steps;
  const CellPoint none{-1, -1};
  for (const CTutorialHintRecord& r : TutorialHintTable()) {
    if (r.cell1 == none || r.cell2 == none) continue;
    std::vector<ForcedStep>& level = steps[r.level];
    if (level.empty() || level.back().moves != r.moves) level.push_back({r.moves, r.cell1, r.cell2});
  }
  return steps;
}

class TutorialLevelsTest : public SdlTestEngine {
protected:
  void SetUp() override {
    SdlTestEngine::SetUp();
    ASSERT_TRUE(Start());
    ASSERT_TRUE(AttachThePack());
    store = KW::HGENS::CResource::GetInstance();
    ASSERT_TRUE(store->LoadResources());
    LoadGameProcessSettings();
    CGameField::SetPlayer(&player);
  }
  void TearDown() override {
    CGameField::SetPlayer(nullptr);
    UseScene({});
    if (store) store->Unload();
    store.Reset();
    engine->System_Shutdown();
    SdlTestEngine::TearDown();
  }

  // Each level start gets a scene of its own, as each visit of the in-game screen does.
  void UseScene(const KW::THolder<KW::IScene>& next) {
    if (scene) scene->Clear();
    scene = next;
    CFieldContext::Instance().scene = scene;
    CGameField::SetScene(scene);
  }

  static int StateId(CGameField& board) {
    const KW::THolder<CBaseGameFieldState> state = board.GetState();
    return state ? state->GetId() : -1;
  }

  // Frames of 16 ms, the scene with the board, until the turn is over.
  bool RunUntilIdle(CGameField& board) {
    for (int frame = 0; frame < 20000; ++frame) {
      board.Update(16.f);
      float dt = 16.f;
      scene->Update(&dt);
      if (StateId(board) == STATE_IDLE && board.selection.empty() && board.GetAnimatingChips().empty() &&
          board.GetFlyObjects().empty())
        return true;
    }
    return false;
  }

  // Every cell whose chip stands in a line, as "row,col" words.
  static std::string StandingLines(CGameField& board) {
    std::ostringstream out;
    for (int r = 0; r < board.GetRowCount(); ++r)
      for (int c = 0; c < board.GetColumnCount(); ++c) {
        const CChipHolder chip = board.GetChipAt(r, c);
        if (chip && chip->IsMatchable() && board.FormsLine(chip->GetType(), {r, c})) out << r << "," << c << " ";
      }
    return out.str();
  }

  // Whether both cells hold a chip and swapping them makes a line.
  static bool SwapMakesLine(CGameField& board, const CellPoint& a, const CellPoint& b) {
    return board.GetChipAt(a) && board.GetChipAt(b) && board.SwapMakesLine(a, b);
  }

  KW::THolder<KW::HGENS::CResource> store;
  KW::THolder<KW::IScene> scene;
  CFieldPlayerRecord player;
};

TEST_F(TutorialLevelsTest, EveryForcedSwapMakesALineAndNoLineStandsAtTheStart) {
  const std::map<int, std::vector<ForcedStep>> levels = ForcedStepsByLevel();
  ASSERT_EQ(levels.size(), 13u);
  for (const auto& [number, steps] : levels) {
    CLevelDescription level;
    ASSERT_TRUE(level.Load(number)) << "level " << number;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE("level " + std::to_string(number) + " seed " + std::to_string(seed));
      std::srand(seed);
      player.counters[PLAYER_LEVEL] = number;
      UseScene(KW::HGENS::CreateScene());
      CGameField board;
      ASSERT_TRUE(board.UseLevel(level, number));
      board.StartLevel();
      ASSERT_TRUE(RunUntilIdle(board));
      EXPECT_EQ(StandingLines(board), "");
      for (const ForcedStep& step : steps) {
        SCOPED_TRACE("forced move " + std::to_string(step.moves));
        ASSERT_EQ(board.movesMade, step.moves);
        ASSERT_TRUE(SwapMakesLine(board, step.first, step.second));
        board.SelectCell(step.first);
        board.SelectCell(step.second);
        ASSERT_TRUE(board.moveMade);
        ASSERT_TRUE(RunUntilIdle(board));
      }
    }
  }
}

} // namespace
