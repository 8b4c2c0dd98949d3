// Keyboard and mouse events with Windows virtual-key codes.
#include "platform/sdl/CSdlInput.h"

namespace {
// Events kept for one frame at most; a flood beyond this is dropped rather than stored.
constexpr size_t kMaxQueued = 1024;

// Maps punctuation to the Windows OEM codes. Zero means that the symbol is not in the table, and
// VirtualKey then goes on to the key's position.
int OemKey(SDL_Keycode code) {
  switch (code) {
  case SDLK_SEMICOLON: return 186;
  case SDLK_EQUALS: return 187;
  case SDLK_COMMA: return 188;
  case SDLK_MINUS: return 189;
  case SDLK_PERIOD: return 190;
  case SDLK_SLASH: return 191;
  case SDLK_BACKQUOTE: return 192;
  case SDLK_LEFTBRACKET: return 219;
  case SDLK_BACKSLASH: return 220;
  case SDLK_RIGHTBRACKET: return 221;
  case SDLK_QUOTE: return 222;
  default: return 0;
  }
}

// Looks only at the physical position, whatever the layout. Left and right Shift, Ctrl and Alt
// each share one code, and zero marks a key that has none.
int ScancodeKey(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return HGEK_A + (code - SDL_SCANCODE_A);
  // SDL numbers the row 1 to 9 and then 0, so zero needs its own test. Key 3 gives HGEK_0 + 1 + 2.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return HGEK_0 + 1 + (code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return HGEK_0;
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return HGEK_F1 + (code - SDL_SCANCODE_F1);
  // The keypad is ordered the same way: keypad 5 gives 97 + 4 = 101, and keypad 0 is handled
  // below.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return 97 + (code - SDL_SCANCODE_KP_1);
  switch (code) {
  case SDL_SCANCODE_KP_0: return 96;
  case SDL_SCANCODE_KP_MULTIPLY: return 106;
  case SDL_SCANCODE_KP_PLUS: return 107;
  case SDL_SCANCODE_KP_MINUS: return 109;
  case SDL_SCANCODE_KP_PERIOD: return 110;
  case SDL_SCANCODE_KP_DIVIDE: return 111;
  case SDL_SCANCODE_KP_ENTER: return HGEK_ENTER;
  case SDL_SCANCODE_RETURN: return HGEK_ENTER;
  case SDL_SCANCODE_ESCAPE: return HGEK_ESCAPE;
  case SDL_SCANCODE_BACKSPACE: return HGEK_BACKSPACE;
  case SDL_SCANCODE_TAB: return HGEK_TAB;
  case SDL_SCANCODE_SPACE: return HGEK_SPACE;
  case SDL_SCANCODE_LSHIFT:
  case SDL_SCANCODE_RSHIFT: return HGEK_SHIFT;
  case SDL_SCANCODE_LCTRL:
  case SDL_SCANCODE_RCTRL: return HGEK_CTRL;
  case SDL_SCANCODE_LALT:
  case SDL_SCANCODE_RALT: return HGEK_ALT;
  case SDL_SCANCODE_LGUI: return 91;
  case SDL_SCANCODE_RGUI: return 92;
  case SDL_SCANCODE_APPLICATION: return 93;
  case SDL_SCANCODE_PAUSE: return HGEK_PAUSE;
  case SDL_SCANCODE_CAPSLOCK: return 20;
  case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
  case SDL_SCANCODE_SCROLLLOCK: return 145;
  case SDL_SCANCODE_PRINTSCREEN: return 44;
  case SDL_SCANCODE_PAGEUP: return HGEK_PGUP;
  case SDL_SCANCODE_PAGEDOWN: return HGEK_PGDN;
  case SDL_SCANCODE_END: return HGEK_END;
  case SDL_SCANCODE_HOME: return HGEK_HOME;
  case SDL_SCANCODE_LEFT: return HGEK_LEFT;
  case SDL_SCANCODE_UP: return HGEK_UP;
  case SDL_SCANCODE_RIGHT: return HGEK_RIGHT;
  case SDL_SCANCODE_DOWN: return HGEK_DOWN;
  case SDL_SCANCODE_INSERT: return HGEK_INSERT;
  case SDL_SCANCODE_DELETE: return HGEK_DELETE;
  default: return 0;
  }
}
} // namespace

// Tries the layout symbol first, then the position. On a French layout the unshifted 1 key yields
// an ampersand, which matches no symbol test, so its position makes it HGEK_0 + 1.
int CSdlInput::VirtualKey(const SDL_Keysym& key) {
  // Letters, digits and punctuation follow the keyboard layout, as Windows codes do; keys whose layout
  // symbol is no Latin character fall back to their position.
  const SDL_Keycode code = key.sym;
  if (code >= SDLK_a && code <= SDLK_z) return HGEK_A + (code - SDLK_a);
  // The scancode bound keeps keypad keys out, so they reach ScancodeKey and get their own codes,
  // 96 to 105, instead of those of the digit row.
  if (code >= SDLK_0 && code <= SDLK_9 && key.scancode < SDL_SCANCODE_KP_DIVIDE) return HGEK_0 + (code - SDLK_0);
  if (const int oem = OemKey(code)) return oem;
  return ScancodeKey(key.scancode);
}

// Other buttons give zero, and HandleEvent then ignores them.
int CSdlInput::ButtonKey(Uint8 button) {
  switch (button) {
  case SDL_BUTTON_LEFT: return HGEK_LBUTTON;
  case SDL_BUTTON_RIGHT: return HGEK_RBUTTON;
  case SDL_BUTTON_MIDDLE: return HGEK_MBUTTON;
  default: return 0;
  }
}

int CSdlInput::Flags(Uint16 mod) {
  int flags = 0;
  if (mod & KMOD_SHIFT) flags |= HGEINP_SHIFT;
  if (mod & KMOD_CTRL) flags |= HGEINP_CTRL;
  if (mod & KMOD_ALT) flags |= HGEINP_ALT;
  return flags;
}

// Stamps the event with the stored mouse position, so callers must update mouseX and mouseY before
// pushing.
void CSdlInput::Push(int type, int key, int flags, int wheel) {
  if (queue.size() >= kMaxQueued) return;
  hgeInputEvent event;
  event.type = type;
  event.key = key;
  event.flags = flags;
  event.wheel = wheel;
  event.x = mouseX;
  event.y = mouseY;
  queue.push_back(event);
}

void CSdlInput::Type(wchar_t unit) const {
  if (charFunc) charFunc(unit);
}

// Delivers the text as UTF-16 units, so a character beyond 0xFFFF arrives as two calls, high
// surrogate first. Text that fails to convert is dropped.
void CSdlInput::TypeText(const char* utf8) const {
  const size_t length = SDL_strlen(utf8);
  // The extra byte converts the terminator too, giving the zero unit that ends the loop below.
  // Naming the byte order avoids a byte order mark.
  char* utf16 = SDL_iconv_string("UTF-16LE", "UTF-8", utf8, length + 1);
  if (!utf16) return;
  for (const char* p = utf16;; p += 2) {
    // Joins the low byte and the high byte: E9 00 becomes 0x00E9. The unsigned casts stop a byte
    // such as E9 from being extended as a negative number.
    const auto unit = static_cast<wchar_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
    if (unit == 0) break;
    Type(unit);
  }
  SDL_free(utf16);
}

void CSdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP: {
    const int key = VirtualKey(event.key.keysym);
    if (key == 0) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Recorded apart from the queue, so the held state stays right even when a full queue drops
    // the event.
    held[static_cast<size_t>(key)] = down;
    int flags = Flags(event.key.keysym.mod);
    if (down && event.key.repeat) flags |= HGEINP_REPEAT;
    Push(down ? INPUT_KEYDOWN : INPUT_KEYUP, key, flags);
    if (!down) return;
    // The latest press in the frame wins, and automatic repeats count as presses.
    frameKey = key;
    // These keys type a character too, as on Windows; SDL sends no text for them.
    if (key == HGEK_BACKSPACE || key == HGEK_ENTER || key == HGEK_ESCAPE) Type(static_cast<wchar_t>(key));
    return;
  }
  case SDL_TEXTINPUT: TypeText(event.text.text); return;
  case SDL_MOUSEMOTION:
    mouseX = static_cast<float>(event.motion.x);
    mouseY = static_cast<float>(event.motion.y);
    // Motion events carry no modifier state, so it is asked from SDL.
    Push(INPUT_MOUSEMOVE, 0, Flags(SDL_GetModState()));
    return;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP: {
    const int key = ButtonKey(event.button.button);
    if (key == 0) return;
    mouseX = static_cast<float>(event.button.x);
    mouseY = static_cast<float>(event.button.y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    held[static_cast<size_t>(key)] = down;
    if (down) frameKey = key;
    Push(down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP, key, Flags(SDL_GetModState()));
    return;
  }
  case SDL_MOUSEWHEEL:
    // Purely horizontal scrolling has y = 0 and produces no event.
    if (event.wheel.y != 0) Push(INPUT_MOUSEWHEEL, 0, Flags(SDL_GetModState()), event.wheel.y);
    return;
  default: return;
  }
}

// Clears what belongs to one frame. Held keys stay, since they last until their release.
void CSdlInput::EndFrame() {
  queue.clear();
  frameKey = 0;
}

void CSdlInput::ReleaseAll() {
  // Keys let go while another window has the focus send us nothing: they are let go here, with their
  // events, so whoever counts downs and ups stays balanced.
  for (size_t key = 1; key < held.size(); ++key) {
    if (!held[key]) continue;
    held[key] = false;
    const bool button = key == HGEK_LBUTTON || key == HGEK_RBUTTON || key == HGEK_MBUTTON;
    // Buttons and keys have different release events, so the code decides which one is sent. No
    // modifiers are reported.
    Push(button ? INPUT_MBUTTONUP : INPUT_KEYUP, static_cast<int>(key), 0);
  }
}

// Events come out in the order they arrived. A null pointer still removes the front event, which
// discards it.
bool CSdlInput::GetEvent(hgeInputEvent* event) {
  if (queue.empty()) return false;
  if (event) *event = queue.front();
  queue.pop_front();
  return true;
}
