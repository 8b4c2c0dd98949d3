// One place of the board: the chip on it, its substrate, an optional block and ice, and their pictures.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/curves/ICurve.h"
#include "core/object/THolder.h"
#include "game/field/common/FieldIds.h"

#include <string>

class CBaseChip;

class CCell : public KW::CRefCount {
public:
  // A new empty cell of the substrate kind, its picture shown.
  static KW::THolder<CCell> Create(int substrateKind);
  ~CCell() override;

  // Moves the cell from one substrate count to the other; with showPicture shows the new kind.
  void SetSubstrate(int kind, bool showPicture);
  // Shows the named substrate as a still picture, reusing the existing one.
  void SetSubstratePicture(const std::string& name);
  // Shows the current kind; gold and silver sound "marble_to_silver".
  void RefreshSubstrate();
  void SetBlock(int kind);
  // 0x10 puts ice on the cell, 0 removes it with "destroy_ice"; anything else is only stored.
  void SetFlags(int flags);
  // Fire melts the ice into steam.
  void IceToSteam();
  // A negative chip soils the cell: it turns to stone after a dirt effect.
  void BecomeDirty();
  // The idle sparkle of a pocket or a marble cell.
  void PlayGlint(float delay);
  void SetShown(bool shown);
  // Puts the substrate, block and ice pictures at the cell's point on the screen.
  void PlaceAt(const KW::TPoint<float>& point);
  // Lets a fill or hide flight move the substrate, ice and block pictures.
  void AttachToCurve(const KW::THolder<KW::ICurve>& fly);

  KW::THolder<CBaseChip> GetChip() const;
  void SetChip(const KW::THolder<CBaseChip>& chip);

  int GetSubstrate() const { return substrateKind; }
  int GetFlags() const { return flags; }
  int GetBlock() const { return blockKind; }
  bool HasIce() const { return (flags & CELL_ICE) != 0; }

  static const char* SubstratePictureName(int kind);

  KW::CAnimationHandle substrateSprite;
  KW::CAnimationHandle blockSprite;
  KW::CAnimationHandle iceSprite;
  int gateClosed = 1; // a segmental gate: 1 closed, 0 open; kept by the level goal

private:
  CCell() = default;
  KW::TPoint<float> SubstratePosition() const;
  void OnDirtAnimationDone(KW::CAnimationHandle animation);
  void DropIce();
  void ForgetDirtEffect();

  KW::THolder<CBaseChip> chip;
  int substrateKind = SUBSTRATE_NONE;
  int flags = 0;
  int blockKind = BLOCK_NONE;
  bool iced = false; // counted among the iced cells
  KW::CAnimationHandle dirtEffect;
};
