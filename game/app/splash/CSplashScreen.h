// The loading screen: the menu music starts and every remaining texture loads, one a frame, while the
// layout's progress animation follows; then it hides and the main menu follows.
#pragma once

#include "core/animation/IAnimation.h"
#include "engine/screens/CScreenAbstract.h"

class CSplashScreen : public KW::HGENS::CScreenAbstract {
public:
  void OnInit() override;
  bool IdleUpdate(float* dt) override;

  const KW::CAnimationHandle& GetProgressAnimation() const { return progress; }

private:
  KW::CAnimationHandle progress;
  float fullEnd = 0.f;
};
