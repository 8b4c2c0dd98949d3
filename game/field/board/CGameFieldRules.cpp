// The board's rules: the line test, combos and the combo meter, substrates of removed chips, ice, bonus blasts
// and the ways a chip leaves the board outside an explosion.
#include "game/field/board/CGameField.h"

#include "core/animation/IAnimationDataSource.h"
#include "core/input/CGameProperties.h"
#include "game/field/chips/CLetterChip.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/goals/CBaseGameStrategy.h"

#include <cmath>
#include <cstdlib>

namespace {

CFieldContext& Context() { return CFieldContext::Instance(); }

int GameInt(const char* name) { return KW::CGameProperties::GetInstance()->GetInt(name); }

// Prices in combo points. ShootComboMeter tries the gold price first, so 11 points buy one gold
// shot and then one silver one (11 - 8 = 3, 3 - 3 = 0).
constexpr int kSilverShotCost = 3;
constexpr int kGoldShotCost = 8;
constexpr int kMaxShots = 3;
// Turns degrees into radians: the random turns below are drawn in degrees, and multiplied by this
// before SetRotationLine gets them.
constexpr float kPiDegrees = 3.1415927f / 180.f;

// A random turn of 90-189 degrees, to the left or the right by a coin.
float RandomTurn() {
  if (std::rand() % 2 == 0) return -static_cast<float>(std::rand() % 100 + 90);
  return static_cast<float>(std::rand() % 100 + 90);
}

} // namespace

// ---- Lines -------------------------------------------------------------------------------------------------------

int CGameField::CountSameColour(const CellPoint& cell, int direction, int colour) {
  // Steps away from the cell first, so the starting cell itself is not counted. The recursion
  // stops at the first neighbour without a chip, which is also what ends it at the board's edge.
  const CellPoint next = GetNeighbour(direction, cell);
  const CChipHolder chip = GetChipAt(next);
  // Chips that are exploding or frozen solid break a run even when their colour fits.
  if (!chip || !chip->IsMatchable() || chip->IsExploding() || chip->GetType() != colour) return 0;
  return 1 + CountSameColour(next, direction, colour);
}

// The cell counts as one chip of the given colour whatever it holds now, so a chip can be tried
// there before it is placed. Two matches on one side (2 + 0 + 1) or one on both sides (1 + 1 + 1)
// give 3 and make a line.
bool CGameField::FormsLine(int colour, const CellPoint& cell) {
  // The three axes of the hexagonal grid, as pairs of opposite directions. The two halves of a
  // pair must stay opposite, or the sum would join chips that are not in one line.
  static constexpr int axes[3][2] = {{DIR_LEFT, DIR_RIGHT}, {DIR_UP_LEFT, DIR_DOWN_RIGHT}, {DIR_UP_RIGHT, DIR_DOWN_LEFT}};
  for (const auto& axis : axes)
    if (CountSameColour(cell, axis[0], colour) + CountSameColour(cell, axis[1], colour) + 1 > 2) return true;
  return false;
}

// ---- Combos ------------------------------------------------------------------------------------------------------

void CGameField::RegisterCombo(const std::vector<CellPoint>& run) {
  // The count can start below zero: from -1 the first run brings it to 0 and is not reported, the
  // second makes it 1 and is the first combo the goal hears of.
  ++combosThisMove;
  // The combo is reported at the middle of the run, rounded down: ends (2,1) and (2,4) give (2,2).
  // An empty run still counts but has no place to report.
  if (combosThisMove > 0 && strategy && !run.empty())
    strategy->OnCombo(CellPoint{(run.front().x + run.back().x) / 2, (run.front().y + run.back().y) / 2});
}

// Moves the finished move's combos into the pending ones and clears them, so a second call adds
// nothing. A count of zero or below is left alone. The points stay pending until ShootComboMeter
// takes them.
void CGameField::UpdateComboMeter() {
  if (combosThisMove > 0) {
    combosPending += combosThisMove;
    combosThisMove = 0;
  }
  ShowComboMeter();
  // The eye opens once the points reach the price of a silver shot. The flag keeps the opening
  // animation from starting again while it is open.
  if (!comboEyeOpen && comboMeter + combosPending >= 3) {
    if (comboEye) comboEye->Play("_open", 1, false);
    comboEyeOpen = true;
  }
}

// Pending points show in the bar before they are shot. The cap at 1 is needed because the sum can
// pass the maximum; comboMeter alone is cut back in ShootComboMeter.
void CGameField::ShowComboMeter() {
  comboBarValue = std::min(static_cast<float>(comboMeter + combosPending) / kComboMeterMax, 1.f);
}

// Looks at the banked points alone, not at the pending ones, so the window changes after a shot
// has banked them: 7 points still use the silver time, 8 the gold one.
void CGameField::UpdateComboTimeOut() {
  comboWindow = static_cast<float>(GameInt(comboMeter < kGoldShotCost ? "SilverTimeOut" : "GoldTimeOut"));
}

// Banks the pending points and spends a copy of the total on shots that turn plain cells silver or
// gold. The meter itself is not lowered by the shots: with 4 banked and 7 pending it becomes 11,
// fires one gold and one silver shot, and stays at 11 unless the cap below cuts it.
void CGameField::ShootComboMeter() {
  if (combosPending != 0) {
    // When the hint takes its turn here nothing has been changed yet, so the pending points are
    // kept for a later call.
    if (combosPending + comboMeter > 3 && hints && hints->ShowComboHint()) return;
    comboMeter += combosPending;
    combosPending = 0;
    int points = comboMeter;
    std::vector<CellPoint> candidates;
    for (int r = 0; r < GetRowCount(); ++r)
      for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
        const KW::THolder<CCell>& cell = grid[r][c];
        // Cells that are already silver or gold are left out, as are blocked ones, so a shot is
        // not spent on a cell that has its prize.
        if (cell && (cell->GetSubstrate() == SUBSTRATE_MARBLE || cell->GetSubstrate() == SUBSTRATE_STONE) &&
            cell->GetBlock() == BLOCK_NONE)
          candidates.push_back({r, c});
      }
    if (comboEyeOpen) {
      if (comboEye) comboEye->Play("_close", 1, false);
      comboEyeOpen = false;
    }
    const KW::TPoint<float> meter(454.f, 44.f);
    // The loop ends when the points no longer pay for a silver shot, the candidates run out or
    // three shots are fired. Points left over at that moment buy nothing in this call.
    for (int shots = 0; points >= kSilverShotCost && !candidates.empty() && shots < kMaxShots; ++shots) {
      int kind = SUBSTRATE_SILVER;
      if (points >= kGoldShotCost) {
        points -= kGoldShotCost;
        kind = SUBSTRATE_GOLD;
        if (strategy) ++strategy->goldShots;
      } else {
        points -= kSilverShotCost;
        if (strategy) ++strategy->silverShots;
      }
      const std::size_t pick = static_cast<std::size_t>(std::rand()) % candidates.size();
      const CellPoint target = candidates[pick];
      // A picked cell leaves the list, so two shots of one volley cannot land on the same target.
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
      // The cell has its new kind for the rules from this moment, while RefreshSubstrate is called
      // when the shot lands, in OnComboShotArrived.
      GetCellAt(target)->SetSubstrate(kind, false);
      KW::CAnimationHandle shot = Context().CreateEffect("screen_game.shot_combometr", meter);
      CFlyObjectHolder fly = CFlyObject::Create();
      fly->startDelay = 0.08f;
      // The flight takes 70% of the effect's length, so an effect of 1000 flies for 700. Without
      // an effect the duration is zero and the curve is still queued, because its end is what
      // refreshes the cell.
      fly->SetDuration(shot ? 0.7f * shot->GetEnd() : 0.f);
      fly->SetLineMove(meter, geometry->CellToPoint(target));
      fly->AddAnimation(shot);
      // Carries the target to OnComboShotArrived, which receives nothing but the fly object.
      fly->cell = target;
      fly->onFinished += KW::CreateDelegate(this, &CGameField::OnComboShotArrived);
      flyObjects.push_back(fly);
      Context().PlaySound("combometr_shoot");
    }
  }
  // Runs even when nothing was pending, so the banked points leave here within the maximum on that
  // path too.
  comboMeter = std::min(comboMeter, kComboMeterMax);
}

void CGameField::OnComboShotArrived(CFlyObjectHolder fly) {
  if (const KW::THolder<CCell> cell = GetCellAt(fly->cell)) cell->RefreshSubstrate();
  fly->RemoveAnimations(false);
}

// ---- Substrates and removed chips --------------------------------------------------------------------------------

void CGameField::CountCellHit(const CellPoint& p, float delay) {
  // Tells the goal what a hit on this cell is worth, from its substrate and its chip. It has to
  // run while the chip is still in the cell; after SetChip with an empty holder the second half
  // would count nothing.
  const KW::THolder<CCell> cell = GetCellAt(p);
  if (!cell || !strategy) return;
  // Gold and silver are reported before CollectSubstrate, which turns the cell into marble. A
  // second hit on the same cell therefore counts as marble. Stone is counted but not changed here.
  switch (cell->GetSubstrate()) {
  case SUBSTRATE_MARBLE: strategy->OnChipFromMarble(p); break;
  case SUBSTRATE_GOLD:
    strategy->OnChipFromGold(p);
    CollectSubstrate(p, SUBSTRATE_GOLD, delay);
    break;
  case SUBSTRATE_SILVER:
    strategy->OnChipFromSilver(p);
    CollectSubstrate(p, SUBSTRATE_SILVER, delay);
    break;
  case SUBSTRATE_STONE: ++strategy->stonesBroken; break;
  default: break;
  }
  const CChipHolder chip = cell->GetChip();
  if (!chip) return;
  // These tests are independent: an iced negative chip raises both counters.
  if (chip->IsIced()) ++strategy->frozenDestroyed;
  if (chip->GetType() == CHIP_NEGATIVE) ++strategy->negativesDestroyed;
  // HitChipBySegment lowers this counter itself, so a chip that goes that way must not be passed
  // through here as well.
  if (chip->GetType() == CHIP_MAGIC) --strategy->artefactsInPlay;
}

// Throws the substrate's picture off the cell like a coin: up and sideways, slowing under a
// constant downward pull. The cell turns to marble at once, without waiting for the delay or the
// flight.
void CGameField::CollectSubstrate(const CellPoint& p, int kind, float delay) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  if (!cell) return;
  Context().PlaySound("take_silver", 1, delay);
  const KW::TPoint<float> start = geometry->CellToPoint(p);
  const float duration = 2000.f;
  float vx = 0.f, angle = 0.f;
  // One coin toss picks both signs, so a piece flying left also turns the negative way. The
  // sideways speed is 0.05 to 0.0995 and the turn 90 to 189 degrees.
  if (std::rand() % 2 == 0) {
    vx = -static_cast<float>(std::rand() % 100 + 100) / 2000.f;
    angle = -static_cast<float>(std::rand() % 100 + 90);
  } else {
    vx = static_cast<float>(std::rand() % 100 + 100) / 2000.f;
    angle = static_cast<float>(std::rand() % 100 + 90);
  }
  // Negative is upwards: the start speed is -0.25 to -0.4995 and the pull 0.0005 to 0.0009 the
  // other way.
  const float vy = -static_cast<float>(std::rand() % 500 + 500) / 2000.f;
  const float ay = static_cast<float>(std::rand() % 5 + 5) / 10000.f;
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(duration);
  fly->SetFreeFall2(start, KW::TPoint<float>(vx, vy), KW::TPoint<float>(0.f, ay));
  fly->SetRotationLine(0.f, angle * kPiDegrees);
  // The time at which the upward speed is used up, and the turning point for scale and opacity.
  // With vy = -0.4 and ay = 0.0008 it is 500. For the ranges above it stays below 1000, well
  // inside the flight of 2000.
  const float top = -vy / ay;
  fly->SetScaleCoin(top, KW::TPoint<float>(1.3f, 1.3f));
  fly->SetOpaqueCoin(top);
  KW::THolder<KW::IScene> scene = GetScene();
  KW::CAnimationHandle effect =
      scene ? scene->CreateAnimation(kind == SUBSTRATE_GOLD ? "substrate.podkladka_gold_fly" : "substrate.podkladka_silver_fly")
            : KW::CAnimationHandle();
  if (effect) {
    effect->Play("all", 1, true);
    effect->SetDelay(delay, true);
  }
  fly->AddAnimation(effect);
  fly->onFinished += KW::CreateDelegate(this, &CGameField::OnFlyObjectDone);
  fly->Update(0.f);
  fly->startDelay = delay;
  flyObjects.push_back(fly);
  cell->SetSubstrate(SUBSTRATE_MARBLE, true);
}

void CGameField::OnFlyObjectDone(CFlyObjectHolder fly) { fly->RemoveAnimations(true); }

// ---- Ice ---------------------------------------------------------------------------------------------------------

bool CGameField::IsFreezableChip(CGameField& board, const CellPoint& p, CBaseChip& chip) {
  // Ice takes hold on a bare chip in a cell without flags. A chained, burning or already iced chip
  // has decorations and is refused.
  const KW::THolder<CCell> cell = board.GetCellAt(p);
  return chip.GetDecorations() == 0 && cell && cell->GetFlags() == 0;
}

// Ice at levels 0 to 2 can still grow; level 3 is frozen solid.
bool CGameField::IsPartlyFrozenChip(CGameField&, const CellPoint&, CBaseChip& chip) {
  return chip.IsIced() && chip.GetDecorationLevel(DECOR_ICE) < 3;
}

bool CGameField::IsFrozenChip(CGameField&, const CellPoint&, CBaseChip& chip) { return chip.IsIced(); }

// The set drops duplicates, so a chip reached from several neighbours is handled once.
void CGameField::CollectNeighbours(const CellPoint& point, CellPointSet& set, const ChipPredicate& predicate) {
  for (int direction : kNeighbourOrder) {
    const CellPoint n = GetNeighbour(direction, point);
    const CChipHolder chip = GetChipAt(n);
    if (chip && predicate(*this, n, *chip)) set.insert(n);
  }
}

void CGameField::CollectFrozenNeighbours(const CellPoint& point, CellPointSet& set, const CellPointSet& visited) {
  CollectNeighbours(point, set, [&visited](CGameField&, const CellPoint& n, CBaseChip& chip) {
    // Leaving out the visited cells is what lets SpreadIceFrom come to an end; otherwise two solid
    // neighbours would keep finding each other.
    return !visited.count(n) && chip.IsIced() && chip.GetDecorationLevel(DECOR_ICE) == 3;
  });
}

// The start set is taken by value because it grows here, while the two result sets gather cells
// across all calls made by SpreadIce.
void CGameField::SpreadIceFrom(CellPointSet set, CellPointSet& toFreeze, CellPointSet& toThicken) {
  // Grows the cluster through the chips frozen solid until no new one joins.
  for (;;) {
    // New cells are gathered apart and merged after the pass, so the set is not changed while it
    // is walked. Each further round needs at least one unseen cell, which bounds the loop by the
    // board's size.
    CellPointSet newSet;
    for (const CellPoint& p : set) {
      CollectNeighbours(p, toFreeze, &CGameField::IsFreezableChip);
      CollectNeighbours(p, toThicken, &CGameField::IsPartlyFrozenChip);
      CollectFrozenNeighbours(p, newSet, set);
    }
    if (newSet.empty()) return;
    set.insert(newSet.begin(), newSet.end());
  }
}

// Finds all cells the ice will reach before changing any, so ice laid in this call does not spread
// again in the same call. Several sources in one cluster find the same chips, but the sets hold
// them once and a chip gains a single level.
bool CGameField::SpreadIce() {
  if (Context().icedCells == 0) return false;
  CellPointSet toFreeze, toThicken;
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
      const KW::THolder<CCell>& cell = grid[r][c];
      if (!cell || !cell->HasIce()) continue;
      const CChipHolder chip = cell->GetChip();
      // Ice on a chained chip does not spread from its own cell.
      if (chip && chip->IsChained()) continue;
      SpreadIceFrom({CellPoint{r, c}}, toFreeze, toThicken);
    }
  for (const CellPoint& p : toThicken) RaiseIceAt(p);
  for (const CellPoint& p : toFreeze) FreezeChipAt(p);
  if (toFreeze.empty() && toThicken.empty()) return false;
  Context().PlaySound("item_freez");
  return true;
}

void CGameField::FreezeChipAt(const CellPoint& p) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  const CChipHolder chip = GetChipAt(p);
  if (!cell || !chip || cell->HasIce()) return;
  // SetDecorations leaves the ice at level 0 and hidden; ThickenIce then raises it to level 1 and
  // shows it. Both calls are needed, in this order.
  chip->SetDecorations(DECOR_ICE);
  chip->ThickenIce();
}

void CGameField::RaiseIceAt(const CellPoint& p) {
  if (const CChipHolder chip = GetChipAt(p)) chip->ThickenIce();
}

// ---- Bonus blasts ------------------------------------------------------------------------------------------------

void CGameField::PlayBonusBlast(const CellPoint& from, const CellPoint& to, int bonusType) {
  static const char* const effects[4] = {"bonus.bonus_hex_blast", "bonus.bonus_one_line_blast",
                                         "bonus.bonus_x_line_blast", "bonus.bonus_three_line_blast"};
  // The table is indexed by bonusType - 1, so its order must follow the bonus constants from
  // BONUS_HEX to BONUS_THREE_LINES.
  if (bonusType < BONUS_HEX || bonusType > BONUS_THREE_LINES) return;
  // Length of the blast in cells: the difference in rows, or in columns when the row is the same.
  // From (2,3) to (5,4) it is 3, from (4,1) to (4,6) it is 5.
  const int distance = from.x != to.x ? std::abs(from.x - to.x) : std::abs(from.y - to.y);
  KW::CAnimationHandle effect = Context().CreateAnimation(effects[bonusType - 1]);
  if (!effect) return;
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->startDelay = cascadeLevel == 1 ? 100.f : 1.f;
  // Time grows with distance, plus a fixed 50: 3 cells at a setting of 40 take 170.
  fly->SetDuration(static_cast<float>(distance * GameInt("BonusExplodeChipTimeOut") + 50));
  effect->Play("all", 0, false);
  fly->AddAnimation(effect);
  fly->SetLineMove(geometry->CellToPoint(from), geometry->CellToPoint(to));
  fly->ClearAnimationsWhenFinished();
  flyObjects.push_back(fly);
  fly->Update(0.f);
}

// ---- Chips leaving the board -------------------------------------------------------------------------------------

void CGameField::CollectLetter(const CellPoint& p, int k) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
  // A cell without a letter chip is left as it is, so callers need not test the outcome. The raw
  // pointer stays valid below because the local holder keeps the chip alive after the cell is
  // emptied.
  CLetterChip* letter = chip ? dynamic_cast<CLetterChip*>(chip.Get()) : nullptr;
  if (!letter) return;
  if (strategy) strategy->OnLetterTaken(letter->letterIndex, letter->letter, p);
  float delay = 0.f;
  // A letter taken by a bonus waits k fifths of the block's explosion: with a part 500 long and k
  // = 2 the delay is 200. If the animation data cannot be found the letter leaves at once.
  if (k != 0)
    if (KW::IAnimationDataSource* source = KW::GetAnimationDataSource())
      if (KW::THolder<KW::IAnimationData> data = source->GetAnimationData("block", "block_bonus_explode"))
        if (KW::THolder<KW::INamedPart> part = data->FindNamedPart("all"))
          delay = static_cast<float>(k) * (part->GetEnd() - part->GetStart()) / 5.f;
  // The picture is taken over before ReleaseSprite empties the chip's own handle. The chip's
  // destructor then has no main picture to clear, and the letter can fly on after the chip is
  // gone.
  KW::CAnimationHandle picture = chip->GetAnimation();
  chip->ReleaseSprite();
  if (picture) picture->SetLayer(14603);
  const KW::TPoint<float> start = geometry->CellToPoint(p);
  // Without a word scroll the letter ends where it began.
  const KW::TPoint<float> end = wordScroll ? wordScroll->GetLetterCenter(letter->letterIndex) : start;
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(2000.f);
  fly->SetFreeFall(start, end, KW::TPoint<float>(0.f, static_cast<float>(std::rand() % 2 + 5) / 10000.f));
  fly->SetRotationLine(0.f, RandomTurn() * kPiDegrees);
  fly->AddAnimation(picture);
  // Not a board cell here: both fields hold the letter's index, and OnLetterArrived reads x.
  fly->cell = CellPoint{letter->letterIndex, letter->letterIndex};
  fly->startDelay = delay;
  fly->onFinished += KW::CreateDelegate(this, &CGameField::OnLetterArrived);
  fly->Update(0.f);
  flyObjects.push_back(fly);
  cell->SetChip(CChipHolder());
}

void CGameField::OnLetterArrived(CFlyObjectHolder fly) {
  const int index = fly->cell.x;
  if (wordScroll) {
    wordScroll->TakeLetter(index, true);
    KW::CAnimationHandle shown = Context().CreateEffect("block.show_letter", wordScroll->GetLetterCenter(index));
    if (shown) {
      shown->SetLayer(20001);
      // The index is checked against the word before it is used, as the fly object may outlive
      // what it was made from.
      if (index >= 0 && index < static_cast<int>(level.word.size()))
        shown->SetChildText("_letter", std::wstring(1, level.word[index]));
    }
  }
  fly->RemoveAnimations(true);
}

// Letters fly to the word instead of exploding, and return early because CollectLetter has emptied
// the cell. Other chips leave the cell at once, while animatingChips holds them so that the
// explosion can play to its end.
void CGameField::HitChipBySegment(const CellPoint& p) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
  if (!chip || !chip->CanBeHitBySegment()) return;
  if (chip->GetType() == CHIP_LETTER) {
    CollectLetter(p, 0);
    return;
  }
  if (chip->GetType() == CHIP_MAGIC && strategy) --strategy->artefactsInPlay;
  chip->ExplodeBySegment(p);
  cell->SetChip(CChipHolder());
  animatingChips.push_back(chip);
}

// Burns the chip off the board. A letter is counted first, since CollectLetter empties the cell
// that CountCellHit reads; a letter already taken by FireReachesCell leaves an empty cell, so it
// is not counted twice.
void CGameField::BurnChipAt(const CellPoint& p) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
  if (!chip) return;
  if (chip->GetType() == CHIP_LETTER) {
    CountCellHit(p, 0.f);
    CollectLetter(p, 0);
    return;
  }
  chip->Burn();
  animatingChips.push_back(chip);
  cell->SetChip(CChipHolder());
}

// The first touch of a flame: ice turns to steam, letters are taken, and burnable chips lose their
// decorations but stay in the cell. BurnChipAt is what takes a chip out.
void CGameField::FireReachesCell(const CellPoint& p) {
  const KW::THolder<CCell> cell = GetCellAt(p);
  if (!cell) return;
  cell->IceToSteam();
  const CChipHolder chip = cell->GetChip();
  if (!chip) return;
  if (chip->GetType() == CHIP_LETTER) {
    CountCellHit(p, 0.f);
    CollectLetter(p, 0);
    return;
  }
  // A negative chip already exploding was reached by an earlier flame and counted then.
  if (!chip->CanBurn()) return;
  if (chip->GetType() == CHIP_NEGATIVE) CountCellHit(p, 0.f);
  // A negative chip explodes as its decorations go; the flames' end takes it off the board.
  chip->RemoveDecorations();
}

// Checks the level's pocket cells after chips have come to rest in them. The cell is emptied
// before the goal is told, so a second call finds no artefact there and does not report it again.
void CGameField::PutAmuletsInPockets() {
  for (const SSpecialCell& special : level.specialCells) {
    if (special.kind != BLOCK_POCKET) continue;
    const CellPoint p{special.row, special.col};
    const KW::THolder<CCell> cell = GetCellAt(p);
    const CChipHolder chip = cell ? cell->GetChip() : CChipHolder();
    if (!chip || chip->GetType() != CHIP_MAGIC) continue;
    cell->SetChip(CChipHolder());
    Context().CreateEffect("block.explode_amulet_super", geometry->CellToPoint(p));
    if (strategy) strategy->OnArtifactPutDown(p);
    Context().PlaySound("amulet_in_pocket");
  }
}
