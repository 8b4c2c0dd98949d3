// The volume sliders of the options screen and of the in-game menu on the SDL engine with the built pack, dragged
// with real mouse events from the middle to each end and back: the knob follows the mouse, the music plays and
// the next sound starts at the volume shown, and the settings file keeps it.
#include "core/input/CGameProperties.h"
#include "engine/gui/LayoutElements.h"
#include "engine/screens/SettingsFile.h"
#include "engine/sound/CGameSound.h"
#include "tests/integration/ScriptedGame.h"

#include <SDL_mixer.h>

#include <fstream>
#include <set>

namespace {

using KW::THolder;

// A slider's knob runs over 216 pixels, centred 60 pixels right of its dialog's middle: the in-game menu stands in
// the screen's middle, the options in the middle of the main menu's map, 104 pixels further left.
constexpr int kTrackLength = 216;
constexpr int kInGameMiddle = 460, kOptionsMiddle = kInGameMiddle - 104;

// What a player can see and hear of one slider at one moment.
struct Reading {
  int knob;     // the knob's x
  int shown;    // the slider's value
  int inForce;  // the mixer's volume (0-128) of the music, or of a sound started now
  int saved;    // the value in the settings file written now
  bool operator==(const Reading&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  return out << "{knob " << r.knob << ", shown " << r.shown << ", in force " << r.inForce << ", saved " << r.saved
             << "}";
}

// The mixer's volume for a value of 0-100, rounded as the engine does.
int Mixer(int volume) { return (volume * MIX_MAX_VOLUME + 50) / 100; }

Reading Expected(int knob, int value) { return {knob, value, Mixer(value), value}; }

class VolumeSlidersTest : public scripted::ScriptedGame {
protected:
  struct Slider {
    const char* control;  // "music" or "volume"
    const char* variable; // "MusicVolume" or "SoundVolume"
    int middle, y;        // the middle of its track
    int head;             // its place in the settings file's head
    int Start() const { return middle - kTrackLength / 2; }
    int End() const { return middle + kTrackLength / 2; }
  };

  // Drags the slider's knob from the middle to the right end, the left end and back, a frame per 24 pixels, with
  // a reading at each stop; the mouse runs 40 pixels past each end.
  void DragEndToEnd(const Slider& slider) {
    Do([=] { PushMouse(SDL_MOUSEMOTION, slider.middle, slider.y); });
    Wait(3);
    Do([=] { PushMouse(SDL_MOUSEBUTTONDOWN, slider.middle, slider.y); });
    Wait(1);
    int x = slider.middle;
    for (int stop : {slider.End() + 40, slider.Start() - 40, slider.middle}) {
      while (x != stop) {
        x = stop > x ? std::min(stop, x + 24) : std::max(stop, x - 24);
        Do([=] { PushMouse(SDL_MOUSEMOTION, x, slider.y); });
      }
      Read(slider);
    }
    Do([=] { PushMouse(SDL_MOUSEBUTTONUP, slider.middle, slider.y); });
    Wait(2);
    Read(slider);
  }

  // Three frames: the last move is taken in, a sound is asked for, then its volume and everything else is read.
  void Read(const Slider& slider) {
    Wait(1);
    auto before = std::make_shared<std::set<int>>();
    Do([=] {
      *before = PlayingChannels();
      KW::HGENS::CGameSound::GetInstance()->Play("click_menu", -1); // looped, so it is still playing when read
    });
    Do([=, this] {
      Reading r{};
      r.knob = Knob(slider.control);
      r.shown = KW::GetGameProperties()->GetInt(slider.variable);
      r.inForce = std::string(slider.control) == "music" ? MusicVolume() : NewChannelVolume(*before);
      KW::HGENS::CGameSound::GetInstance()->StopByName("click_menu");
      manager->SaveSettings();
      r.saved = SavedHead(slider.head);
      readings.push_back(r);
    });
  }

  // The knob's x on the top screen's layout.
  int Knob(const char* control) {
    using namespace KW::HGENS;
    AnimationHandle slider = FindElement(manager->GetTopScreen()->GetRoot(), std::string("_item_") + control);
    AnimationHandle knob = FindElement(slider, "_cursor");
    return knob ? static_cast<int>(knob->GetPosition().x + 0.5f) : -1;
  }
  static std::set<int> PlayingChannels() {
    std::set<int> playing;
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
      if (Mix_Playing(i)) playing.insert(i);
    return playing;
  }
  static int NewChannelVolume(const std::set<int>& before) {
    for (int i : PlayingChannels())
      if (!before.count(i)) return Mix_Volume(i, -1);
    return -1;
  }
  // The music is the longest sound playing.
  static int MusicVolume() {
    int channel = -1;
    Uint32 longest = 0;
    for (int i : PlayingChannels()) {
      const Mix_Chunk* chunk = Mix_GetChunk(i);
      if (chunk && chunk->alen > longest) {
        longest = chunk->alen;
        channel = i;
      }
    }
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
  }
  int SavedHead(int index) const {
    std::ifstream in(KW::HGENS::GetSettingsPath("Setting"), std::ios::binary);
    unsigned char bytes[16] = {};
    in.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    if (!in) return -1;
    const unsigned char* b = bytes + 4 * index;
    return static_cast<int>((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]);
  }

  // At the start, at the right end, the left end and the middle, and after the release.
  static std::vector<Reading> EndToEndAndBack(const Slider& s) {
    return {Expected(s.middle, 50), Expected(s.End(), 100), Expected(s.Start(), 0), Expected(s.middle, 50),
            Expected(s.middle, 50)};
  }

  std::vector<Reading> readings;
};

TEST_F(VolumeSlidersTest, EachSliderOfTheOptionsAndTheInGameMenuFollowsTheMouseOverItsWholeTrack) {
  const Slider options[] = {{"music", "MusicVolume", kOptionsMiddle, 260, 1},
                            {"volume", "SoundVolume", kOptionsMiddle, 310, 0}};
  const Slider inGame[] = {{"music", "MusicVolume", kInGameMiddle, 330, 1},
                           {"volume", "SoundVolume", kInGameMiddle, 380, 0}};

  OpenMainMenu();
  Wait(60); // the menu's music has faded in
  ClickControl("options");
  WaitFor("options_screen");
  for (const Slider& s : options) {
    Read(s); // as it opens, the slider shows the volume in force
    DragEndToEnd(s);
  }
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  Wait(20);
  // The first level, its stage card and the tutorial's first explanation, then the in-game menu.
  ClickControl("play");
  WaitFor("stage_screen");
  Key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  WaitFor("hint_screen");
  ClickControl("ok");
  Wait(60); // the game's music has faded in
  Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  WaitFor("in_game_menu_screen");
  for (const Slider& s : inGame) {
    Read(s);
    DragEndToEnd(s);
  }
  Run();

  std::vector<Reading> expected;
  for (const auto* screen : {options, inGame})
    for (int i = 0; i < 2; ++i)
      for (const Reading& r : EndToEndAndBack(screen[i])) expected.push_back(r);
  EXPECT_EQ(readings, expected);
  ExpectCleanLog();
}

} // namespace
