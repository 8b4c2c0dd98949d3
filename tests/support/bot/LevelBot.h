// A player for tests: plays the level of the open in-game screen to its end through the mouse and keys, as a
// new player would: it sends the stage card and every hint away with their "ok", makes the tutorial's forced
// moves, otherwise takes the greedy move (BotMoveChooser), turns a whirlwind when no move is left, and reports.
#pragma once

#include "tests/support/bot/BotInput.h"
#include "tests/support/bot/BotMove.h"

#include <string>

class CGameProcessScreen;
class CGameField;

struct BotResult {
  // Playing: stopped at the move bound, the board waiting for the next move.
  enum class Outcome { Won, Lost, GaveUp, Playing };
  Outcome outcome = Outcome::GaveUp;
  int moves = 0; // the board's accepted swaps
  int whirlwinds = 0; // whirlwind turns made
  int score = 0; // the level's score when it ended
  int frames = 0; // frames played
  std::string reason; // why the bot gave up
  bool Won() const { return outcome == Outcome::Won; }
};

class LevelBot {
public:
  // Frames before the bot gives a level up: 16 minutes of play.
  static constexpr int kFrameBound = 60000;
  // Frames a turn may take before it counts as one that never ends: 48 seconds.
  static constexpr int kTurnFrameBound = 3000;

  explicit LevelBot(BotInput& input) : input(input) {}

  // Plays until the in-game screen decides the level (won, or no more moves: lost), or gives up after
  // `frameBound` frames, a turn that does not end, a move the board keeps refusing, or no way on. With a
  // `moveBound`, it also stops once the board has that many moves and waits for the next, hints read.
  BotResult Play(int frameBound = kFrameBound, int moveBound = -1);

private:
  void Wait(int count);
  void Click(int x, int y, int key);
  void ClickCell(const CellPoint& cell);
  // One gesture on the board while it waits for a move; false with `result.reason` set when the bot is stuck.
  bool PlayMove(CGameField& field);

  BotInput& input;
  BotResult result;
  BotMove lastMove;
  int lastMoves = -1;
  int refused = 0;
  int framesWithoutMove = 0;
};
