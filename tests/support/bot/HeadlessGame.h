// The game's own application on the recording engine with the built pack: no window, no pixels, fixed frames of
// 16 ms, and input given as engine events, so the in-game screen sees what a player's mouse and keys give it.
#pragma once

#include "engine/screens/CGameManager.h"
#include "game/app/flow/CApplication.h"
#include "game/app/play/CGameProcessScreen.h"
#include "tests/support/bot/BotInput.h"
#include "tests/support/bot/PackFakeHGE.h"

#include <cstdint>
#include <string>
#include <vector>

class HeadlessGame : public BotInput {
public:
  static constexpr float kFrameMs = 16.f;

  // Starts the application of the game built in `gameDir` (build/game) with every texture loaded.
  explicit HeadlessGame(const std::string& gameDir);
  ~HeadlessGame() override;
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // False when the pack or the application did not start; `Error` says why.
  bool Started() const { return started; }
  const std::string& Error() const { return error; }
  // The pack holds "Binary\level_NN", or one was served in its place.
  bool HasLevel(int level) const;
  // A level file that the game reads in place of the pack's "Binary\level_NN".
  void ServeLevel(int level, const std::vector<std::uint8_t>& bytes);

  // A new player (every hint still to come) on that level: every screen goes, rand is seeded, the log is
  // emptied and the in-game screen opens as the stage map opens it. Null when it does not open.
  CGameProcessScreen* OpenLevel(int level, unsigned seed);
  // The in-game screen, when one is open.
  CGameProcessScreen* GameScreen();

  void MoveMouse(int x, int y) override;
  void Key(int key, bool down) override;
  // One frame of 16 ms through the shell's frame function; what the engine recorded is forgotten after it.
  void Frame() override;
  int FramesRun() const { return frames; }

  PackFakeHGE& Engine() { return hge; }
  KW::HGENS::CGameManager& Manager() { return *manager; }

private:
  PackFakeHGE hge;
  CApplication* application = nullptr; // owned by the shell once set
  KW::THolder<KW::HGENS::CGameManager> manager;
  bool started = false;
  std::string error;
  int frames = 0;
};
