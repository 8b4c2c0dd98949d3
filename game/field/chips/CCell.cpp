// The cell's substrate, block and ice, their pictures and the process-wide counts of substrates and ice.
#include "game/field/chips/CCell.h"

#include "game/field/chips/CBaseChip.h"
#include "game/field/common/CFieldContext.h"
#include "game/field/moves/CFlyObject.h"

#include <cstdlib>

namespace {

// Keeps a cell's state, its pictures and the shared totals in CFieldContext in step. SetSubstrate
// moves the cell between the substrate counts, while iced records whether it stands in icedCells,
// so the destructor can take out exactly what was put in. Block and ice pictures are created at
// the substrate picture's position, so the substrate has to be shown and placed first, or PlaceAt
// called afterwards. Soiling changes the kind and counts at once, but the picture only when the
// dirt effect finishes.
bool IsSubstrate(int kind) { return kind >= 0 && kind < SUBSTRATE_COUNT; }


} // namespace

const char* CCell::SubstratePictureName(int kind) {
  static const char* const names[SUBSTRATE_COUNT] = {"substrate.podkladka_marble", "substrate.podkladka_gold",
                                                     "substrate.podkladka_silver", "substrate.podkladka_stone"};
  // Callers turn the result into a std::string, which must not be built from null, so SetSubstrate
  // and RefreshSubstrate check the kind before they ask.
  return IsSubstrate(kind) ? names[kind] : nullptr;
}

KW::THolder<CCell> CCell::Create(int substrateKind) {
  KW::THolder<CCell> cell(new CCell());
  cell->SetSubstrate(substrateKind, true);
  return cell;
}

CCell::~CCell() {
  CFieldContext& context = CFieldContext::Instance();
  if (IsSubstrate(substrateKind)) --context.substrateCounts[substrateKind];
  // The finish delegate is bound to this cell, so it has to come off first, or an effect still
  // playing would call a destroyed cell.
  ForgetDirtEffect();
  KW::ClearPicture(substrateSprite);
  KW::ClearPicture(blockSprite);
  KW::ClearPicture(iceSprite);
  if (iced) --context.icedCells;
  chip.Reset();
}

KW::TPoint<float> CCell::SubstratePosition() const {
  return substrateSprite ? substrateSprite->GetPosition() : KW::TPoint<float>();
}

void CCell::SetSubstrate(int kind, bool showPicture) {
  CFieldContext& context = CFieldContext::Instance();
  // The old kind leaves its count before the new one enters: marble to stone is marble -1, stone
  // +1, and setting the same kind again changes no total. A kind out of range is stored but not
  // counted.
  if (IsSubstrate(substrateKind)) --context.substrateCounts[substrateKind];
  substrateKind = kind;
  if (IsSubstrate(substrateKind)) ++context.substrateCounts[substrateKind];
  if (showPicture && IsSubstrate(kind)) SetSubstratePicture(SubstratePictureName(kind));
}

void CCell::SetSubstratePicture(const std::string& name) {
  if (substrateSprite)
    CFieldContext::SetAnimationData(substrateSprite, name);
  else
    substrateSprite = CFieldContext::Instance().CreateAnimation(name);
  if (substrateSprite) substrateSprite->Stop();
}

void CCell::RefreshSubstrate() {
  if (!IsSubstrate(substrateKind)) return;
  SetSubstratePicture(SubstratePictureName(substrateKind));
  if (substrateKind == SUBSTRATE_GOLD || substrateKind == SUBSTRATE_SILVER)
    CFieldContext::Instance().PlaySound("marble_to_silver");
}

void CCell::SetBlock(int kind) {
  const char* name = kind == BLOCK_POCKET ? "block.pocket_magic" : kind == BLOCK_GATE ? "segmental.segmental_emitter"
                                                                                       : nullptr;
  // Any kind but a pocket or a gate returns before anything is cleared, so a block already set
  // stays with its picture.
  if (!name) return;
  KW::ClearPicture(blockSprite);
  blockSprite = CFieldContext::Instance().CreateAnimation(name);
  if (blockSprite) {
    if (kind == BLOCK_POCKET)
      blockSprite->Play("all", 1, false);
    else
      blockSprite->Play("_closed", 0, false);
    blockSprite->SetPosition(SubstratePosition());
  }
  blockKind = kind;
}

void CCell::SetFlags(int value) {
  CFieldContext& context = CFieldContext::Instance();
  flags = value;
  if (value & CELL_ICE) {
    // Setting ice twice keeps one picture and one count.
    if (!iced) ++context.icedCells;
    iced = true;
    KW::ClearPicture(iceSprite);
    iceSprite = context.CreateAnimation("ice.snowflake");
    if (iceSprite) {
      iceSprite->SetPosition(SubstratePosition());
      iceSprite->Play("all", 1, false);
    }
  } else if (value == 0 && iced) {
    context.PlaySound("destroy_ice");
    KW::ClearPicture(iceSprite);
    DropIce();
  }
}

// Call only while iced is true: a second call would take the shared count one too low. Flags and
// picture are left to the caller.
void CCell::DropIce() {
  iced = false;
  --CFieldContext::Instance().icedCells;
}

void CCell::IceToSteam() {
  if (!(flags & CELL_ICE)) return;
  CFieldContext& context = CFieldContext::Instance();
  flags = 0;
  const KW::TPoint<float> at = iceSprite ? iceSprite->GetPosition() : SubstratePosition();
  KW::CAnimationHandle steam = context.CreateEffect(std::rand() % 2 == 0 ? "ice.steam_2" : "ice.steam_1", at);
  // The fade gets half the steam's end, so an end of 1.2 gives 0.6, and 0 when no steam was
  // created.
  CFlyObject::FadeOut(iceSprite, steam ? steam->GetEnd() / 2.f : 0.f);
  iceSprite.Reset();
  if (iced) DropIce();
  context.PlaySound("ice_to_steam");
}

void CCell::BecomeDirty() {
  CFieldContext& context = CFieldContext::Instance();
  KW::CAnimationHandle effect = context.CreateEffect("substrate.dirti_field", SubstratePosition(), 100.f);
  SetSubstrate(SUBSTRATE_STONE, false);
  if (effect) {
    // Soiling again during an earlier effect drops that subscription, so only the latest effect
    // refreshes the picture.
    ForgetDirtEffect();
    dirtEffect = effect;
    dirtEffect->GetOnFinish() += KW::CreateDelegate(this, &CCell::OnDirtAnimationDone);
  } else {
    // Without an effect no callback will come, so the stone is shown now.
    RefreshSubstrate();
  }
  context.PlaySound("became_dirty", 1, 100.f);
}

void CCell::OnDirtAnimationDone(KW::CAnimationHandle) {
  // Keep the cell for the rest of this call: refreshing may release what holds it.
  const KW::THolder<CCell> keep(this);
  ForgetDirtEffect();
  RefreshSubstrate();
}

void CCell::ForgetDirtEffect() {
  if (dirtEffect) KW::RemoveDelegate(dirtEffect->GetOnFinish(), KW::CreateDelegate(this, &CCell::OnDirtAnimationDone));
  dirtEffect.Reset();
}

void CCell::PlayGlint(float delay) {
  KW::CAnimationHandle& picture = blockKind == BLOCK_POCKET ? blockSprite : substrateSprite;
  // A pocket sparkles through its block picture whatever lies beneath; any other cell, one with a
  // gate included, needs a marble substrate.
  if (!picture || (blockKind != BLOCK_POCKET && substrateKind != SUBSTRATE_MARBLE)) return;
  picture->Play("all", 1, false);
  picture->SetDelay(delay, true);
}

void CCell::SetShown(bool shown) {
  for (KW::CAnimationHandle* p : {&substrateSprite, &blockSprite, &iceSprite})
    if (*p) (*p)->SetDrawablesVisible(shown);
}

void CCell::PlaceAt(const KW::TPoint<float>& point) {
  for (KW::CAnimationHandle* p : {&substrateSprite, &blockSprite, &iceSprite})
    if (*p) (*p)->SetPosition(point);
}

void CCell::AttachToCurve(const KW::THolder<KW::ICurve>& fly) {
  if (!fly) return;
  for (KW::CAnimationHandle* p : {&substrateSprite, &iceSprite, &blockSprite}) fly->AddAnimation(*p);
}

KW::THolder<CBaseChip> CCell::GetChip() const { return chip; }

void CCell::SetChip(const KW::THolder<CBaseChip>& newChip) { chip = newChip; }
