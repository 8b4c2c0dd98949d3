// The chip's pictures, decorations, bonus overlay, live counts, and its motion, explosion, selection and hints.
#include "game/field/chips/CBaseChip.h"

#include "core/animation/ISubstitutedContainer.h"
#include "core/drawables/IDrawable.h"
#include "core/input/CMouse.h"
#include "game/field/chips/CCell.h"
#include "game/field/chips/CLetterChip.h"
#include "game/field/chips/CMagicArtifactChip.h"
#include "game/field/chips/CNegativeChip.h"
#include "game/field/chips/CSegmentalChip.h"
#include "game/field/chips/CSimpleChip.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/common/CFieldGeometry.h"
#include "game/field/common/FieldTimings.h"
#include "game/field/common/IFieldBoard.h"
#include "game/field/moves/CBurnChipStrategy.h"
#include "game/field/moves/CFalseMoveChipStrategy.h"
#include "game/field/moves/CFalseMoveNegativeChipStrategy.h"
#include "game/field/moves/CFlyChipStrategy.h"
#include "game/field/moves/CMoveChipStrategy.h"
#include "game/field/moves/CMoveNegativeChipStrategy.h"
#include "platform/hgeHandle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Chips are drawn above the board while they burn or finish exploding.
constexpr int kExplodedLayer = 105;

CFieldContext& Context() { return CFieldContext::Instance(); }


KW::TPoint<float> PositionOf(const KW::CAnimationHandle& picture) {
  return picture ? picture->GetPosition() : KW::TPoint<float>();
}

// Types 1-17 tip while they move; letters, segments and artefacts slide.
bool Tips(int type) { return type >= CHIP_FIRST_COLOUR && type <= CHIP_NEGATIVE; }

} // namespace

// The index and character matter for letters alone. An unknown type is logged and gives an empty
// holder, so callers must test the result, as ReadPlace does.
CChipHolder CBaseChip::CreateOfType(int type, int letterIndex, wchar_t letter) {
  if (type >= CHIP_FIRST_COLOUR && type <= CHIP_LAST_COLOUR) return CSimpleChip::Create(type);
  if (type == CHIP_NEGATIVE) return CNegativeChip::Create();
  if (type == CHIP_LETTER) return CLetterChip::Create(letterIndex, letter);
  if (IsSegmentalType(type)) return CSegmentalChip::Create(type);
  if (type == CHIP_MAGIC) return CMagicArtifactChip::Create();
  hgeHandle hge;
  if (hge) hge->System_Log("Can't create chip of type %d", type);
  return CChipHolder();
}

int CBaseChip::GetTypeCount(int id) {
  return id >= 0 && id < CHIP_TYPE_COUNT ? Context().chipTypeCounts[id] : 0;
}

// Meant for a moment without live chips: a chip made before the reset still lowers its count when
// it is destroyed, which would take the count below zero.
void CBaseChip::ResetTypeCounts() {
  CFieldContext& c = Context();
  std::fill(std::begin(c.chipTypeCounts), std::end(c.chipTypeCounts), 0);
  c.burningChips = 0;
}

CBaseChip::CBaseChip(int chipType, const std::string& pictureName) : type(chipType) {
  // The destructor takes this count back under the same range test, so the type must stay the same
  // for the chip's whole life.
  if (type >= 0 && type < CHIP_TYPE_COUNT) ++Context().chipTypeCounts[type];
  mainSprite = Context().CreateAnimation(pictureName);
  if (mainSprite) mainSprite->Play("_idle", 0, false);
}

CBaseChip::~CBaseChip() {
  if (type >= 0 && type < CHIP_TYPE_COUNT) --Context().chipTypeCounts[type];
  // Unhooks the callback first, because the effect can outlive the chip and would otherwise call
  // into a destroyed object.
  ForgetBonusEffect();
  // Every picture the chip put into the scene goes with it; the main one hangs on the selection overlay.
  KW::ClearPicture(mainSprite);
  KW::ClearPicture(selectSprite);
  KW::ClearPicture(iceSprite);
  KW::ClearPicture(chainSprite);
  KW::ClearPicture(bonusSprite);
  // Also takes the chip out of the count of burning chips.
  DropFireSprite();
  followEffect.Reset();
}

bool CBaseChip::HasFinishedAnimating() const {
  if (!IsSettled()) return false;
  // An exploding chip is done when its main animation has ended, or at once if it has no picture.
  // In other states being settled is enough.
  return state != CHIP_EXPLODING || !mainSprite || mainSprite->IsFinished();
}

// ---- Rules ----------------------------------------------------------------------------------------------------

int CBaseChip::GetDecorationLevel(int key) const {
  // Looks up without inserting; a decoration that was never set has level 0.
  auto it = decorationLevels.find(key);
  return it == decorationLevels.end() ? 0 : it->second;
}

void CBaseChip::Hit() {
  if (IsIced()) Defreeze();
}

// Thin ice at levels 1 and 2 does not stop a match; solid ice does.
bool CBaseChip::IsMatchable() { return GetDecorationLevel(DECOR_ICE) != 3; }

bool CBaseChip::CanMove() {
  if (GetDecorationLevel(DECOR_ICE) == 3) return false;
  // A chain whose level has reached 0 no longer holds the chip, even if its flag is still set.
  return !IsChained() || GetDecorationLevel(DECOR_CHAINED) == 0;
}

void CBaseChip::StripDecorations(bool steam) {
  // Kept because BreakChain clears all flags, which would hide the ice from the test that follows.
  const int had = decorations;
  if (had & DECOR_FIRE) DropFireSprite();
  if (had & DECOR_CHAINED) BreakChain();
  if (had & DECOR_ICE) {
    if (steam) {
      IceToSteam();
    } else {
      decorations = had; // Defreeze acts on an iced chip only
      Defreeze();
    }
  }
  decorations = 0;
}

// The two ways of stripping differ in the ice: here it turns to steam, as under a flame, while
// ClearDecorations breaks it with the normal defreeze effect.
void CBaseChip::RemoveDecorations() { StripDecorations(true); }

void CBaseChip::ClearDecorations() { StripDecorations(false); }

// ---- Placement ------------------------------------------------------------------------------------------------

KW::TPoint<float> CBaseChip::MainPosition() const { return PositionOf(mainSprite); }

float CBaseChip::MainAngle() const { return mainSprite ? mainSprite->GetRotation() : 0.f; }

void CBaseChip::PlaceOnMain(const KW::CAnimationHandle& picture) const {
  if (picture) picture->SetPosition(MainPosition());
}

void CBaseChip::PlaceAtCell(int row, int col) {
  const KW::TPoint<float> p = CFieldGeometry::Instance().CellToPoint(row, col);
  // Moves the pictures that exist at this moment. The selection overlay is not among them: it
  // stays at the origin, and the main picture hangs on it.
  for (const KW::CAnimationHandle* s : {&mainSprite, &fireSprite, &iceSprite, &chainSprite, &bonusSprite, &bonusEffect})
    if (*s) (*s)->SetPosition(p);
}

void CBaseChip::AttachToCurve(const KW::THolder<KW::ICurve>& fly) {
  if (!fly) return;
  for (const KW::CAnimationHandle* s : {&mainSprite, &iceSprite, &chainSprite, &fireSprite, &bonusSprite})
    fly->AddAnimation(*s);
}

void CBaseChip::SetShown(bool shown) {
  for (const KW::CAnimationHandle* s : {&mainSprite, &iceSprite, &chainSprite, &fireSprite})
    if (*s) (*s)->SetDrawablesVisible(shown);
}

bool CBaseChip::IsUnderMouse() const {
  if (!mainSprite) return false;
  const CFieldGeometry& g = CFieldGeometry::Instance();
  // The chip's position is scaled to screen units before it is compared. The hit area is a square
  // around the centre: with a half width of 20 and a centre at 100, 119 hits and 120 does not.
  const KW::TPoint<float> p = MainPosition() * g.scale;
  const KW::CMouse* mouse = KW::CMouse::GetInstance();
  return std::fabs(mouse->fx - p.x) < g.halfColumnWidth && std::fabs(mouse->fy - p.y) < g.halfColumnWidth;
}

void CBaseChip::ReleaseSprite() {
  // The hint has to end first, as its curve holds the main picture too and would go on moving it.
  // Whoever wants the picture must take a handle before this call.
  StopHint();
  mainSprite.Reset();
}

// ---- Decorations ----------------------------------------------------------------------------------------------

void CBaseChip::SetDecorations(int flags) {
  // The first decorations stay until they are removed: a burning or chained chip ignores ice and
  // the other way round.
  if (decorations != 0) return;
  decorations = flags;
  CFieldContext& c = Context();
  if (flags & DECOR_ICE) {
    if (!iceSprite) iceSprite = c.CreateAnimation("ice.freeze");
    if (iceSprite) {
      // Ice of level 0 is present but not seen; ShowIce reverses both switches when it first
      // thickens.
      iceSprite->SetDrawablesVisible(false);
      iceSprite->SetVisible(false);
    }
    decorationLevels[DECOR_ICE] = 0;
    PlaceOnMain(iceSprite);
  }
  if ((flags & DECOR_CHAINED) && !chainSprite) {
    auto chain = [&](const char* name, int level) {
      // If both kinds of chain are flagged, the second call replaces the first one's picture and
      // level instead of leaving two chains.
      KW::ClearPicture(chainSprite);
      chainSprite = c.CreateAnimation(name);
      if (chainSprite) chainSprite->Play(level == 1 ? "_chain_1" : "_chain_2", 0, false);
      decorationLevels[DECOR_CHAINED] = level;
    };
    if (flags & DECOR_CHAIN_1)
      chain("chain.chain", 1);
    else if (flags & DECOR_CHAIN_2)
      chain("chain.chain", 2);
    if (flags & DECOR_SIDE_CHAIN_1)
      chain("chain.chain_lr", 1);
    else if (flags & DECOR_SIDE_CHAIN_2)
      chain("chain.chain_lr", 2);
    PlaceOnMain(chainSprite);
  }
  if (flags & DECOR_FIRE) {
    fireSprite = c.CreateAnimation("fire.fire");
    PlaceOnMain(fireSprite);
    if (fireSprite) fireSprite->Play("all", 0, false);
    decorationLevels[DECOR_FIRE] = 1;
    // The burning flag ties the chip to the shared count, so a chip adds one at most and
    // DropFireSprite takes off exactly that one.
    if (!burning) ++c.burningChips;
    burning = true;
  }
}

void CBaseChip::RestoreDecorations(int flags, int level) {
  if (flags == 0) return;
  SetDecorations(flags);
  if (IsChained()) {
    // A chain cracked once stays cracked.
    if (level == 1 && GetDecorationLevel(DECOR_CHAINED) != 1) {
      decorationLevels[DECOR_CHAINED] = 1;
      if (chainSprite) chainSprite->Play("_chain_1", 0, false);
    }
    return;
  }
  if (!IsIced()) return;
  // The level comes from a saved record and becomes part of an animation name, so it is held
  // between 0 and 3.
  const int ice = std::clamp(level, 0, 3);
  decorationLevels[DECOR_ICE] = ice;
  ShowIce(ice);
}

void CBaseChip::ShowIce(int level) {
  if (!iceSprite) return;
  iceSprite->SetVisible(true);
  iceSprite->SetDrawablesVisible(true);
  PlaceOnMain(iceSprite);
  // The level picks the part to play: level 2 plays "freeze_2".
  iceSprite->Play("freeze_" + std::to_string(level), 1, false);
}

// Adds one level up to 3 and does nothing on a chip that is not iced or is already solid.
void CBaseChip::ThickenIce() {
  if (!IsIced() || GetDecorationLevel(DECOR_ICE) > 2) return;
  const int level = ++decorationLevels[DECOR_ICE];
  ShowIce(level);
  // From level 3 on CanMove and IsMatchable refuse the chip, so it drops any selection and goes
  // idle.
  if (level == 3) PlayIdle();
}

void CBaseChip::Defreeze() {
  if (!IsIced()) return;
  // The place is read before the picture is cleared, as the effect needs it afterwards.
  const KW::TPoint<float> at = iceSprite ? iceSprite->GetPosition() : MainPosition();
  KW::ClearPicture(iceSprite);
  decorationLevels[DECOR_ICE] = 0;
  // Clears the ice bit alone and leaves the other decorations as they are.
  decorations &= ~DECOR_ICE;
  Context().CreateEffect("ice.defreeze", at, 1.f);
  Context().PlaySound("destroy_ice");
}

void CBaseChip::IceToSteam() {
  decorationLevels[DECOR_ICE] = 0;
  decorations &= ~DECOR_ICE;
  const KW::TPoint<float> at = iceSprite ? iceSprite->GetPosition() : MainPosition();
  KW::CAnimationHandle steam = Context().CreateEffect(std::rand() % 2 == 0 ? "ice.steam_2" : "ice.steam_1", at);
  // The ice fades during the first half of the steam, or at once without it. The handle is then
  // merely let go; ClearPicture would take the picture away before the fade.
  CFlyObject::FadeOut(iceSprite, steam ? steam->GetEnd() / 2.f : 0.f);
  iceSprite.Reset();
  Context().PlaySound("ice_to_steam");
}

void CBaseChip::CrackChain() {
  decorationLevels[DECOR_CHAINED] = 1;
  if (chainSprite) chainSprite->Play("_chain_1", 0, false);
  Context().CreateEffect("chain.exp_chain_1", PositionOf(chainSprite));
  Context().PlaySound("break_chain");
}

// Leaves the decoration flags to the callers: BreakChain and LoseChainLevel clear them,
// RemoveChain does not.
void CBaseChip::DropChain(bool bothEffects) {
  const KW::TPoint<float> at = PositionOf(chainSprite);
  KW::ClearPicture(chainSprite);
  decorationLevels[DECOR_CHAINED] = 0;
  if (bothEffects) Context().CreateEffect("chain.exp_chain_1", at);
  Context().CreateEffect("chain.exp_chain_2", at);
  Context().PlaySound("break_chain");
}

void CBaseChip::RemoveChain() { DropChain(false); }

void CBaseChip::BreakChain() {
  DropChain(true);
  decorations = 0;
}

// A chain of level 2 drops to 1 and is shown cracked; at level 1 it drops to 0, the chain goes and
// the chip is free.
void CBaseChip::LoseChainLevel() {
  const int level = --decorationLevels[DECOR_CHAINED];
  if (level > 0) {
    CrackChain();
  } else {
    RemoveChain();
    decorations = 0;
  }
}

// Can be called again without harm to the shared count, since the burning flag is cleared here.
// The decoration flags are not touched.
void CBaseChip::DropFireSprite() {
  KW::ClearPicture(fireSprite);
  decorationLevels.erase(DECOR_FIRE);
  if (burning) --Context().burningChips;
  burning = false;
}

void CBaseChip::PutOutFire() {
  KW::CAnimationHandle effect = Context().CreateEffect("fire.fire_off", PositionOf(fireSprite));
  CFlyObject::FadeOut(fireSprite, effect ? effect->GetEnd() / 2.f : 0.f);
  // A moving chip takes the effect along: UpdateMoving sets its position with the chip's.
  if (state == CHIP_MOVING) followEffect = effect;
  decorations = 0;
  // Emptied before DropFireSprite, which would otherwise clear the picture that is still fading.
  fireSprite.Reset();
  DropFireSprite();
}

void CBaseChip::DropFire() {
  DropFireSprite();
  decorations = 0;
}

// ---- Bonus ----------------------------------------------------------------------------------------------------

void CBaseChip::SetBonus(int bonus, bool silent) {
  // One row for each bonus type in the order of the constants, indexed by bonus - 1: first the
  // lasting overlay, then the effect shown when it is set.
  static const char* const names[4][2] = {{"bonus.hex_bonus", "bonus.bonus_hex_set"},
                                          {"bonus.one_line_bonus", "bonus.bonus_one_line_set"},
                                          {"bonus.x_line_bonus", "bonus.bonus_x_line_set"},
                                          {"bonus.three_line_bonus", "bonus.bonus_three_line_set"}};
  // The first bonus stays, with or without its picture.
  if (bonusSprite || bonusType != BONUS_NONE || bonus < BONUS_HEX || bonus > BONUS_THREE_LINES) return;
  bonusType = bonus;
  CFieldContext& c = Context();
  bonusSprite = c.CreateAnimation(names[bonus - 1][0]);
  PlaceOnMain(bonusSprite);
  if (bonusSprite) bonusSprite->Play("all", 0, false);
  if (silent) return;
  ForgetBonusEffect();
  bonusEffect = c.CreateEffect(names[bonus - 1][1], MainPosition());
  if (bonusEffect) {
    // The overlay stays hidden until OnBonusEffectDone. If the effect could not be made, the
    // overlay is visible from the start.
    if (bonusSprite) bonusSprite->SetVisible(false);
    bonusEffect->GetOnFinish() += KW::CreateDelegate(this, &CBaseChip::OnBonusEffectDone);
  }
  c.PlaySound("take_bonus_" + std::to_string(bonus));
}

void CBaseChip::OnBonusEffectDone(KW::CAnimationHandle) {
  // Holds the chip through the callback, in case the last other holder goes away meanwhile.
  const CChipHolder keep(this);
  if (bonusSprite) bonusSprite->SetVisible(true);
  ForgetBonusEffect();
}

void CBaseChip::ForgetBonusEffect() {
  if (bonusEffect)
    KW::RemoveDelegate(bonusEffect->GetOnFinish(), KW::CreateDelegate(this, &CBaseChip::OnBonusEffectDone));
  bonusEffect.Reset();
}

void CBaseChip::RemoveBonus() {
  if (bonusSprite) {
    bonusSprite->SetVisible(false);
    KW::ClearPicture(bonusSprite);
  }
  bonusType = BONUS_NONE;
}

// ---- Behaviour over time --------------------------------------------------------------------------------------

void CBaseChip::Update(float dt) {
  // Keeps the chip alive until the end of the update, even if the step that runs now makes the
  // board let go of it.
  const CChipHolder keep(this);
  (this->*update)(dt);
  if (!hintCurve) return;
  if (!hintCurve->IsRunning())
    hintCurve.Reset();
  else
    hintCurve->Update(dt);
}

// Copies the strategy's position to the pictures. The main picture and the fire turn as well; the
// bonus and the effects are moved but stay upright.
void CBaseChip::UpdateMoving(float dt) {
  if (!moveStrategy) {
    PlayIdle();
    return;
  }
  moveStrategy->Update(dt);
  const KW::TPoint<float> p = moveStrategy->position;
  for (const KW::CAnimationHandle* s : {&mainSprite, &fireSprite})
    if (*s) {
      (*s)->SetPosition(p);
      (*s)->SetRotation(moveStrategy->angle);
    }
  for (const KW::CAnimationHandle* s : {&followEffect, &bonusSprite, &bonusEffect})
    if (*s) (*s)->SetPosition(p);
  if (moveStrategy->IsFinished() && state != CHIP_IDLE) {
    // The strategy goes before PlayIdle, so the chip is idle with no movement left.
    moveStrategy.Reset();
    PlayIdle();
  }
}

// Runs the flight on every update and the clean-up once, when the countdown passes zero. A
// countdown of 40 with steps of 16 goes to 24, 8 and -8, so the third update cleans up.
void CBaseChip::UpdateExploding(float dt) {
  if (moveStrategy) {
    moveStrategy->Update(dt);
    if (mainSprite) {
      mainSprite->SetPosition(moveStrategy->position);
      mainSprite->SetRotation(moveStrategy->angle);
      mainSprite->SetScale(moveStrategy->scale, moveStrategy->scale);
    }
  }
  if (explodeCountdown <= 0.f) return;
  explodeCountdown -= dt;
  if (explodeCountdown > 0.f) return;
  RemoveBonus();
  ClearDecorations();
  // Uses the cell noted by BeginExplode, since the chip may have left the board by now.
  if (IFieldBoard* board = Context().board)
    if (KW::THolder<CCell> c = board->GetCellAt(cell)) c->SetFlags(0);
  if (mainSprite) mainSprite->SetLayer(kExplodedLayer);
}

void CBaseChip::BeginMove() {
  update = &CBaseChip::UpdateMoving;
  state = CHIP_MOVING;
  StopHint();
}

// Types that tip start from the picture's present angle, so they do not jump upright first. Any
// thin ice breaks as the chip moves off.
void CBaseChip::Move(const KW::TPoint<int>& from, const KW::TPoint<int>& to) {
  BeginMove();
  const float time = static_cast<float>(GetDividingTiming("MoveTime"));
  SetMoveStrategy(Tips(type) ? CMoveNegativeChipStrategy::Create(from, to, MainAngle(), time)
                             : CMoveChipStrategy::Create(from, to, time));
  if (IsIced()) Defreeze();
}

// The ice is left on, unlike in Move and Fall.
void CBaseChip::FalseMove(const KW::TPoint<int>& from, const KW::TPoint<int>& to) {
  BeginMove();
  const float time = static_cast<float>(GetDividingTiming("FalseMoveTime"));
  SetMoveStrategy(Tips(type) ? CFalseMoveNegativeChipStrategy::Create(from, to, MainAngle(), time)
                             : CFalseMoveChipStrategy::Create(from, to, time));
}

// The time is FallTime / (log10(passes + 1) + 1): with a setting of 300, pass 0 takes 300 and pass
// 9 takes 150.
void CBaseChip::Fall(const KW::TPoint<int>& from, const KW::TPoint<int>& to, int passes) {
  if (IsIced()) Defreeze();
  BeginMove();
  // Later passes fall faster.
  float time = static_cast<float>(KW::CGameProperties::GetInstance()->GetInt("FallTime")) /
               static_cast<float>(std::log10(passes + 1.0) + 1.0);
  // Written as a negated test so that a value that is not a number also falls back to 50, as a
  // zero setting does.
  if (!(time > 0.f)) time = 50.f;
  SetMoveStrategy(Tips(type) ? CMoveNegativeChipStrategy::Create(from, to, MainAngle(), time)
                             : CMoveChipStrategy::Create(from, to, time));
}

void CBaseChip::RunMoveStrategy(const CMoveStrategyHolder& strategy) {
  if (mainSprite) {
    mainSprite->Play("_idle", 1, false);
    mainSprite->Stop();
  }
  SetMoveStrategy(strategy);
  BeginMove();
}

KW::CAnimationHandle CBaseChip::BeginExplode(const std::string& effect, const CMoveStrategyHolder& strategy,
                                             const KW::TPoint<int>& at) {
  update = &CBaseChip::UpdateExploding;
  if (mainSprite) mainSprite->Play("_explode", 1, false);
  // UpdateExploding writes the strategy's angle to the picture, so it must begin with the present
  // one.
  if (strategy) strategy->angle = MainAngle();
  KW::CAnimationHandle created;
  if (!effect.empty()) created = Context().CreateEffect(effect, MainPosition());
  state = CHIP_EXPLODING;
  moveStrategy = strategy;
  // A short default. Callers with a delay of their own must set the countdown after this call, or
  // it would be overwritten.
  explodeCountdown = 1.f;
  cell = at;
  return created;
}

void CBaseChip::Explode(const KW::TPoint<int>& at) {
  // A chained chip does not explode: the hit costs one chain level and the chip keeps its state.
  if (IsChained()) {
    LoseChainLevel();
    return;
  }
  StopHint();
  // 1 to 100, so chips hit together burst at slightly different moments. Effect, flight and
  // clean-up share the same delay.
  const float delay = static_cast<float>(std::rand() % 100 + 1);
  KW::CAnimationHandle effect =
      BeginExplode("block.block_explode", CFlyChipStrategy::Create(MainPosition(), delay), at);
  if (effect) effect->SetDelay(delay, true);
  explodeCountdown = delay;
}

void CBaseChip::ExplodeAfter(float delay, const KW::TPoint<int>& at) {
  StopHint();
  // With a countdown of zero UpdateExploding would skip its clean-up, leaving bonus, decorations
  // and cell flags behind.
  if (!(delay > 0.f)) delay = 1.f;
  BeginExplode("", CFlyChipStrategy::Create(MainPosition(), delay), at);
  if (mainSprite) mainSprite->SetDelay(delay, true);
  explodeCountdown = delay;
}

void CBaseChip::ExplodeBySegment(const KW::TPoint<int>& at) {
  StopHint();
  BeginExplode("block.block_explode", CFlyChipStrategy::Create(MainPosition(), 0.f), at);
  // The explosion keeps pace with the segment.
  if (mainSprite) mainSprite->SetSpeed(mainSprite->GetEnd() / static_cast<float>(GetDividingTiming("SegmentMoveTime")));
}

void CBaseChip::Burn() {
  StopHint();
  CMoveStrategyHolder strategy = CBurnChipStrategy::Create();
  // Set by hand, because UpdateExploding moves the main picture to the strategy's position from
  // the first update on.
  strategy->position = MainPosition();
  update = &CBaseChip::UpdateExploding;
  if (mainSprite) {
    mainSprite->Play("_explode", 1, false);
    mainSprite->SetLayer(kExplodedLayer);
  }
  strategy->angle = MainAngle();
  Context().CreateEffect("fire.fire_active", MainPosition());
  state = CHIP_EXPLODING;
  moveStrategy = strategy;
  explodeCountdown = 1.f;
  Context().PlaySound("burn_item");
}

void CBaseChip::Select() {
  if (state == CHIP_SELECTED) return;
  // The overlay is made and linked once and then used again for later selections.
  if (!selectSprite) {
    selectSprite = Context().CreateAnimation("block.block_select");
    if (selectSprite) {
      selectSprite->SetPosition(0.f, 0.f);
      // The overlay's animation acts on the chip through its first drawable.
      if (mainSprite && selectSprite->GetDrawableCount() > 0)
        mainSprite->SetParent(KW::IAnimation::ParentHandle(selectSprite->GetDrawable(0).Get()), false);
    }
  }
  if (selectSprite) selectSprite->Play("all", 0, false);
  if (mainSprite) {
    // Segment types finish their running loop; the others have a "_select" part to play.
    if (IsSegmentalType(type))
      mainSprite->FinishLoop();
    else
      mainSprite->Play("_select", 0, false);
  }
  update = &CBaseChip::UpdateIdle;
  state = CHIP_SELECTED;
  Context().PlaySound("select_item", 1, 0.f, 200.f);
}

// Lets the overlay finish its loop and keeps a running hint. ResetToIdle stops both at once.
void CBaseChip::PlayIdle() {
  update = &CBaseChip::UpdateIdle;
  if (mainSprite) mainSprite->Play("_idle", 0, false);
  if (selectSprite) selectSprite->FinishLoop();
  state = CHIP_IDLE;
}

void CBaseChip::ResetToIdle() {
  update = &CBaseChip::UpdateIdle;
  if (mainSprite) mainSprite->Play("_idle", 0, false);
  if (selectSprite) selectSprite->Stop();
  StopHint();
  state = CHIP_IDLE;
}

CFlyObjectHolder CBaseChip::ShowHint(float delay) {
  StopHint();
  CFlyObjectHolder fly = CFlyObject::Create();
  fly->startDelay = delay;
  fly->SetDuration(2000.f);
  // Types outside the range from letters to artefacts shift to and fro; those inside it turn by
  // pi/8, or 22.5 degrees, about their present angle.
  if (type < CHIP_LETTER || type > CHIP_MAGIC)
    fly->SetHintMove(MainPosition(), 3.f);
  else
    fly->SetHintRotate(0.3926991f, MainAngle());
  for (const KW::CAnimationHandle* s : {&mainSprite, &bonusSprite, &fireSprite}) fly->AddAnimation(*s);
  // The chip keeps the curve and runs it from its own Update, so the caller need not drive it.
  hintCurve = fly;
  return fly;
}

void CBaseChip::StopHint() {
  if (!hintCurve) return;
  // Runs the wobble to its end, which leaves the pictures at rest.
  const CFlyObjectHolder hint = hintCurve;
  while (hint->IsRunning()) hint->Update(4000.f);
  hintCurve.Reset();
}
