// One stage on the main menu's map: its picture, highlight frame, own animation and name plate, and its state.
#pragma once

#include "core/animation/IAnimation.h"
#include "core/object/CRefCount.h"
#include "core/object/THolder.h"

class CMapItem : public KW::CRefCount {
public:
  enum State : int { kNone = 0, kCurrent = 1, kNotSelected = 2, kOpen = 3, kSelected = 4, kNew = 5 };

  static KW::THolder<CMapItem> Create();
  ~CMapItem() override;

  void ShowCurrent();
  void ShowNew();
  void ShowOpen();
  void Select();
  void Deselect();
  // One step of the frame's fade: a hundredth of the way per call.
  void UpdateFade();
  // Hides all four parts; the item is in no state until it is shown again.
  void HideAll();

  int GetState() const { return state; }
  float GetFrameOpacity() const { return frameOpacity; }

  KW::CAnimationHandle stage, frame, extra, name;

private:
  void ShowStage(const char* stagePart);

  int state = kNone;
  float frameOpacity = 0.f;
  float opacitySpeed = -1.f;
};
