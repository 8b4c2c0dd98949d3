// The in-game screen's HUD beside what the board attaches itself: the level, combo and whirlwind bars, and the
// word scroll with its frame. The bars show the values the board keeps.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/drawables/IScene.h"
#include "game/app/hud/CCombometrBar.h"
#include "game/app/hud/CProgressBar.h"
#include "game/app/hud/CSvitok.h"

class CGameField;

class CGameHud {
public:
  // The board takes the layout root; the bars load from it.
  void Attach(const KW::CAnimationHandle& root, CGameField& field);
  // A loaded level with a word gets a scroll and its frame, both hidden until RevealWord.
  void AttachWord(CGameField& field);
  void RevealWord();
  // The board's values to the bars, which advance by dt.
  void Sync(CGameField& field, float dt);
  void UpdateBars(float dt);
  // Every bar shows its target.
  bool IsSettled() const;
  bool IsProgressAtRest() const { return progress.IsAtRest(); }
  void Release(CGameField& field);

  CProgressBar& Progress() { return progress; }
  CCombometrBar& Combo() { return combo; }
  CProgressBar& Whirlwind() { return whirlwind; }
  CSvitok* GetWordScroll() const { return wordScroll.Get(); }
  const KW::CAnimationHandle& GetWordFrame() const { return wordFrame; }

private:
  void DropWord();

  KW::CAnimationHandle root;
  CProgressBar progress;
  CCombometrBar combo;
  CProgressBar whirlwind;
  KW::THolder<CSvitok> wordScroll;
  KW::CAnimationHandle wordFrame;
};
