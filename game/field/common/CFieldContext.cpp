// The board's process-wide counters and hooks.
#include "game/field/common/CFieldContext.h"

#include "core/animation/IAnimationDataSource.h"
#include "engine/sound/CGameSound.h"

#include <algorithm>

// Keeps the counts and hooks that the board's code shares, in one object built on first use.
// Pictures and sounds go through hooks that may be unset: without a scene the creators return an
// empty handle, and without an installed player sounds go to the engine.
CFieldContext& CFieldContext::Instance() {
  static CFieldContext context;
  return context;
}

// Clears the live counts alone; the cheat switch, the board, the sound player and the scene carry
// over into the next level.
void CFieldContext::ResetForLevel() {
  std::fill(std::begin(chipTypeCounts), std::end(chipTypeCounts), 0);
  burningChips = 0;
  std::fill(std::begin(substrateCounts), std::end(substrateCounts), 0);
  icedCells = 0;
}

void CFieldContext::PlaySound(const std::string& name, int count, float delay, float interval) {
  if (sounds) {
    sounds->Play(name, count, delay, interval);
    return;
  }
  KW::HGENS::CGameSound::GetInstance()->Play(name, count, static_cast<int>(delay), static_cast<int>(interval));
}

KW::CAnimationHandle CFieldContext::CreateAnimation(const std::string& name) {
  return scene ? scene->CreateAnimation(name) : KW::CAnimationHandle();
}

KW::CAnimationHandle CFieldContext::CreateEffect(const std::string& name, const KW::TPoint<float>& position,
                                                 float delay) {
  return scene ? scene->CreateAnimation(name, position, "all", 1, delay) : KW::CAnimationHandle();
}

bool CFieldContext::SetAnimationData(const KW::CAnimationHandle& picture, const std::string& name) {
  KW::IAnimationDataSource* source = KW::GetAnimationDataSource();
  // Splits at the first dot, so "block.train_1" asks the source for train_1 in block; a name
  // without a dot is refused.
  const std::size_t dot = name.find('.');
  if (!picture || !source || dot == std::string::npos) return false;
  KW::THolder<KW::IAnimationData> data = source->GetAnimationData(name.substr(0, dot), name.substr(dot + 1));
  if (!data) return false;
  picture->SetAnimationData(data);
  return true;
}
