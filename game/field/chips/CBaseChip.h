// A chip on the board: its type, pictures, decorations, bonus, state, motion and the rules its kind answers.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/curves/ICurve.h"
#include "core/object/THolder.h"
#include "game/field/common/FieldIds.h"
#include "game/field/moves/CBaseMoveChipStartegy.h"
#include "game/field/moves/CFlyObject.h"

#include <map>
#include <string>

class CBaseChip : public KW::CRefCount {
public:
  // A chip of a type 1-25 (letter chips take their letter); empty, with a log line, for any other type, so
  // that a damaged save makes no chip.
  static KW::THolder<CBaseChip> CreateOfType(int type, int letterIndex = 0, wchar_t letter = L' ');
  static int GetTypeCount(int type);
  // A new level counts from zero.
  static void ResetTypeCounts();

  ~CBaseChip() override;

  // The rules a kind answers.
  virtual void Hit();
  virtual bool CanBurn() = 0;
  virtual bool IsMatchable();
  virtual bool CanBeBlasted() = 0;
  virtual bool CanBeHitBySegment() = 0;
  virtual bool CanMove();
  virtual bool CanBecomeBonus() = 0;
  // A matched chip: a chained one only loses a chain level, any other flies off and explodes.
  virtual void Explode(const KW::TPoint<int>& cell);
  virtual void RemoveDecorations();

  // Placement and pictures.
  void PlaceAtCell(int row, int col);
  void AttachToCurve(const KW::THolder<KW::ICurve>& fly);
  KW::CAnimationHandle GetAnimation() const { return mainSprite; }
  void SetShown(bool shown);
  bool IsUnderMouse() const;
  void ReleaseSprite();

  // Decorations.
  void SetDecorations(int flags);
  // Decorations as a saved level keeps them: the level is the chain's when chained, else the ice's.
  void RestoreDecorations(int flags, int level);
  void ThickenIce();
  void Defreeze();
  void IceToSteam();
  void CrackChain();
  void RemoveChain();
  void BreakChain();
  void PutOutFire();
  void DropFire();
  void ClearDecorations();

  // Bonus.
  void SetBonus(int type, bool silent);
  void RemoveBonus();

  // Behaviour over time.
  void Update(float dt);
  void BeginMove();
  void SetMoveStrategy(const CMoveStrategyHolder& strategy) { moveStrategy = strategy; }
  void Move(const KW::TPoint<int>& from, const KW::TPoint<int>& to);
  void FalseMove(const KW::TPoint<int>& from, const KW::TPoint<int>& to);
  void Fall(const KW::TPoint<int>& from, const KW::TPoint<int>& to, int passes);
  void RunMoveStrategy(const CMoveStrategyHolder& strategy);
  KW::CAnimationHandle BeginExplode(const std::string& effect, const CMoveStrategyHolder& strategy,
                                    const KW::TPoint<int>& cell);
  void ExplodeAfter(float delay, const KW::TPoint<int>& cell);
  void ExplodeBySegment(const KW::TPoint<int>& cell);
  void Burn();
  void Select();
  void PlayIdle();
  void ResetToIdle();
  CFlyObjectHolder ShowHint(float delay);
  void StopHint();

  int GetType() const { return type; }
  int GetState() const { return state; }
  int GetDecorations() const { return decorations; }
  // The level kept under DECOR_ICE (0-3), DECOR_CHAINED (0-2) or DECOR_FIRE (1 while burning); 0 when unset.
  int GetDecorationLevel(int key) const;
  int GetBonusType() const { return bonusType; }
  const CMoveStrategyHolder& GetMoveStrategy() const { return moveStrategy; }
  bool IsSettled() const { return !moveStrategy || moveStrategy->IsFinished(); }
  // Settled, and an exploding chip's picture has played its explosion to the end: a chip off the board may go.
  bool HasFinishedAnimating() const;
  bool IsExploding() const { return state == CHIP_EXPLODING; }
  bool IsIced() const { return (decorations & DECOR_ICE) != 0; }
  bool IsChained() const { return (decorations & DECOR_CHAINED) != 0; }
  const KW::TPoint<int>& GetCell() const { return cell; }
  float GetExplodeCountdown() const { return explodeCountdown; }
  const CFlyObjectHolder& GetHint() const { return hintCurve; }

  bool matchedAxes[3] = {false, false, false}; // set by the explosion scan: 1/2, 5/10, 6/9

protected:
  CBaseChip(int type, const std::string& pictureName);

  // A chained chip's answer to a hit: one chain level less, the chain gone at 0.
  void LoseChainLevel();

  KW::CAnimationHandle mainSprite;

private:
  using Step = void (CBaseChip::*)(float);

  void UpdateIdle(float) {}
  void UpdateMoving(float dt);
  void UpdateExploding(float dt);
  KW::TPoint<float> MainPosition() const;
  float MainAngle() const;
  // A picture placed on the main sprite.
  void PlaceOnMain(const KW::CAnimationHandle& picture) const;
  // The ice picture at a thickness, shown and placed.
  void ShowIce(int level);
  void DropFireSprite();
  // Fire and chain go; the ice goes to steam or thaws.
  void StripDecorations(bool steam);
  // The chain picture goes with one or both of its bursts and the sound.
  void DropChain(bool bothEffects);
  void OnBonusEffectDone(KW::CAnimationHandle animation);
  void ForgetBonusEffect();

  Step update = &CBaseChip::UpdateIdle;
  int type;
  KW::CAnimationHandle selectSprite;
  CMoveStrategyHolder moveStrategy;
  int state = CHIP_IDLE;
  int decorations = 0;
  KW::CAnimationHandle iceSprite;
  KW::CAnimationHandle chainSprite;
  KW::CAnimationHandle fireSprite;
  KW::CAnimationHandle followEffect;
  std::map<int, int> decorationLevels;
  KW::CAnimationHandle bonusSprite;
  KW::CAnimationHandle bonusEffect;
  int bonusType = BONUS_NONE;
  float explodeCountdown = 0.f;
  CFlyObjectHolder hintCurve;
  KW::TPoint<int> cell{-1, -1};
  bool burning = false; // counted among the burning chips
};

using CChipHolder = KW::THolder<CBaseChip>;
