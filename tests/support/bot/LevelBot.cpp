// The level bot's play: screens over the game, the board's moves, the whirlwind, and when to stop.
#include "tests/support/bot/LevelBot.h"

#include "engine/gui/CBaseControl.h"
#include "engine/screens/CGameManager.h"
#include "game/app/common/ScreenNames.h"
#include "game/app/play/CGameProcessScreen.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/goals/CBaseGameStrategy.h"
#include "game/field/states/CBaseGameFieldState.h"
#include "platform/HGE.h"
#include "tests/support/bot/BotMoveChooser.h"

#include <string>

using KW::THolder;

namespace {

// The whirlwind meter the player clicks to aim a whirlwind.
constexpr int kWhirlwindX = 63, kWhirlwindY = 491;
// A board that waits with no move for this long will not end by itself.
constexpr int kIdleWithoutMoveBound = 600;
constexpr int kRefusalBound = 3;

// Appended piece by piece: GCC 12 at -O3 takes "(" + std::string&& for an overlapping copy.
std::string CellText(const CellPoint& p) {
  std::string text = "(";
  text += std::to_string(p.x);
  text += ", ";
  text += std::to_string(p.y);
  text += ')';
  return text;
}

} // namespace

void LevelBot::Wait(int count) {
  for (int i = 0; i < count; ++i) {
    input.Frame();
    ++result.frames;
  }
}

void LevelBot::Click(int x, int y, int key) {
  input.MoveMouse(x, y);
  Wait(1);
  input.Key(key, true);
  Wait(1);
  input.Key(key, false);
  Wait(1);
}

void LevelBot::ClickCell(const CellPoint& cell) {
  const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(cell);
  Click(static_cast<int>(p.x), static_cast<int>(p.y), HGEK_LBUTTON);
}

BotResult LevelBot::Play(int frameBound) {
  result = BotResult();
  lastMoves = -1;
  refused = 0;
  framesWithoutMove = 0;
  int turnFrames = 0;
  const THolder<KW::HGENS::CGameManager> manager = KW::HGENS::CGameManager::GetInstance();
  while (result.frames < frameBound) {
    auto* game = dynamic_cast<CGameProcessScreen*>(manager->FindScreen(kGameProcessScreen).Get());
    const THolder<KW::IScreen> top = manager->GetTopScreen();
    if (!game || !top) {
      result.reason = "the in-game screen is gone";
      return result;
    }
    CGameField& field = game->GetField();
    result.moves = field.movesMade;
    if (const THolder<CBaseGameStrategy> goal = field.GetStrategy()) result.score = goal->levelScore;
    if (!game->GetOutcome().empty()) {
      result.outcome = game->GetOutcome() == "no_more_moves" ? BotResult::Outcome::Lost : BotResult::Outcome::Won;
      return result;
    }
    if (top.Get() != game) {
      // The stage card, an explanation or a picture over the game: its "ok" sends it away.
      const THolder<KW::HGENS::CBaseControl> ok = top->FindControl("ok");
      if (ok && ok->IsVisible() && ok->IsEnabled() && ok->GetRect() != KW::CRect{}) {
        const KW::CRect& r = ok->GetRect();
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2, HGEK_LBUTTON);
      }
      Wait(1);
      continue;
    }
    const THolder<CBaseGameFieldState> state = field.GetState();
    const int id = state ? state->GetId() : -1;
    if (id == STATE_BEFORE_WHIRLWIND) {
      const CellPoint centre = BotMoveChooser::WhirlwindCentre(field);
      if (centre.x < 0) {
        Click(kWhirlwindX, kWhirlwindY, HGEK_RBUTTON);
        continue;
      }
      const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(centre);
      // The ring gathers under the cursor first; the click then turns it.
      input.MoveMouse(static_cast<int>(p.x), static_cast<int>(p.y));
      Wait(1);
      Click(static_cast<int>(p.x), static_cast<int>(p.y), HGEK_LBUTTON);
      ++result.whirlwinds;
      continue;
    }
    if (id != STATE_IDLE || !field.inputAllowed) {
      if (++turnFrames > kTurnFrameBound) {
        result.reason = "the turn does not end (board state " + std::to_string(id) + ")";
        return result;
      }
      Wait(1);
      continue;
    }
    turnFrames = 0;
    if (!PlayMove(field)) return result;
  }
  result.reason = "no end after " + std::to_string(frameBound) + " frames";
  return result;
}

bool LevelBot::PlayMove(CGameField& field) {
  if (field.selection.size() == 1) {
    // A chip left selected (a click that did not reach its neighbour): the right button lets it go.
    Click(kWhirlwindX, kWhirlwindY, HGEK_RBUTTON);
    return true;
  }
  if (field.selection.size() == 2) {
    Wait(1);
    return true;
  }
  IFieldHints* hints = field.GetHints();
  const bool forced = hints && hints->GetForcedCells().size() == 2;
  std::optional<BotMove> move;
  if (forced) {
    move = BotMove{hints->GetForcedCells()[0], hints->GetForcedCells()[1]};
  } else {
    move = BotMoveChooser::Best(field);
  }
  if (move) {
    // A refused swap leaves the board as it was: the same move again, with no move counted.
    const bool again = lastMoves == field.movesMade && move->a == lastMove.a && move->b == lastMove.b;
    refused = again ? refused + 1 : 0;
    if (refused >= kRefusalBound) {
      result.reason = "the board refuses the " + std::string(forced ? "forced " : "") + "swap of " +
                      CellText(move->a) + " and " + CellText(move->b);
      return false;
    }
    lastMove = *move;
    lastMoves = field.movesMade;
    framesWithoutMove = 0;
    ClickCell(move->a);
    ClickCell(move->b);
    return true;
  }
  if (field.whirlwindCharge >= 10 && !forced) {
    Click(kWhirlwindX, kWhirlwindY, HGEK_LBUTTON);
    return true;
  }
  // No move and no whirlwind: the in-game screen is about to find no more moves.
  if (++framesWithoutMove > kIdleWithoutMoveBound) {
    result.reason = "no move is left and the level does not end";
    return false;
  }
  Wait(1);
  return true;
}
