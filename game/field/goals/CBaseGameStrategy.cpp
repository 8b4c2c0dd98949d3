// The level goal's counters, chip supply, segmental gates, trains to the HUD and the results of a won level.
#include "game/field/goals/CBaseGameStrategy.h"

#include "game/field/level/CSavedLevelLimits.h"

#include "core/curves/CCurve.h"
#include "core/curves/DoParabolaCalcStrategy.h"
#include "core/curves/DoSplineCalcStrategy.h"
#include "game/field/board/CGameField.h"
#include "game/field/chips/CCell.h"
#include "game/field/chips/CLetterChip.h"
#include "game/field/chips/CSegmentalChip.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/IFieldPlayer.h"
#include "game/field/goals/CCleanStoneGameStrategy.h"
#include "game/field/goals/CCollectSegmentalChipsGameStrategy.h"
#include "game/field/goals/CCollectWordChipsGameStrategy.h"
#include "game/field/goals/CExplodeChipsGameStrategy.h"
#include "game/field/goals/CExplodeChipsGoldStrategy.h"
#include "game/field/goals/CExplodeChipsSilverGameStrategy.h"
#include "game/field/goals/CMakeComboGameStrategy.h"
#include "game/field/goals/CPutDownMagicArtifactGameStrategy.h"
#include "game/field/level/SavedLevelRecord.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The segmental pairs {first half, second half}: horizontal, diagonal, universal.
constexpr int kPairTypes[3][2] = {{CHIP_SEGMENT_HOR_1, CHIP_SEGMENT_HOR_2},
                                  {CHIP_SEGMENT_DIAG_2, CHIP_SEGMENT_DIAG_1},
                                  {CHIP_SEGMENT_UNI_1, CHIP_SEGMENT_UNI_2}};
constexpr int kMaxLettersOnBoard = 2;
constexpr int kMaxArtefactsOnBoard = 2;
// A chip is dealt with fire only while fewer chips than this are burning.
constexpr int kMaxBurningForNewFire = 2;
// Launching stops once the list holds more than this, so up to six parabola trains fly at once.
constexpr std::size_t kMaxParabolaTrains = 5;

// Which pair kind and half a segmental type is.
bool FindPairHalf(int type, int& kind, int& half) {
  // The outputs serve as loop variables, so they mean something only when the result is true. Type
  // 21 gives kind 1 and half 1, because the diagonal pair lists type 22 first.
  for (kind = 0; kind < 3; ++kind)
    for (half = 0; half < 2; ++half)
      if (kPairTypes[kind][half] == type) return true;
  return false;
}

} // namespace

// Hands on the address of the description, which the goal goes on reading throughout play, so the
// level must outlive it. An unknown goal type gives an empty holder.
KW::THolder<CBaseGameStrategy> CBaseGameStrategy::Create(const CLevelDescription& level, CGameField* field) {
  const CLevelDescription* l = &level;
  switch (level.goalType) {
  case GOAL_EXPLODE_CHIPS: return KW::MakeHolder<CExplodeChipsGameStrategy>(field, l);
  case GOAL_COLLECT_WORD: return KW::MakeHolder<CCollectWordChipsGameStrategy>(field, l);
  case GOAL_EXPLODE_SILVER: return KW::MakeHolder<CExplodeChipsSilverGameStrategy>(field, l);
  case GOAL_EXPLODE_GOLD: return KW::MakeHolder<CExplodeChipsGoldStrategy>(field, l);
  case GOAL_PUT_DOWN_ARTEFACTS: return KW::MakeHolder<CPutDownMagicArtifactGameStrategy>(field, l);
  case GOAL_MAKE_COMBOS: return KW::MakeHolder<CMakeComboGameStrategy>(field, l);
  case GOAL_COLLECT_SEGMENTAL: return KW::MakeHolder<CCollectSegmentalChipsGameStrategy>(field, l);
  case GOAL_CLEAN_STONES: return KW::MakeHolder<CCleanStoneGameStrategy>(field, l);
  default: return KW::THolder<CBaseGameStrategy>();
  }
}

CBaseGameStrategy::CBaseGameStrategy(CGameField* board, const CLevelDescription* description)
    : field(board), level(description) {
  word = level->word;
  lettersTaken.assign(word.size(), false);
  // The bag holds positions, not characters, so a letter that occurs twice in the word has two
  // entries of equal weight.
  for (int i = 0; i < static_cast<int>(word.size()); ++i) letterBag.Add(100, i);
  goalCount = level->goalCount;
  for (int t = CHIP_FIRST_COLOUR; t <= CHIP_LAST_COLOUR; ++t) chipBag.Add(level->GetWeight(t), t);
  chipBag.Add(level->GetWeight(CHIP_NEGATIVE), CHIP_NEGATIVE, true);
  const int pairs[3] = {level->horizontalPairs, level->diagonalPairs, level->universalPairs};
  // Each half has its own count: with two horizontal pairs both start at 2, and CreateChip lowers
  // the one whose half it deals.
  for (int k = 0; k < 3; ++k) pairsLeft[k][0] = pairsLeft[k][1] = pairs[k];
}

float CBaseGameStrategy::Ratio(int numerator, int denominator) {
  // A goal of nothing is reached from the start.
  if (denominator == 0) return 1.0f;
  return static_cast<float>(numerator) / static_cast<float>(denominator);
}

int CBaseGameStrategy::CountLettersTaken() const {
  int n = 0;
  for (bool taken : lettersTaken) n += taken ? 1 : 0;
  return n;
}

// ---- Counted events ----------------------------------------------------------------------------------------------

void CBaseGameStrategy::OnStoneCleaned(const CellPoint& cell) { TrainIfCounted(SLOT_STONE_CLEANED, cell); }

// Points of an event wait in the pending sums until FoldPendingPoints moves them into the score;
// the train leaves only when this goal counts the slot.
void CBaseGameStrategy::OnSegmentalCollected(const CellPoint& cell) {
  ++segmentalCollected;
  pendingPoints += 75;
  TrainIfCounted(SLOT_SEGMENTAL, cell);
}

void CBaseGameStrategy::OnLetterTaken(int position, wchar_t, const CellPoint& cell) {
  // A position outside the word marks nothing, though the points and the train still follow.
  if (position >= 0 && position < static_cast<int>(lettersTaken.size())) lettersTaken[position] = true;
  pendingPoints += 50;
  TrainIfCounted(SLOT_LETTER, cell);
}

void CBaseGameStrategy::OnChipFromMarble(const CellPoint& cell) {
  ++chipsFromMarble;
  TrainIfCounted(SLOT_MARBLE, cell);
}

void CBaseGameStrategy::OnChipFromGold(const CellPoint& cell) {
  ++chipsFromGold;
  pendingExtraPoints += 20;
  TrainIfCounted(SLOT_GOLD, cell);
}

void CBaseGameStrategy::OnChipFromSilver(const CellPoint& cell) {
  ++chipsFromSilver;
  pendingExtraPoints += 10;
  TrainIfCounted(SLOT_SILVER, cell);
}

bool CBaseGameStrategy::IsNoMoveLeft() { return noMoveLeft; }

// A combo sends a spline train under every goal, since its arrival refreshes the combo meter, and
// a parabola train besides when the goal counts combos.
void CBaseGameStrategy::OnCombo(const CellPoint& cell) {
  ++combosMade;
  pendingPoints += 20;
  LaunchSplineTrain(cell);
  TrainIfCounted(SLOT_COMBO, cell);
}

void CBaseGameStrategy::OnArtifactPutDown(const CellPoint& cell) {
  ++artefactsPutDown;
  pendingPoints += 50;
  TrainIfCounted(SLOT_ARTEFACT, cell);
}

void CBaseGameStrategy::TrainIfCounted(int slot, const CellPoint& cell) {
  // The slots are tested as bits, so one goal can count several kinds of event.
  if (trainSlots & TrainOn(slot)) LaunchParabolaTrain(cell);
}

// Clearing both sums lets this be called repeatedly: 75 and 20 pending raise the score by 95 once,
// and the next call adds 0.
void CBaseGameStrategy::FoldPendingPoints() {
  levelScore += pendingPoints + pendingExtraPoints;
  pendingPoints = 0;
  pendingExtraPoints = 0;
}

// ---- Chip supply -------------------------------------------------------------------------------------------------

CChipHolder CBaseGameStrategy::CreateChip(int type, bool silent) {
  // The letter type is refused here because a letter needs its position and character;
  // CreateLetterChip and NextLetterChip make those.
  const bool known = (type >= CHIP_FIRST_COLOUR && type <= CHIP_NEGATIVE) || IsSegmentalType(type) || type == CHIP_MAGIC;
  if (!known) return CChipHolder();
  CChipHolder chip = CBaseChip::CreateOfType(type);
  if (!chip) return chip;
  int kind = 0, half = 0;
  // A silent creation leaves the supply counts as they are. Otherwise only the dealt half is
  // counted down, so a half dealt alone leaves the two counts of its pair unequal.
  if (!silent && FindPairHalf(type, kind, half)) --pairsLeft[kind][half];
  if (!silent && type == CHIP_MAGIC) ++artefactsInPlay;
  chip->PlayIdle();
  return chip;
}

CChipHolder CBaseGameStrategy::CreateLetterChip(int position, wchar_t character) {
  // The second argument tells whether the entry is available: false takes it out of the bag, true
  // puts it back. Here it keeps a later draw from choosing the same place of the word.
  letterBag.SetUsed(position, false);
  CChipHolder chip = CLetterChip::Create(position, character);
  if (chip) chip->PlayIdle();
  return chip;
}

std::pair<int, wchar_t> CBaseGameStrategy::DrawLetter() {
  const int position = letterBag.Draw();
  if (position < 0 || position >= static_cast<int>(word.size())) return {-1, 0};
  // The position leaves the bag before any chip exists, so a caller that drops the result loses
  // this letter from the supply.
  letterBag.SetUsed(position, false);
  return {position, word[position]};
}

CChipHolder CBaseGameStrategy::NextLetterChip(wchar_t character) {
  if (word.empty()) return CChipHolder();
  // A space asks for a random letter of the word, given only when one is due; any other character
  // asks for that very letter, without regard to letterDue or the limit on the board.
  if (character == L' ') {
    if (!letterDue) return CChipHolder();
    // The flag is spent before the limit is tested, so with two letters already on the board this
    // turn passes without one and the next must wait until the flag is set again.
    letterDue = false;
    if (CBaseChip::GetTypeCount(CHIP_LETTER) >= kMaxLettersOnBoard) return CChipHolder();
    const std::pair<int, wchar_t> letter = DrawLetter();
    if (letter.first < 0) return CChipHolder();
    CChipHolder chip = CLetterChip::Create(letter.first, letter.second);
    if (chip) chip->PlayIdle();
    return chip;
  }
  // A letter the level places: its first position still in the bag; none when the word has no such place left.
  for (int i = 0; i < static_cast<int>(word.size()); ++i)
    if (word[i] == character && letterBag.Contains(i, CWeightedBag::AVAILABLE)) return CreateLetterChip(i, character);
  return CChipHolder();
}

CChipHolder CBaseGameStrategy::NextArtifactChip() {
  if (!artefactDue || artefactsInPlay >= level->artefactCount ||
      CBaseChip::GetTypeCount(CHIP_MAGIC) >= kMaxArtefactsOnBoard)
    return CChipHolder();
  // Created as dealt, not silent, so that it counts towards the level's artefactCount.
  CChipHolder chip = CreateChip(CHIP_MAGIC, false);
  // Cleared only once the tests above have passed, so a due artefact, unlike a letter, waits until
  // there is room for it.
  artefactDue = false;
  return chip;
}

CChipHolder CBaseGameStrategy::NextNegativeChip() {
  const int limit = level->GetWeight(CHIP_NEGATIVE);
  // Spreads the negative chips over the level: with a limit of 5 and 2 created, the next needs a
  // progress above 0.4 - 0.1 = 0.3. The added 0.1 lets the first one come at progress 0.
  if (limit > 0 && negativesCreated < limit &&
      static_cast<double>(GetProgress()) + 0.1 > static_cast<double>(negativesCreated) / limit) {
    // The draw is from the whole bag and may bring a coloured chip, which is returned as well;
    // only a real negative chip raises the count.
    CChipHolder chip = NextChip();
    if (chip && chip->GetType() == CHIP_NEGATIVE) {
      ++negativesCreated;
      chipBag.SetUsed(CHIP_NEGATIVE, false);
    }
    return chip;
  }
  // Out of turn, the entry is taken out of the bag to keep the next draw from picking it, and the
  // caller gets no chip.
  chipBag.SetUsed(CHIP_NEGATIVE, false);
  return CChipHolder();
}

CChipHolder CBaseGameStrategy::NextChip() {
  int t = chipBag.Draw();
  // A drawn type leaves the bag, so the bag runs empty in the course of play and is then refilled.
  // Should the second draw also give -1, CreateChip turns it into an empty holder.
  if (t == -1) {
    chipBag.RestoreAll();
    t = chipBag.Draw();
  }
  chipBag.SetUsed(t, false);
  CChipHolder chip = CreateChip(t, false);
  // Fire goes to a coloured chip when the level's extra value 1 is above 0, fewer than two chips
  // burn and fireDue is set. Clearing the flag gives at most one burning chip for each time it is
  // set.
  if (chip && t != CHIP_NEGATIVE && level->GetExtraValue(1) > 0 &&
      CFieldContext::Instance().burningChips < kMaxBurningForNewFire && fireDue) {
    fireDue = false;
    chip->SetDecorations(DECOR_FIRE);
  }
  return chip;
}

void CBaseGameStrategy::AllowNegativeChip() { chipBag.SetUsed(CHIP_NEGATIVE, true); }

// ---- Segmental gates ---------------------------------------------------------------------------------------------

namespace {

struct Gates {
  KW::THolder<CCell> cell[2];
  CellPoint at[2];
};

// Needs both cells to exist. The order of the level's list matters, because gate 0 receives first
// halves and gate 1 second halves; further gates are ignored. After false the record may be half
// filled, so callers leave at once.
bool FindGates(const CLevelDescription& level, CGameField* field, Gates& gates) {
  if (!field || level.gates.size() < 2) return false;
  for (int i = 0; i < 2; ++i) {
    gates.at[i] = CellPoint{level.gates[i].row, level.gates[i].col};
    gates.cell[i] = field->GetCellAt(gates.at[i]);
    if (!gates.cell[i]) return false;
  }
  return true;
}

} // namespace

void CBaseGameStrategy::PlaceSegmentalChips() {
  Gates gates;
  // Both gates must be empty, so a half still standing in one holds back any new deal.
  if (!FindGates(*level, field, gates) || gates.cell[0]->GetChip() || gates.cell[1]->GetChip()) return;
  // Creates the half as dealt, which lowers its count in pairsLeft, and puts it into the given
  // gate with a fade.
  auto place = [&](int type, int gate) {
    CChipHolder chip = CreateChip(type, false);
    if (!chip) return;
    chip->PlaceAtCell(gates.at[gate].x, gates.at[gate].y);
    FadeInChip(chip);
    gates.cell[gate]->SetChip(chip);
  };
  std::vector<int> unbalanced;
  // Unequal live counts mean that some half has no partner on the board. Such a kind is served
  // first, and only its missing half is dealt.
  for (int k = 0; k < 3; ++k)
    if (CBaseChip::GetTypeCount(kPairTypes[k][0]) != CBaseChip::GetTypeCount(kPairTypes[k][1])) unbalanced.push_back(k);
  if (!unbalanced.empty()) {
    const int k = unbalanced[std::rand() % unbalanced.size()];
    // The half with the lower count is the missing one: two of type 19 against one of type 20
    // bring a type 20 at gate 1. This deal does not ask pairsLeft.
    if (CBaseChip::GetTypeCount(kPairTypes[k][0]) < CBaseChip::GetTypeCount(kPairTypes[k][1]))
      place(kPairTypes[k][0], 0);
    else
      place(kPairTypes[k][1], 1);
    return;
  }
  std::vector<int> withPairs;
  // Looking at the first half is enough to choose a kind here, as a full deal takes one from both
  // counts.
  for (int k = 0; k < 3; ++k)
    if (pairsLeft[k][0] != 0) withPairs.push_back(k);
  if (withPairs.empty()) return;
  const int k = withPairs[std::rand() % withPairs.size()];
  place(kPairTypes[k][1], 1);
  place(kPairTypes[k][0], 0);
}

void CBaseGameStrategy::UpdateGates() {
  Gates gates;
  if (!FindGates(*level, field, gates)) return;
  int n = 0;
  for (int t = CHIP_SEGMENT_HOR_1; t <= CHIP_SEGMENT_UNI_2; ++t) n += CBaseChip::GetTypeCount(t);
  // Counts halves of every kind together: a single pair makes 2 and leaves the gates open, a third
  // half closes both.
  const bool close = n >= 3;
  for (const KW::THolder<CCell>& cell : gates.cell) {
    // The gate's animation plays only when its state changes. The chip below is handled on every
    // call, so a half that arrived since the change also gets the right state.
    if ((cell->gateClosed != 0) != close) {
      if (cell->blockSprite) cell->blockSprite->Play(close ? "_closed" : "_open", 1, false);
      cell->gateClosed = close ? 1 : 0;
    }
    CChipHolder chip = cell->GetChip();
    // Another kind of chip may stand in the gate; the cast gives null for it and the gate leaves
    // it alone.
    CSegmentalChip* half = chip ? dynamic_cast<CSegmentalChip*>(chip.Get()) : nullptr;
    if (!half) continue;
    // This is what CanMove of the half reads, so a held half stays put; its picture is stopped too
    // while the gate is closed.
    half->held = close;
    if (KW::CAnimationHandle picture = half->GetAnimation()) {
      picture->Play("_idle", close ? 1 : 0, false);
      if (close) picture->Stop();
    }
  }
}

void CBaseGameStrategy::FadeInChip(const CChipHolder& chip) {
  if (!chip) return;
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->SetDuration(500.f);
  fly->SetOpacityLine(0.f, 1.f);
  fly->AddAnimation(chip->GetAnimation());
  fly->Update(0.f);
  // The board drives the fade from here on; without a board the fly object ends with this call.
  if (field) field->AddFlyObject(fly);
}

// ---- Trains to the HUD -------------------------------------------------------------------------------------------

void CBaseGameStrategy::LaunchParabolaTrain(const CellPoint& cell) {
  if (parabolaTrains.size() > kMaxParabolaTrains) return;
  const KW::TPoint<float> start = CFieldGeometry::Instance().CellToPoint(cell);
  const KW::TPoint<float> end(65.f, 429.f);
  // The path passes 20 to 69 pixels above the halfway height: from y 229 the middle is 329, so
  // this point lies between 260 and 309.
  const KW::TPoint<float> through(120.f, (start.y + 429.f) * 0.5f - 20.f - static_cast<float>(std::rand() % 50));
  KW::THolder<KW::DoParabolaCalcStrategy> parabola(new KW::DoParabolaCalcStrategy());
  parabola->SetPoints(start, end, through);
  KW::THolder<KW::ICurve> curve = KW::CCurve::Create();
  KW::THolder<KW::IScene> scene = CGameField::GetScene();
  KW::CAnimationHandle train = scene ? scene->CreateAnimation("block.train_1", start, "all", 1, 0.f) : KW::CAnimationHandle();
  const bool even = std::rand() % 2 == 0;
  const float k = static_cast<float>(std::rand() % 5) / 10.f;
  // Stays 0 when there is no picture; the curve is queued all the same, with its finish handler
  // attached.
  float duration = 0.f;
  if (train) {
    // With k from 0 to 0.4 in steps of 0.1, the picture plays until 0.6 to 1.4 times its end, so
    // trains launched together differ.
    train->PlayUntil(train->GetEnd() * (even ? 1.f - k : 1.f + k));
    duration = 0.9f * train->GetEnd();
  }
  parabola->SetDuration(duration);
  curve->SetDuration(duration);
  curve->GetOnFinish() += KW::CreateDelegate(this, &CBaseGameStrategy::OnParabolaTrainArrived);
  curve->AddAnimation(train);
  // A second picture of the same animation travels on the same curve without the random stopping
  // point.
  if (scene) curve->AddAnimation(scene->CreateAnimation("block.train_1", start, "all", 1, 0.f));
  curve->SetPositionStrategy(parabola);
  curve->SetRunning(true);
  // The list keeps the curve alive and lets Update drive it until it stops running.
  parabolaTrains.push_back(curve);
}

void CBaseGameStrategy::OnParabolaTrainArrived(KW::THolder<KW::ICurve> curve) {
  curve->RemoveAnimations(false);
  // Update erases a curve only after that curve's own update has returned, so the arriving train
  // is still counted here. With three or more in the list the refresh is left to a later arrival,
  // which spares repeated work in a burst.
  if (parabolaTrains.size() < 3 && field) field->UpdateProgress();
}

void CBaseGameStrategy::LaunchSplineTrain(const CellPoint& cell) {
  const KW::TPoint<float> c = CFieldGeometry::Instance().CellToPoint(cell);
  // The two possible approach points lie 54 pixels to the left and right of the end point's x of
  // 454.
  const KW::TPoint<float> d = std::rand() % 2 != 0 ? KW::TPoint<float>(400.f, 60.f) : KW::TPoint<float>(508.f, 60.f);
  KW::THolder<KW::DoSplineCalcStrategy> spline(new KW::DoSplineCalcStrategy());
  // The inner points are two thirds and one third of the sum of start and approach point, the
  // larger first. For x 100 and 400 they are 333 and 167, so the train swings out and back before
  // it turns to the meter.
  spline->SetPoints({c, KW::TPoint<float>((c.x + d.x) * 2.f / 3.f, (c.y + d.y) * 2.f / 3.f),
                     KW::TPoint<float>((c.x + d.x) / 3.f, (c.y + d.y) / 3.f), d, KW::TPoint<float>(454.f, 20.f)});
  KW::THolder<KW::IScene> scene = CGameField::GetScene();
  KW::CAnimationHandle train = scene ? scene->CreateAnimation("block.train_2", c, "all", 1, 0.f) : KW::CAnimationHandle();
  const float duration = train ? 0.8f * train->GetEnd() : 0.f;
  spline->SetDuration(duration);
  KW::THolder<KW::ICurve> curve = KW::CCurve::Create();
  curve->SetDuration(duration);
  curve->GetOnFinish() += KW::CreateDelegate(this, &CBaseGameStrategy::OnSplineTrainArrived);
  curve->AddAnimation(train);
  curve->SetPositionStrategy(spline);
  curve->SetRunning(true);
  splineTrains.push_back(curve);
}

void CBaseGameStrategy::OnSplineTrainArrived(KW::THolder<KW::ICurve> curve) {
  curve->RemoveAnimations(false);
  // Each combo train refreshes the meter on arrival, however many others are still flying.
  if (field) field->UpdateComboMeter();
}

void CBaseGameStrategy::Update(float dt) {
  for (std::list<KW::THolder<KW::ICurve>>* trains : {&parabolaTrains, &splineTrains})
    for (auto it = trains->begin(); it != trains->end();) {
      // A holder of its own keeps the curve alive through its update and its removal from the
      // list.
      const KW::THolder<KW::ICurve> curve = *it;
      curve->Update(dt);
      if (curve->IsRunning())
        ++it;
      else
        it = trains->erase(it);
    }
}

// ---- Results -----------------------------------------------------------------------------------------------------

void CBaseGameStrategy::AddResultsToPlayer() {
  IFieldPlayer& player = CGameField::GetPlayer();
  player.SetNoLevelInProgress(true);
  // Has to come before the table below, which copies levelScore; points still pending would
  // otherwise be missing from the player's total.
  FoldPendingPoints();
  // These are amounts to add, not new values, so the level counter rises by 1.
  const std::pair<int, int> added[] = {
      {PLAYER_SEGMENTAL, segmentalCollected}, {PLAYER_CHIPS_MARBLE, chipsFromMarble},
      {PLAYER_GOLD_CELLS, chipsFromGold},     {PLAYER_SILVER_CELLS, chipsFromSilver},
      {PLAYER_STONES, stonesBroken},          {PLAYER_NEGATIVES, negativesDestroyed},
      {PLAYER_FROZEN, frozenDestroyed},       {PLAYER_COMBOS, combosMade},
      {PLAYER_GOLD_SHOTS, goldShots},         {PLAYER_SILVER_SHOTS, silverShots},
      {PLAYER_ARTEFACTS, artefactsPutDown},   {PLAYER_TOTAL_SCORE, levelScore},
      {PLAYER_LEVEL, 1}};
  // Saturating: a counter that reached the top of its range stays there rather than wrapping to below 0.
  auto add = [&player](int index, int value) {
    // The sum is formed in a wider type because int overflow is undefined: 2147483000 + 1000 is
    // held at 2147483647.
    const long long sum = static_cast<long long>(player.GetCounter(index)) + value;
    player.SetCounter(index, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
  };
  for (const auto& [index, value] : added) add(index, value);
  // Only a complete word counts. Without the test for an empty word, a level that has none would
  // pass as 0 of 0 letters.
  if (!word.empty() && CountLettersTaken() == static_cast<int>(word.size())) add(PLAYER_WORDS, 1);
}

// ---- Saved level -------------------------------------------------------------------------------------------------

void CBaseGameStrategy::Write(KW::COutputStream& out) {
  using namespace SavedLevel;
  // The order and width of the values from here on are a format that Read follows step by step, so
  // a change in one needs the same change in the other.
  for (int v : {segmentalCollected, chipsFromMarble, chipsFromGold, chipsFromSilver, stonesBroken, negativesDestroyed,
                frozenDestroyed})
    PutInt(out, v);
  PutInt(out, static_cast<int>(lettersTaken.size()));
  for (int i = 0; i < static_cast<int>(lettersTaken.size()); ++i) {
    PutByte(out, lettersTaken[i] ? 1 : 0);
    // Taken and available are separate facts: a letter with neither flag has been dealt from the
    // bag but not yet collected.
    PutByte(out, letterBag.Contains(i, CWeightedBag::AVAILABLE) ? 1 : 0);
  }
  for (int v : {combosMade, goldShots, silverShots, artefactsPutDown}) PutInt(out, v);
  PutByte(out, noMoveLeft ? 1 : 0);
  PutInt(out, goalCount);
  PutInt(out, savedValue);
  for (const auto& pair : pairsLeft)
    for (int v : pair) PutInt(out, v);
  for (int v : {artefactsInPlay, negativesCreated, stonesAtStart, pendingPoints, pendingExtraPoints, levelScore})
    PutInt(out, v);
  for (bool v : {letterDue, artefactDue, fireDue}) PutByte(out, v ? 1 : 0);
}

bool CBaseGameStrategy::Read(KW::CInputStream& in) {
  using namespace SavedLevel;
  // Values go straight into the members, so after false the goal is partly overwritten and not fit
  // to play on. True means only that the stream had every value; FitsLevel tests their ranges.
  for (int* v : {&segmentalCollected, &chipsFromMarble, &chipsFromGold, &chipsFromSilver, &stonesBroken,
                 &negativesDestroyed, &frozenDestroyed})
    if (!GetInt(in, *v)) return false;
  int positions = 0;
  // The size comes from this level's word, so a record made for a word of another length is
  // refused before it can drive the loop.
  if (!GetInt(in, positions) || positions != static_cast<int>(lettersTaken.size())) return false;
  for (int i = 0; i < positions; ++i) {
    bool taken = false, available = false;
    if (!GetByte(in, taken) || !GetByte(in, available)) return false;
    lettersTaken[i] = taken;
    // The constructor has put every position into the bag, so only entries that differ from the
    // saved state are changed.
    if (available != letterBag.Contains(i, CWeightedBag::AVAILABLE)) letterBag.SetUsed(i, available);
  }
  for (int* v : {&combosMade, &goldShots, &silverShots, &artefactsPutDown})
    if (!GetInt(in, *v)) return false;
  if (!GetByte(in, noMoveLeft) || !GetInt(in, goalCount) || !GetInt(in, savedValue)) return false;
  for (auto& pair : pairsLeft)
    for (int& v : pair)
      if (!GetInt(in, v)) return false;
  for (int* v : {&artefactsInPlay, &negativesCreated, &stonesAtStart, &pendingPoints, &pendingExtraPoints, &levelScore})
    if (!GetInt(in, *v)) return false;
  for (bool* v : {&letterDue, &artefactDue, &fireDue})
    if (!GetByte(in, *v)) return false;
  return true;
}

bool CBaseGameStrategy::FitsLevel(int movesMade) const {
  if (!level) return false;
  // The bounds come from the level and the number of moves made, so the goal must have been built
  // for the same level as the record.
  const CSavedLevelLimits limits(*level, movesMade);
  for (int v : {segmentalCollected, chipsFromMarble, chipsFromGold, chipsFromSilver, stonesBroken, negativesDestroyed,
                frozenDestroyed, combosMade, goldShots, silverShots, artefactsPutDown})
    if (!limits.Count(v)) return false;
  for (int v : {pendingPoints, pendingExtraPoints, levelScore})
    if (!limits.Points(v)) return false;
  // Halves are dealt from the level's pairs, and rebalancing may deal a few more.
  const int pairs[3] = {level->horizontalPairs, level->diagonalPairs, level->universalPairs};
  for (int k = 0; k < 3; ++k)
    for (int left : pairsLeft[k])
      if (!limits.Count(static_cast<long long>(pairs[k]) - left)) return false;
  // A weight below 0 counts as no negative chips, so then only a created count of 0 fits.
  const int negatives = std::max(0, level->GetWeight(CHIP_NEGATIVE));
  // The goal must equal the level's own and savedValue must be 0, while the remaining values need
  // only lie in their ranges.
  return goalCount == level->goalCount && savedValue == 0 && artefactsInPlay >= 0 &&
         artefactsInPlay <= level->artefactCount + limits.PlacedArtefacts() && negativesCreated >= 0 &&
         negativesCreated <= negatives && stonesAtStart >= 0 && stonesAtStart <= limits.Stones();
}
