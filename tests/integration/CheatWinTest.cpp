// A level won with the cheat mode's key on the SDL engine with the built pack, as a new player meets it: once the
// level is won, no tutorial arrow stays on the board and a charged whirlwind cannot be aimed while the won level's
// banner waits and plays.
#include "core/animation/IObjectAnimation.h"
#include "engine/scene/CScene.h"
#include "game/app/hints/CHintStrategy.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "tests/integration/ScriptedGame.h"

#include <memory>

namespace {

class CheatWinTest : public scripted::ScriptedGame {
protected:
  // Whether the drawable is a part of that animation, at any depth.
  static bool Belongs(const KW::IAnimation::DrawableHandle& d, const KW::CAnimationHandle& animation) {
    KW::IAnimation::ObjectHandle object(d);
    KW::CAnimationHandle owner = object ? object->GetOwner() : KW::CAnimationHandle();
    for (int depth = 0; owner && depth < 32; ++depth) {
      if (owner.Get() == animation.Get()) return true;
      KW::IAnimation::ObjectHandle container(owner->GetParent());
      owner = container ? container->GetOwner() : KW::CAnimationHandle();
    }
    return false;
  }
  CGameProcessScreen* Game() {
    return dynamic_cast<CGameProcessScreen*>(manager->FindScreen("game_process_screen").Get());
  }
  CHintStrategy* Hints() { return Game() ? dynamic_cast<CHintStrategy*>(Game()->GetField().GetHints()) : nullptr; }
  // The cheat code typed over the board (it turns the mode on, and off again when typed once more), then the
  // mode's winning key.
  void WinWithTheCheatKey(bool typeTheCode) {
    if (typeTheCode)
      for (const char* c : {"Q", "u", "i", "l", "l", "b", "o", "x"}) Do([c] { PushText(c); });
    Key(SDLK_0, SDL_SCANCODE_0);
  }
};

TEST_F(CheatWinTest, NoTutorialArrowStaysAndNoWhirlwindIsAimedOnceTheLevelIsWon) {
  struct Case {
    int level;
    bool tutorial; // level 1 shows its first move with arrows
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.level);
    CPlayerProfile& player = CPlayerManager::Instance().GetCurrentProfile();
    player.counters[PROFILE_WHIRLWIND] = 10; // ten moves of earlier levels: one whirlwind to spend
    if (c.tutorial) {
      StartFirstLevel(); // a new game
    } else {
      player.counters[PROFILE_LEVEL] = c.level;
      ContinueTheLevel();
    }
    auto arrows = std::make_shared<std::vector<KW::CAnimationHandle>>();
    Do([this, c, arrows] {
      ASSERT_NE(Game(), nullptr);
      ASSERT_NE(Hints(), nullptr);
      ASSERT_EQ(static_cast<bool>(Hints()->GetPicture(0)), c.tutorial);
      for (int i = 0; i < 2; ++i)
        if (Hints()->GetPicture(i)) arrows->push_back(Hints()->GetPicture(i));
      EXPECT_EQ(Game()->GetField().whirlwindCharge, 10);
    });
    if (!c.tutorial) {
      // Before the win the whirlwind's square answers: the aim starts, and the right button gives it back.
      Press(63, 491);
      Wait(3);
      Do([this] { EXPECT_EQ(Game()->GetField().GetState()->GetId(), STATE_BEFORE_WHIRLWIND); });
      Do([] { PushMouse(SDL_MOUSEMOTION, 400, 300); });
      Wait(40);
      Snapshot("whirlwind_aim.png");
      Do([] { PushMouse(SDL_MOUSEBUTTONDOWN, 63, 491, SDL_BUTTON_RIGHT); });
      Do([] { PushMouse(SDL_MOUSEBUTTONUP, 63, 491, SDL_BUTTON_RIGHT); });
      Wait(3);
      Do([this] {
        EXPECT_EQ(Game()->GetField().GetState()->GetId(), STATE_IDLE);
        EXPECT_EQ(Game()->GetField().whirlwindCharge, 10);
      });
    }
    WinWithTheCheatKey(c.tutorial); // the first level played types the code
    Wait(2);
    // While the banner waits for the level bar, and again while it plays: the whirlwind's square is clicked.
    auto states = std::make_shared<std::vector<int>>();
    const auto clickTheWhirlwind = [this, states] {
      Press(63, 491);
      Wait(3);
      Do([this, states] {
        ASSERT_NE(Game(), nullptr);
        states->push_back(Game()->GetField().GetState()->GetId());
        EXPECT_EQ(Game()->GetField().whirlwindCharge, 10);
        EXPECT_FALSE(Game()->GetField().whirlwindCursor);
      });
    };
    Do([this] { EXPECT_EQ(Game()->GetOutcome(), "win"); });
    clickTheWhirlwind();
    Do([this, arrows] {
      EXPECT_FALSE(Hints()->GetPicture(0));
      EXPECT_FALSE(Hints()->GetPicture(1));
      EXPECT_TRUE(Hints()->GetForcedCells().empty());
      // No picture of the arrows is left in the board's scene.
      auto* scene = dynamic_cast<KW::HGENS::CScene*>(Game()->GetScene().Get());
      ASSERT_NE(scene, nullptr);
      scene->ForEachDrawable([arrows](const KW::IAnimation::DrawableHandle& d) {
        for (const KW::CAnimationHandle& arrow : *arrows) EXPECT_FALSE(Belongs(d, arrow));
      });
    });
    auto left = std::make_shared<int>(500);
    Do([this, left] {
      if (!Game()->GetLevelWinPicture() && --*left > 0) --nextStep; // until the banner is up
    });
    Wait(10);
    Snapshot("won_level_banner_" + std::to_string(c.level) + ".png");
    clickTheWhirlwind();
    Run();
    for (int state : *states) EXPECT_NE(state, STATE_BEFORE_WHIRLWIND);
    EXPECT_EQ(states->size(), 2u);
    manager->DestroyAllScreens();
  }
  ExpectCleanLog();
}

} // namespace
