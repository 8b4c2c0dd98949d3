// The frame function's input work (key set, mouse, Alt+Enter) and the focus functions, on the fake engine.
#include "engine/startup/ShellCallbacks.h"

#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "engine/sound/CGameSound.h"
#include "engine/sound/CMusic.h"
#include "engine/startup/Services.h"
#include "tests/support/FakeHGE.h"

#include <gtest/gtest.h>
#include <vector>

using namespace KW::HGENS;

namespace {

// Drives the engine's frame, character and focus callbacks directly and checks what reaches the
// shared key set, mouse and game manager. A test queues input events or sets polled key and mouse
// state on the fake engine, calls FrameFunc once per simulated frame, then compares flags,
// recorded delegate calls and engine state. The key set, mouse and manager come from global
// accessors, so what one test leaves in them could reach the next. That is why the fixture clears
// flags and handlers, and why tests that subscribe to the manager remove their own delegates.
struct KeyRecorder {
  std::vector<int> downs, ups;
  void Down(int key) { downs.push_back(key); }
  void Up(int key) { ups.push_back(key); }
};

struct ShellFrame : ::testing::Test {
  FakeHGE hge;
  KW::CKeyset* keyset = KW::CKeyset::GetInstance();
  KeyRecorder recorder;

  void SetUp() override {
    SetApplication(nullptr);
    BuildKeyMap();
    keyset->flags.fill(0);
    // Both delegates point at the recorder inside this fixture, so TearDown has to clear the
    // events. Otherwise a key event in a later test would call into a destroyed object.
    keyset->GetKeyDownEvent() += KW::CreateDelegate(&recorder, &KeyRecorder::Down);
    keyset->GetKeyUpEvent() += KW::CreateDelegate(&recorder, &KeyRecorder::Up);
  }
  void TearDown() override {
    keyset->GetKeyDownEvent().Clear();
    keyset->GetKeyUpEvent().Clear();
  }
};

} // namespace

TEST(KeyMap, MapsTheGameKeysAndEverythingElseToZero) {
  BuildKeyMap();
  struct Case {
    int engine, game;
  };
  // Both ends of the digit row are checked, 5 and 14, which leaves one game key per digit. The
  // last three cases probe the edge of a byte-sized range: 255 lies inside it, 256 and -1 just
  // outside, and all three must give 0.
  for (const Case& c : {Case{HGEK_UP, 1}, Case{HGEK_DOWN, 2}, Case{HGEK_LEFT, 3}, Case{HGEK_RIGHT, 4},
                        Case{HGEK_0, 5}, Case{HGEK_0 + 9, 14}, Case{HGEK_ESCAPE, 17}, Case{HGEK_LBUTTON, 18},
                        Case{HGEK_SPACE, 18}, Case{HGEK_ENTER, 24}, Case{HGEK_RBUTTON, 47}, Case{HGEK_A, 0},
                        Case{HGEK_MBUTTON, 0}, Case{HGEK_F1, 0}, Case{255, 0}, Case{256, 0}, Case{-1, 0}})
    EXPECT_EQ(MapKey(c.engine), c.game) << "engine key " << c.engine;
}

TEST_F(ShellFrame, HeldKeyRaisesItsFlagOnceAndFiresEveryRepeat) {
  hge.PushEvent(INPUT_KEYDOWN, HGEK_SPACE);
  // The press and its repeat fall in the same frame: the flag must read 1 afterwards, while the
  // recorder hears two downs.
  hge.PushEvent(INPUT_KEYDOWN, HGEK_SPACE, HGEINP_REPEAT);
  FrameFunc();
  EXPECT_EQ(keyset->flags[KW::GAMEKEY_SELECT], 1);
  EXPECT_TRUE(keyset->TakeFlag(KW::GAMEKEY_SELECT)); // a reader consumes the press

  for (int frame = 0; frame < 3; ++frame) {
    hge.PushEvent(INPUT_KEYDOWN, HGEK_SPACE, HGEINP_REPEAT);
    FrameFunc();
    EXPECT_EQ(keyset->flags[KW::GAMEKEY_SELECT], 0) << "a repeat raised the flag again";
  }
  // Two downs from the first frame and one from each of the three later frames make five.
  EXPECT_EQ(recorder.downs, std::vector<int>(5, KW::GAMEKEY_SELECT));

  // The up and the new press share one frame, so the result depends on queue order. Handled the
  // other way round, the up would come last and leave the flag at 0.
  hge.PushEvent(INPUT_KEYUP, HGEK_SPACE);
  hge.PushEvent(INPUT_KEYDOWN, HGEK_SPACE);
  FrameFunc();
  EXPECT_EQ(keyset->flags[KW::GAMEKEY_SELECT], 1) << "a new press raises it again";
  EXPECT_EQ(recorder.ups, std::vector<int>{KW::GAMEKEY_SELECT});
}

TEST_F(ShellFrame, MouseButtonsKeysWithoutMappingAndUpsWithoutDowns) {
  hge.PushEvent(INPUT_MBUTTONDOWN, HGEK_RBUTTON);
  // HGEK_A has no mapping of its own, yet it must still raise a flag and fire an event, both under
  // GAMEKEY_OTHER. The move and wheel events below must add nothing to the recorded downs.
  hge.PushEvent(INPUT_KEYDOWN, HGEK_A);
  hge.PushEvent(INPUT_MOUSEMOVE, 0);
  hge.PushEvent(INPUT_MOUSEWHEEL, 0);
  FrameFunc();
  EXPECT_EQ(keyset->flags[KW::GAMEKEY_CANCEL], 1);
  EXPECT_EQ(keyset->flags[KW::GAMEKEY_OTHER], 1);
  EXPECT_EQ(recorder.downs, (std::vector<int>{KW::GAMEKEY_CANCEL, KW::GAMEKEY_OTHER}));

  // Escape was held before the game started: its up lowers nothing but is still heard.
  keyset->flags[KW::GAMEKEY_ESCAPE] = 1;
  hge.PushEvent(INPUT_KEYUP, HGEK_ESCAPE);
  hge.PushEvent(INPUT_MBUTTONUP, HGEK_RBUTTON);
  FrameFunc();
  // The flag was set by hand with no down event behind it, so the up leaves it at 1. The right
  // button's down was seen in the previous frame, so its up does lower the flag to 0.
  EXPECT_EQ(keyset->flags[KW::GAMEKEY_ESCAPE], 1);
  EXPECT_EQ(keyset->flags[KW::GAMEKEY_CANCEL], 0);
  EXPECT_EQ(recorder.ups, (std::vector<int>{KW::GAMEKEY_ESCAPE, KW::GAMEKEY_CANCEL}));
  // Events that raise no flag must be taken off the queue too.
  EXPECT_TRUE(hge.events.empty());
}

TEST_F(ShellFrame, AltEnterTogglesFullScreenOncePerPress) {
  hge.System_SetState(HGE_WINDOWED, true);
  // Alt and Enter are set as polled key state here, not queued as events.
  hge.SetKeyState(HGEK_ALT, true);
  hge.SetKeyState(HGEK_ENTER, true);
  for (int frame = 0; frame < 3; ++frame) FrameFunc();
  EXPECT_FALSE(hge.System_GetState(HGE_WINDOWED));
  hge.SetKeyState(HGEK_ENTER, false);
  // This frame lets the callback see Enter released. Without it the key would look held throughout
  // and the second press would not count.
  FrameFunc();
  hge.SetKeyState(HGEK_ENTER, true);
  FrameFunc();
  FrameFunc();
  EXPECT_TRUE(hge.System_GetState(HGE_WINDOWED));
  // The end state cannot tell one toggle from three, so each write of the windowed state is
  // counted.
  int toggles = 0;
  for (const auto& set : hge.stateSets) toggles += set.kind == FakeHGE::StateKind::Bool && set.state == HGE_WINDOWED;
  EXPECT_EQ(toggles, 3); // the test's own set, then one per press
}

TEST_F(ShellFrame, MouseIsTruncatedTowardZeroAndKeptWhenUnreadable) {
  KW::CMouse* mouse = KW::CMouse::GetInstance();
  // The values separate truncation from other roundings: flooring -0.5 would give -1, and rounding
  // 599.75 would give 600. The float fields keep the unrounded position.
  hge.SetMousePos(-0.5f, 599.75f);
  FrameFunc();
  EXPECT_EQ(mouse->x, 0);
  EXPECT_EQ(mouse->y, 599);
  EXPECT_FLOAT_EQ(mouse->fx, -0.5f);
  // Flooring would give -13 here. Neither the negative x nor the large y is clamped.
  hge.SetMousePos(-12.5f, 900.f);
  FrameFunc();
  EXPECT_EQ(mouse->x, -12);
  EXPECT_EQ(mouse->y, 900);
  hge.mouseUnreadable = true;
  hge.SetMousePos(5.f, 5.f);
  FrameFunc();
  EXPECT_EQ(mouse->x, -12);
  EXPECT_FLOAT_EQ(mouse->fy, 900.f);
}

TEST_F(ShellFrame, TypedCharactersReachTheManagersCharacterEvent) {
  struct Typed {
    std::wstring text;
    void On(wchar_t c) { text += c; }
  } typed;
  auto manager = KW::GetGameManager();
  manager->GetCharEvent() += KW::CreateDelegate(&typed, &Typed::On);
  hge.System_SetCharFunc(CharFunc);
  hge.TypeChar(L'h');
  // A lone surrogate half and a control character must pass through unchanged, one unit per call,
  // with no joining or filtering.
  hge.TypeChar(wchar_t(0xD83D));
  hge.TypeChar(wchar_t(8));
  EXPECT_EQ(typed.text, (std::wstring{L'h', wchar_t(0xD83D), wchar_t(8)}));
  // The handler points at a local object, so it must be removed before the test returns. The
  // delegate is built anew from the same object and method, which is enough to match the one
  // added.
  KW::RemoveDelegate(manager->GetCharEvent(), KW::CreateDelegate(&typed, &Typed::On));
}

TEST(FocusFunctions, FirstFocusGainCreatesMusicSoundsAndManager) {
  // Run in a fresh process: the services must not exist before the first focus gain.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process reports through its exit code: 0 only if none of the three services existed
  // before the call and all exist after it. The inner braces destroy the fake engine first,
  // because std::exit does not run the destructors of local objects.
  EXPECT_EXIT(
      {
        bool created = false;
        {
          FakeHGE hge;
          const bool noneBefore = !CMusic::Peek() && !CGameSound::Peek() && !CGameManager::Peek();
          FocusGainFunc();
          created = noneBefore && CMusic::Peek() && CGameSound::Peek() && CGameManager::Peek();
        }
        std::exit(created ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(FocusFunctions, FocusGainFiresTheRestoreEventAndBothReturnFalse) {
  FakeHGE hge;
  struct Restored {
    int count = 0;
    void On() { ++count; }
  } restored;
  auto manager = KW::GetGameManager();
  manager->GetRestoreEvent() += KW::CreateDelegate(&restored, &Restored::On);
  // Losing the focus must leave the restore count at 0, and the gain that follows must raise it to
  // exactly 1.
  EXPECT_FALSE(FocusLostFunc());
  EXPECT_EQ(restored.count, 0);
  EXPECT_FALSE(FocusGainFunc());
  EXPECT_EQ(restored.count, 1);
  KW::RemoveDelegate(manager->GetRestoreEvent(), KW::CreateDelegate(&restored, &Restored::On));
}
