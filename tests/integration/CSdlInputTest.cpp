// The frame loop with synthesised SDL events: key codes, the repeat flag, key states, typed characters,
// the focus callbacks and the end of the loop.
#include "tests/integration/SdlEvents.h"
#include "tests/integration/SdlTestEngine.h"

#include <vector>

namespace {

// What the callbacks saw, kept for the checks after the loop. The callbacks are plain functions
// without a context argument, so they share one global record. The three int vectors gain one
// entry per frame, so index 0 is frame 1.
struct Record {
  int frame = 0;
  int lost = 0, gained = 0;
  int framesUnfocused = 0;
  std::vector<hgeInputEvent> events;
  std::vector<int> heldA, heldLeft, frameKeys;
  std::wstring typed;
};
Record record;

void PushWindow(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

void PushButton(Uint32 type, Uint8 button) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = 10;
  e.button.y = 20;
  SDL_PushEvent(&e);
}

// SDL runs timer callbacks apart from the frame loop, so this one only pushes an event. Returning
// 0 makes the timer fire once.
Uint32 RegainFocus(Uint32, void*) {
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  return 0;
}

// Each call first records what the engine made of the events pushed in the frame before, then
// pushes the next batch. Frame 1 therefore sees none of the script, frame 2 the presses and frame
// 3 the releases. Returning false keeps the loop going.
bool Frame() {
  HGE* hge = hgeCreate(HGE_VERSION);
  ++record.frame;
  // More losses than gains means the focus is away at this moment. The test expects no frame to
  // run then.
  if (record.lost > record.gained) ++record.framesUnfocused;
  // Under a real display the pointer may move over the new window; only keys and buttons are scripted.
  for (hgeInputEvent e; hge->Input_GetEvent(&e);)
    if (e.type != INPUT_MOUSEMOVE) record.events.push_back(e);
  record.heldA.push_back(hge->Input_GetKeyState(HGEK_A));
  record.heldLeft.push_back(hge->Input_GetKeyState(HGEK_LBUTTON));
  record.frameKeys.push_back(hge->Input_GetKey());
  hge->Release();
  switch (record.frame) {
  case 1:
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, false);
    PushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, true);
    PushText("\xC3\xA9\xF0\x9F\x98\x80"); // e acute, then a character beyond 16 bits
    PushKey(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, false);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    return false;
  case 2:
    PushKey(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, false);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // No frame runs while the focus is away, so the script could not push the gain itself; without
    // this timer the loop would not get to frame 3.
    SDL_AddTimer(100, RegainFocus, nullptr);
    return false;
  case 3:
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return false;
  }
  // Frames 4 to 10 would still return false and frame 11 true, so an ignored quit event fails the
  // check for 3 frames instead of hanging the test.
  return record.frame > 10; // the window's closing must end the loop first
}

bool FocusLost() {
  ++record.lost;
  return false;
}
bool FocusGained() {
  ++record.gained;
  return false;
}
void Typed(wchar_t c) { record.typed.push_back(c); }

class CSdlInputTest : public SdlTestEngine {};

TEST_F(CSdlInputTest, EventsStatesCharactersAndFocusThroughTheFrameLoop) {
  // The record is global and would otherwise carry over counts from an earlier run in the same
  // process.
  record = Record{};
  HGE* hge = engine.get();
  EXPECT_FALSE(hge->System_Start()); // not initiated
  hge->System_SetState(HGE_FRAMEFUNC, Frame);
  hge->System_SetState(HGE_FOCUSLOSTFUNC, FocusLost);
  hge->System_SetState(HGE_FOCUSGAINFUNC, FocusGained);
  hge->System_SetCharFunc(Typed);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(hge->System_Start());

  EXPECT_EQ(record.frame, 3);
  // Four events come from the first batch (A, its repeat, Backspace, the left button) and three
  // from the second: two releases and the one made by the focus loss. The text input is not among
  // them; it reaches Typed.
  ASSERT_EQ(record.events.size(), 7u);
  EXPECT_EQ(record.events[0].type, INPUT_KEYDOWN);
  EXPECT_EQ(record.events[0].key, HGEK_A);
  EXPECT_EQ(record.events[0].flags & HGEINP_REPEAT, 0);
  EXPECT_EQ(record.events[1].key, HGEK_A);
  EXPECT_EQ(record.events[1].flags & HGEINP_REPEAT, HGEINP_REPEAT);
  EXPECT_EQ(record.events[2].key, HGEK_BACKSPACE);
  EXPECT_EQ(record.events[3].type, INPUT_MBUTTONDOWN);
  EXPECT_EQ(record.events[3].key, HGEK_LBUTTON);
  EXPECT_EQ(record.events[4].type, INPUT_KEYUP);
  EXPECT_EQ(record.events[5].type, INPUT_MBUTTONUP);
  // Backspace was still held when the focus went: it is let go then.
  EXPECT_EQ(record.events[6].type, INPUT_KEYUP);
  EXPECT_EQ(record.events[6].key, HGEK_BACKSPACE);
  EXPECT_EQ(record.heldA, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(record.heldLeft, (std::vector<int>{0, 1, 0}));
  // Frame 2 had three keys pressed before it, and the last one, the mouse button, is reported.
  // Frame 3 brought only releases, so it reads 0.
  EXPECT_EQ(record.frameKeys, (std::vector<int>{0, HGEK_LBUTTON, 0}));
  // The character beyond 16 bits, 0x1F600, arrives as a surrogate pair: less 0x10000 it is 0xF600,
  // whose upper bits 0x3D give 0xD83D and lower bits 0x200 give 0xDE00. The final 8 comes from the
  // Backspace key press, not from the text event.
  EXPECT_EQ(record.typed, (std::wstring{0xE9, 0xD83D, 0xDE00, 8}));
  EXPECT_EQ(record.lost, 1);
  EXPECT_EQ(record.gained, 1);
  EXPECT_EQ(record.framesUnfocused, 0);
}

// Digits, letters and function keys are expected in unbroken runs, so Z is HGEK_A + 25 and F12 is
// HGEK_F1 + 11. In the last row the symbol is no Latin letter, and scancode R gives HGEK_A + 17.
TEST_F(CSdlInputTest, VirtualKeyCodes) {
  const struct {
    SDL_Keycode sym;
    SDL_Scancode code;
    int vk;
  } cases[] = {
      {SDLK_UP, SDL_SCANCODE_UP, HGEK_UP},           {SDLK_RETURN, SDL_SCANCODE_RETURN, HGEK_ENTER},
      {SDLK_LALT, SDL_SCANCODE_LALT, HGEK_ALT},      {SDLK_7, SDL_SCANCODE_7, HGEK_0 + 7},
      {SDLK_z, SDL_SCANCODE_Z, HGEK_A + 25},         {SDLK_F12, SDL_SCANCODE_F12, HGEK_F1 + 11},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, 97},            {SDLK_SPACE, SDL_SCANCODE_SPACE, HGEK_SPACE},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, HGEK_ESCAPE}, {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
      {0x43A, SDL_SCANCODE_R, HGEK_A + 17}, // a Cyrillic layout: the key's place decides
  };
  for (const auto& c : cases) {
    SDL_Keysym key{};
    key.sym = c.sym;
    key.scancode = c.code;
    EXPECT_EQ(CSdlInput::VirtualKey(key), c.vk) << c.sym;
  }
}

} // namespace
