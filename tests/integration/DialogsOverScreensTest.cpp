// Every screen that opens over another, opened as a player opens it on the SDL engine with the built pack: over the
// main menu, over the list of players and over the game. From the layouts as they stand on screen: no control lies
// on another visible control, each dialog is drawn above the screen under it and either lies clear of that
// screen's controls or dims the whole screen; the longest name a player can type fits its plate and its list
// line. A screenshot of each in build/screenshots.
#include "core/animation/IObjectAnimation.h"
#include "engine/gui/LayoutElements.h"
#include "engine/scene/CScene.h"
#include "engine/screens/CScreenAbstract.h"
#include "tests/integration/ScriptedGame.h"
#include "tests/integration/Shot.h"


#include <algorithm>
#include <climits>
#include <sstream>

namespace {

using KW::CRect;
using KW::THolder;
using KW::HGENS::AnimationHandle;

std::string Text(const CRect& r) {
  std::ostringstream out;
  out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
  return out.str();
}

bool Overlap(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& inner, const CRect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Calls f with every visible drawable of the animation and of the animations substituted into them.
template <class F> void ForEachVisibleDrawable(const AnimationHandle& animation, F&& f) {
  if (!animation) return;
  for (int i = 0; i < animation->GetDrawableCount(); ++i) {
    KW::IAnimation::DrawableHandle d = animation->GetDrawable(i);
    if (!d) continue;
    if (d->IsVisible() && d->GetBoundingRect() != CRect{}) f(*d);
    KW::HGENS::ContainerHandle container(d);
    if (!container) continue;
    for (int s = 0;; ++s) {
      AnimationHandle sub = container->GetSubstitution(s);
      if (!sub) break;
      ForEachVisibleDrawable(sub, f);
    }
  }
}

struct Box {
  std::string owner, name;
  CRect rect;
};

class DialogsOverScreensTest : public scripted::ScriptedGame {
protected:
  static KW::HGENS::CScreenAbstract* Screen(const THolder<KW::IScreen>& screen) {
    return dynamic_cast<KW::HGENS::CScreenAbstract*>(screen.Get());
  }
  // The controls a player sees on the screen: shown, placed, and not faded out with their layout.
  std::vector<Box> VisibleControls(const std::string& name) {
    std::vector<Box> boxes;
    KW::HGENS::CScreenAbstract* screen = Screen(manager->FindScreen(name));
    if (!screen) return boxes;
    for (const auto& control : screen->GetControls()) {
      if (!control->IsVisible() || control->GetRect() == CRect{}) continue;
      const std::string element = "_item_" + control->GetName();
      AnimationHandle look = KW::HGENS::FindElement(screen->GetRoot(), element);
      if (!look) look = KW::HGENS::FindElement(KW::HGENS::FirstChildElement(screen->GetRoot()), element);
      if (look && look->GetWorldTransform().opacity < kSeen) continue;
      boxes.push_back({name, control->GetName(), control->GetRect()});
    }
    return boxes;
  }
  static float Opacity(KW::IDrawable& d) {
    KW::HGENS::ContainerHandle container(&d);
    return container ? container->GetWorldTransform().opacity : 1.f;
  }

  static constexpr float kSeen = 0.05f;

  // Whether the drawable is part of the animation: a child of it, or of an animation placed under one of its
  // children, however deep.
  static bool Belongs(const KW::IAnimation::DrawableHandle& d, const AnimationHandle& root) {
    KW::IAnimation::ObjectHandle object(d);
    AnimationHandle owner = object ? object->GetOwner() : AnimationHandle();
    for (int depth = 0; owner && depth < 32; ++depth) {
      if (owner.Get() == root.Get()) return true;
      KW::IAnimation::ObjectHandle container(owner->GetParent());
      owner = container ? container->GetOwner() : AnimationHandle();
    }
    return false;
  }

  // Where the dialog itself stands: its layout without the veil.
  static CRect Frame(const AnimationHandle& root) {
    CRect frame;
    for (int i = 0; i < root->GetDrawableCount(); ++i) {
      KW::IAnimation::DrawableHandle d = root->GetDrawable(i);
      KW::IAnimation::ObjectHandle object(d);
      if (!d || (object && object->GetName() == "_shade")) continue;
      KW::UnionRect(frame, frame, d->GetBoundingRect());
      KW::HGENS::ContainerHandle container(d);
      for (int s = 0; container; ++s) {
        AnimationHandle sub = container->GetSubstitution(s);
        if (!sub) break;
        KW::UnionRect(frame, frame, sub->GetBoundingRect());
      }
    }
    return frame;
  }

  enum Placement { kClear, kClearOrDimming };

  // Once the dialog is open and still, from the layouts as they stand: no control of the dialog lies on another,
  // nor on a control of the screens under it unless the dialog dims them all; the dialog is drawn above them; and it
  // lies clear of their controls (its frame on none of them) or dims the whole screen, as `placement` asks.
  void CheckOver(const std::string& dialog, const std::vector<std::string>& under, const std::string& shot,
                 Placement placement = kClearOrDimming) {
    Do([this, dialog, under, placement] {
      ASSERT_EQ(TopScreen(), dialog);
      checked.push_back(dialog);
      AnimationHandle root = manager->FindScreen(dialog)->GetRoot();
      ASSERT_TRUE(root) << dialog;

      // Nothing else of the scene (the screens under it, the board's pictures) is drawn over the dialog; only the
      // cheat mode's badge stands on whatever screen is active.
      const AnimationHandle badge = CCheatClass::Instance().GetIndicator();
      int lowest = INT_MAX;
      CRect covered;
      ForEachVisibleDrawable(root, [&](KW::IDrawable& d) {
        if (Opacity(d) < kSeen) return;
        lowest = std::min(lowest, d.GetLayer());
        KW::UnionRect(covered, covered, d.GetBoundingRect());
      });
      auto* scene = dynamic_cast<KW::HGENS::CScene*>(manager->FindScreen(dialog)->GetScene().Get());
      ASSERT_NE(scene, nullptr);
      scene->ForEachDrawable([&](const KW::IAnimation::DrawableHandle& d) {
        if (!d->IsVisible() || Opacity(*d) < kSeen || !Overlap(d->GetBoundingRect(), covered) || Belongs(d, root) ||
            (badge && Belongs(d, badge)))
          return;
        KW::IAnimation::ObjectHandle object(d);
        EXPECT_LT(d->GetLayer(), lowest) << dialog << " lies under " << (object ? object->GetName() : "?") << " "
                                         << Text(d->GetBoundingRect()) << " of layer " << d->GetLayer();
      });

      std::vector<Box> below;
      for (const std::string& name : under)
        for (const Box& b : VisibleControls(name)) below.push_back(b);
      const CRect frame = Frame(root);
      bool clear = true;
      for (const Box& b : below) clear = clear && !Overlap(frame, b.rect);
      KW::IAnimation::DrawableHandle shade = root->FindDrawable("_shade");
      const bool dims = shade && shade->IsVisible() && Opacity(*shade) >= kSeen &&
                        Inside(CRect{0, 0, 800, 600}, shade->GetBoundingRect());
      if (placement == kClear)
        EXPECT_TRUE(clear) << dialog << " " << Text(frame) << " lies on the screen under it";
      else
        EXPECT_TRUE(clear || dims) << dialog << " " << Text(frame) << " lies on the screen under it, undimmed";

      std::vector<Box> boxes = VisibleControls(dialog);
      const std::size_t own = boxes.size();
      if (!dims) boxes.insert(boxes.end(), below.begin(), below.end());
      for (std::size_t i = 0; i < own; ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
          EXPECT_FALSE(Overlap(boxes[i].rect, boxes[j].rect))
              << dialog << ": " << boxes[i].owner << " " << boxes[i].name << " " << Text(boxes[i].rect) << " lies on "
              << boxes[j].owner << " " << boxes[j].name << " " << Text(boxes[j].rect);
    });
    Snapshot(shot);
  }

  // The top screen's named element as it stands: a drawable of the element's animation.
  static CRect ElementRect(const AnimationHandle& animation, const std::string& name) {
    KW::IAnimation::DrawableHandle d = animation ? animation->FindDrawable(name) : KW::IAnimation::DrawableHandle();
    return d ? d->GetBoundingRect() : CRect{};
  }

  int Brightness(const std::string& name, int x, int y) {
    const Shot shot(shots + "/" + name);
    if (!shot) return -1;
    const Uint32 p = shot.At(x, y);
    return Red(p) + Green(p) + Blue(p);
  }

  // Types the cheat code, presses the key, and types the code again.
  void CheatKey(SDL_Keycode sym, SDL_Scancode code) {
    TypeCheatCode();
    Key(sym, code);
    TypeCheatCode();
  }
  void TypeCheatCode() {
    for (const char* c : {"Q", "u", "i", "l", "l", "b", "o", "x"}) Do([c] { PushText(c); });
  }

  std::vector<std::string> checked;
};

TEST_F(DialogsOverScreensTest, EveryDialogOverTheMainMenuAndTheListOfPlayers) {
  CPlayerProfile& ann = CPlayerManager::Instance().GetCurrentProfile();
  ann.counters[PROFILE_LEVEL] = 3; // a level in progress: "play" asks first
  ann.mainMenuHintPending = false;
  OpenMainMenu();
  Wait(30);
  Snapshot("over_main_menu.png");
  const std::vector<std::string> menu{"main_screen"};

  ClickControl("options");
  WaitFor("options_screen");
  CheckOver("options_screen", menu, "main_menu_options.png", kClear);
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("main_screen");

  ClickControl("score");
  WaitFor("high_score_screen");
  CheckOver("high_score_screen", menu, "main_menu_high_scores.png");
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("main_screen");

  ClickControl("help");
  WaitFor("help_screen");
  CheckOver("help_screen", menu, "main_menu_help.png");
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("main_screen");

  ClickControl("exit");
  WaitFor("confirm_screen");
  CheckOver("confirm_screen", menu, "main_menu_exit.png", kClear);
  ClickControl("no");
  WaitFor("main_screen");

  ClickControl("play");
  WaitFor("continue_restart_cancel_menu_screen");
  CheckOver("continue_restart_cancel_menu_screen", menu, "main_menu_continue_restart_cancel.png", kClear);
  ClickControl("cancel");
  WaitFor("main_screen");

  // The cheat mode's level number, behind the "select" button that the typed code brings; the code typed again
  // takes the button away.
  TypeCheatCode();
  Wait(2);
  ClickControl("select");
  WaitFor("cheat_screen");
  CheckOver("cheat_screen", menu, "main_menu_cheat.png", kClear);
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("main_screen");
  TypeCheatCode();
  Wait(2);

  ClickControl("player");
  WaitFor("change_player_screen");
  CheckOver("change_player_screen", menu, "main_menu_change_player.png", kClear);
  const std::vector<std::string> list{"change_player_screen", "main_screen"};
  ClickControl("new");
  WaitFor("new_player_screen");
  CheckOver("new_player_screen", list, "main_menu_change_player_new_player.png");
  // The longest name the field takes: wide letters until it refuses more.
  for (int i = 0; i < 40; ++i) Do([] { PushText("W"); });
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  WaitFor("change_player_screen");
  Do([this] {
    auto* page = Screen(manager->GetTopScreen());
    AnimationHandle listBox = KW::HGENS::FindElement(page->GetRoot(), "_item_listbox");
    const CRect well = ElementRect(listBox, "_bg");
    for (int line = 1; line <= 5; ++line) {
      AnimationHandle text = KW::HGENS::FindElement(listBox, "_text_" + std::to_string(line));
      const CRect name = ElementRect(text, "_text");
      if (name != CRect{}) {
        EXPECT_TRUE(Inside(name, well)) << "line " << line << " " << Text(name) << " " << Text(well);
      }
    }
  });
  Snapshot("main_menu_change_player_long_name.png");
  ClickControl("remove");
  WaitFor("confirm_screen");
  CheckOver("confirm_screen", list, "main_menu_change_player_remove.png");
  ClickControl("no");
  WaitFor("change_player_screen");
  ClickControl("ok"); // the long name is the current player now
  WaitFor("main_screen");
  Wait(10);
  Do([this] {
    AnimationHandle plate = KW::HGENS::FindElement(manager->GetTopScreen()->GetRoot(), "_item_player");
    const CRect name = ElementRect(plate, "_name"), face = ElementRect(plate, "_plate");
    EXPECT_TRUE(Inside(name, face)) << "the name " << Text(name) << " runs past its plate " << Text(face);
  });
  Snapshot("main_menu_long_name.png");
  Run();

  EXPECT_EQ(checked, (std::vector<std::string>{"options_screen", "high_score_screen", "help_screen", "confirm_screen",
                                               "continue_restart_cancel_menu_screen", "cheat_screen",
                                               "change_player_screen", "new_player_screen", "confirm_screen"}));
  // The options' veil darkens the menu's buttons.
  EXPECT_LT(Brightness("main_menu_options.png", 760, 320), Brightness("over_main_menu.png", 760, 320) * 3 / 4);
  ExpectCleanLog();
}

TEST_F(DialogsOverScreensTest, ANewPlayersPromptOverTheMainMenu) {
  CPlayerManager::Instance() = CPlayerManager(); // nobody has played yet
  OpenMainMenu();
  WaitFor("new_player_screen");
  CheckOver("new_player_screen", {"main_screen"}, "main_menu_new_player.png", kClear);
  Run();
  EXPECT_EQ(checked, std::vector<std::string>{"new_player_screen"});
  ExpectCleanLog();
}

TEST_F(DialogsOverScreensTest, EveryDialogOverTheGame) {
  const std::vector<std::string> game{"game_process_screen"};
  OpenMainMenu();
  Wait(30);
  ClickControl("play");
  WaitFor("stage_screen");
  CheckOver("stage_screen", game, "game_stage_card.png");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  WaitFor("hint_screen");
  CheckOver("hint_screen", game, "game_tutorial_hint.png");
  ClickControl("ok");
  Wait(30);
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("in_game_menu_screen");
  CheckOver("in_game_menu_screen", game, "game_in_game_menu.png");
  ClickControl("help");
  WaitFor("help_screen");
  CheckOver("help_screen", {"in_game_menu_screen", "game_process_screen"}, "game_in_game_help.png");
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("in_game_menu_screen");
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("game_process_screen");
  // The cheat mode's keys end a level: 0 wins it, 9 leaves no move. The mode is switched off again at once, so
  // that its badge does not stand in the pictures.
  CheatKey(SDLK_0, SDL_SCANCODE_0);
  WaitFor("statistic_screen");
  Wait(100); // the gem's flight and the items
  CheckOver("statistic_screen", game, "game_statistic.png");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  Wait(10);
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  WaitFor("game_process_screen");
  Wait(250); // the next level flies in
  CheatKey(SDLK_9, SDL_SCANCODE_9);
  WaitFor("no_more_moves");
  CheckOver("no_more_moves", game, "game_no_more_moves.png");
  ClickControl("yes");
  WaitFor("game_process_screen");
  Run();
  ExpectCleanLog();
}

} // namespace
